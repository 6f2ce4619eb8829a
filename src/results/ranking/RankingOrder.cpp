/*
 * Ranks the totals by a key built per entry. `cleclassement` packs a played flag and the active
 * criteria into a fixed array, and `rankEntries` sorts key–entry pairs on it. Ties on the key fall
 * back to entry text, then entry number. The entries are then written back in that order with
 * their rank texts.
 */
#include "results/ranking/RankingOrder.h"

#include <algorithm>

namespace qv::results {

// Cycles through the three states by modulo: SmallerFirst (2) gives (2 + 1) % 3 = 0, which is Off.
Criterion nextCriterion(Criterion state) { return static_cast<Criterion>((static_cast<int>(state) + 1) % 3); }

RankingKey cleclassement(const RankingEntry& entry, const RankingCriteria& criteria)
{
    RankingKey key{};
    std::size_t field = 0;
    // A played entry gets 1 here, so it outranks every entry without a counted game, whatever its
    // later fields.
    key[field++] = entry.games != 0 ? 1 : 0;
    // Off adds no field, so later criteria move left and unused trailing fields stay 0. With the
    // defaults, won 2, pp 26 and pc 10 give {1, 2, 26, -10, 0}.
    const auto add = [&](Criterion state, std::int64_t value) {
        if (state == Criterion::LargerFirst)
            key[field++] = value;
        else if (state == Criterion::SmallerFirst)
            key[field++] = -value;
    };
    add(criteria.won, entry.won);
    add(criteria.pp, entry.pp);
    add(criteria.pc, entry.pc);
    add(criteria.dif, entry.dif());
    return key;
}

void rankEntries(std::vector<RankingEntry>& entries, const RankingCriteria& criteria)
{
    std::vector<std::pair<RankingKey, RankingEntry>> keyed;
    keyed.reserve(entries.size());
    for (RankingEntry& entry : entries)
        keyed.emplace_back(cleclassement(entry, criteria), std::move(entry));
    std::sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) {
        if (a.first != b.first)
            return a.first > b.first;
        if (a.second.text != b.second.text)
            return a.second.text < b.second.text;
        return a.second.numengag < b.second.numengag;
    });
    entries.clear();
    for (std::size_t i = 0; i < keyed.size(); ++i) {
        RankingEntry& entry = keyed[i].second;
        // Only the first of a run of equal keys gets a position, and positions keep counting. Keys
        // A > B = C > D give "1", "2", "-", "4".
        if (entry.games == 0)
            entry.rank = unrankedRank;
        else if (i > 0 && keyed[i].first == keyed[i - 1].first)
            entry.rank = tieRank;
        else
            entry.rank = QString::number(i + 1);
        entries.push_back(std::move(entry));
    }
}

}  // namespace qv::results
