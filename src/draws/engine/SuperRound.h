#pragma once
// Super mêlée: a round's new teams, from a stored schedule or by a fixed formula, and the
// rules a stored schedule round must keep.

#include "draws/engine/Rencontres.h"

#include <map>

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

// Why a stored round breaks the rules, or Kind::None when it keeps them.
struct ScheduleProblem {
    enum class Kind {
        None,
        GameCount,       // not `games` games; `value` is the count found
        BadField,        // a stored field not as long as the team size makes it
        OutOfOrder,      // the stored games are not numbered 1 on
        CodeOutOfRange,  // a code outside 1 to 2 x P x games (an empty place is 0); `value` is it
        CodeTwice,       // a code placed twice
        PointerLeads,    // a code above 2 x games in a team's first place
        ShooterBehind,   // a code of 1 to 2 x games behind a team's first place
        ExtraPlayer,     // a place filled beyond the team size
    };
    Kind kind = Kind::None;
    int value = 0;

    bool operator==(const ScheduleProblem&) const = default;
};

ScheduleProblem scheduleRoundProblem(const Rencontres& round, int games, int nbparequipe);

}  // namespace qv::draws
