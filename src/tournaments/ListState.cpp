#include "tournaments/ListState.h"

namespace qv::tournaments {

namespace {

std::int32_t entriesTopRow = 0;

}  // namespace

std::int32_t& hautengag() { return entriesTopRow; }

void resetListState() { entriesTopRow = 0; }

}  // namespace qv::tournaments
