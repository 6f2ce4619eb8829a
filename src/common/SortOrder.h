#pragma once
// The sort code shared by the right-click sorts of the list of tournaments, the list of
// entries, the list of known players and the ranking: each sort continues from the last one.

#include <cstdint>

namespace qv::common {

inline constexpr std::int16_t sortGenericAscending = 1;
inline constexpr std::int16_t sortGenericDescending = 2;
inline constexpr std::int16_t sortTextDescendingIgnoringCase = 6;
inline constexpr std::int16_t sortTextAscendingWithCase = 7;

std::int16_t& ordretri();  // 0 at start

// The code a right-click sort stores in ordretri and sorts with.
constexpr std::int16_t nextGenericSortCode(std::int16_t current)
{
    return current == sortGenericAscending ? sortGenericDescending : sortGenericAscending;
}
constexpr std::int16_t nextTextSortCode(std::int16_t current)
{
    return current == sortTextDescendingIgnoringCase ? sortTextAscendingWithCase : sortTextDescendingIgnoringCase;
}

void resetOrdretri();  // back to the start value, for tests

}  // namespace qv::common
