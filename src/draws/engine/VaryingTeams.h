#pragma once
// Teams of varying size: a mêlée whose leftover players are built once into the teams, so that
// nobody sits out. The teams and their numbers stay those of round 1; from one round to the
// next each game keeps its team 1 and team 2 moves on to the next game.

#include "draws/engine/DrawInput.h"
#include "draws/engine/DrawSizes.h"
#include "draws/engine/Rencontres.h"

#include <vector>

namespace qv::draws {

// A mêlée with players left over, whose byes option builds them into the teams.
bool drawsVaryingTeams(const DrawInput& input, const DrawSizes& sizes);

// Whether every leftover player finds a place in a team that has an opponent of its size or
// near it: not with one game and three left over in doublettes (the third finds no place), nor
// with one game and one left over in triplettes (the extra game would be two against one).
bool varyingTeamsFit(const DrawSizes& sizes);

// Round t (from 1). Round 1 composes the teams: the whole teams as in round 1 of the fixed
// teams, then the leftover codes, as one extra game in triplettes, otherwise in the first empty
// places. Later rounds rotate the team 2 sides of `previous`, round t - 1. Pitches go up by one
// each round, N wrapping to 1; games beyond N get minus their number.
Rencontres tirrompus(int t, const DrawSizes& sizes, int nbterrains, const Rencontres& previous);

// Rounds 1 to nbparties, none with byes.
std::vector<DrawnRound> varyingTeamsRounds(const DrawSizes& sizes, int nbparties, int nbterrains);

}  // namespace qv::draws
