#pragma once
// What the lists of the entry window keep until the program ends: the first visible row at
// the last double-click, restored by their rebuilds.

#include <cstdint>

namespace qv::tournaments {

std::int32_t& hautengag();  // the list of entries
void resetListState();      // back to 0, for tests

}  // namespace qv::tournaments
