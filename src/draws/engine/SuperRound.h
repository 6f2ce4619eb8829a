#pragma once
// Super mêlée: a round's new teams, from a stored schedule or by a fixed formula, and the
// rules a stored schedule round must keep.

#include "draws/engine/Rencontres.h"

#include <map>
#include <string>

namespace qv::draws {

// The stored schedule rounds of one number of games, by round number; a round missing here is
// computed by the formula. Each round holds its games in game order, pitches not set.
using SuperSchedules = std::map<int, Rencontres>;

// The formula's round t of `games` games of teams of `nbparequipe` (2 or 3): the codes 1 to
// 2 x P x games, the teams' first players taken from 1 to 2 x games. Pitches not set.
Rencontres superFormulaRound(int t, int games, int nbparequipe);

// Round t: the stored round when there is one, otherwise the formula's; the first
// Min(nbterrains, games) games share those pitches, turning by one each round, the others
// have none. Each team is numbered by its first player.
Rencontres tirsuper(int t, int games, int nbparequipe, int nbterrains, const SuperSchedules& schedules);

// Why a stored round breaks the rules (not `games` games; a code outside 1 to 2 x P x games
// or twice; a first player outside 1 to 2 x games or another player inside; a place left
// empty or filled beyond the team size), or empty when it keeps them.
std::string scheduleRoundProblem(const Rencontres& round, int games, int nbparequipe);

}  // namespace qv::draws
