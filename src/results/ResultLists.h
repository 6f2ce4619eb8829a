#pragma once
// The refresh protocol of the lists of missing and recorded results: a window that changes
// what a list shows marks it out of date and shows it; the list refills when it becomes
// active while out of date.

#include <cstdint>

namespace qv::results {

inline constexpr std::int16_t outOfDate = 0;
inline constexpr std::int16_t upToDate = -1;

std::int16_t& manqresajour();  // the missing list `manqres`
std::int16_t& valresuajour();  // the recorded list `valresu`
std::int32_t& hautmanq();      // the first visible row of the missing list at its last click

// Both lists marked out of date and shown, the missing list first.
void refreshResultLists();
void hideResultLists();
void closeResultLists();

void resetResultLists();  // the start values, for tests

}  // namespace qv::results
