#pragma once
#include <cstdint>
#include <functional>

namespace qv::common {

// Loads the tournament of that number into the current-tournament context. A number with no
// row changes nothing; a row that cannot be read raises and also leaves the context as it was.
void chargeconcours(std::int32_t number);

// What follows each loading (a window that shows one tournament's figures closes when another
// is current); one follower, set by the windows' registration, replaced by the next one.
void afterTournamentLoaded(std::function<void()> follow);

}  // namespace qv::common
