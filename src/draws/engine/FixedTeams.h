#pragma once
// Formed teams and mêlée with byes: teams fixed by their draw codes, opponents rotating.

#include "draws/engine/DrawSizes.h"
#include "draws/engine/Rencontres.h"

#include <vector>

namespace qv::draws {

// Round t (from 1): the first side's teams 1 to G meet the second side's G + 1 to 2G, one game
// lower each round; no leftover code is placed yet. Empty when a round has no game.
Rencontres tirequipes(int t, const DrawSizes& sizes, int nbterrains);

// Puts the r leftover codes in the places of players who sit out, taken from whole teams that
// have not sat out yet. `exempts` is the draw's byes so far, started anew in round 1; the
// round's byes are appended to it and returned.
std::vector<int> tirexempts(int t, const DrawSizes& sizes, Rencontres& rencontres, std::vector<int>& exempts);

}  // namespace qv::draws
