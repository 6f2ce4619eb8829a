/*
 * Lists rounds 1 to highest, three digits each, and shows the lowest round still missing a result.
 */
#include "RoundList.h"

#include "common/helpers/ZeroPadding.h"

namespace qv::results {

RoundList roundList(std::int16_t highest, const std::function<int(std::int16_t)>& missingResults)
{
    RoundList list;
    for (std::int16_t tour = 1; tour <= highest; ++tour) {
        const QString item = common::cadrezero(tour, 3);
        // Once shown is set, missingResults is no longer called for the higher rounds.
        if (list.shown.isEmpty() && missingResults(tour) != 0)
            list.shown = item;
        list.items.append(item);
    }
    return list;
}

}  // namespace qv::results
