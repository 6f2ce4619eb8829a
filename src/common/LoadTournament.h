#pragma once
#include <cstdint>

namespace qv::common {

// Loads the tournament of that number into the current-tournament context. A number with no
// row changes nothing; a row that cannot be read raises and also leaves the context as it was.
void chargeconcours(std::int32_t number);

// What follows each loading (a window that shows one tournament's figures closes when another
// is current): every function registered runs, in the order registered. A function registered
// again is kept once, so that registering the windows again adds nothing.
void afterTournamentLoaded(void (*follow)());

}  // namespace qv::common
