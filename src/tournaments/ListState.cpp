/*
 * Keeps both lists' top rows in file-level variables, reached by reference through hautengag and
 * hautjoueurs.
 */
#include "tournaments/ListState.h"

namespace qv::tournaments {

namespace {

std::int32_t entriesTopRow = 0;
std::int32_t playersTopRow = 0;

}  // namespace

std::int32_t& hautengag() { return entriesTopRow; }
std::int32_t& hautjoueurs() { return playersTopRow; }

void resetListState()
{
    entriesTopRow = 0;
    playersTopRow = 0;
}

}  // namespace qv::tournaments
