/*
 * Holds the two lists' up-to-date flags and the missing list's remembered top row in file-level
 * variables, handed out by reference. Refreshing marks a list out of date and shows it, then
 * refills it directly only if showing left the flag out of date.
 */
#include "ResultLists.h"

#include "platform/ui/Forms.h"
#include "results/manqres.h"
#include "results/valresu.h"

namespace qv::results {

namespace {

// Both start out of date, so a list's first activation fills it.
std::int16_t missingFlag = outOfDate;
std::int16_t recordedFlag = outOfDate;
std::int32_t top = 0;

const QString missingList = QStringLiteral("manqres");
const QString recordedList = QStringLiteral("valresu");

}  // namespace

std::int16_t& manqresajour() { return missingFlag; }
std::int16_t& valresuajour() { return recordedFlag; }
std::int32_t& hautmanq() { return top; }

// A list that was the active window already is not activated by its showing: it refills here.
void refreshResultLists()
{
    manqresajour() = outOfDate;
    ui::forms().Show(missingList);
    // A flag already set to up to date means activation did the refill, so it is not done twice.
    if (auto* missing = dynamic_cast<manqres*>(ui::forms().find(missingList)); missing && manqresajour() == outOfDate)
        missing->affmanquants();
    valresuajour() = outOfDate;
    ui::forms().Show(recordedList);
    if (auto* recorded = dynamic_cast<valresu*>(ui::forms().find(recordedList));
        recorded && valresuajour() == outOfDate)
        recorded->affenregistres();
}

void hideResultLists()
{
    ui::forms().Hide(missingList);
    ui::forms().Hide(recordedList);
}

void closeResultLists()
{
    ui::forms().Unload(missingList);
    ui::forms().Unload(recordedList);
}

void resetResultLists()
{
    missingFlag = recordedFlag = outOfDate;
    top = 0;
}

}  // namespace qv::results
