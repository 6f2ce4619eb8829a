#pragma once
// What the two lists of the entry window keep until the program ends: the first visible row
// of each at its last double-click, restored by its rebuilds.

#include <cstdint>

namespace qv::tournaments {

std::int32_t& hautengag();    // the list of entries
std::int32_t& hautjoueurs();  // the list of known players
void resetListState();        // both back to 0, for tests

}  // namespace qv::tournaments
