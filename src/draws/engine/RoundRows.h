#pragma once
// The rows the driver writes for one drawn round.

#include "draws/engine/Rencontres.h"

#include <vector>

namespace qv::draws {

// An `Evolution` row; `pp` and `pc` are 0.
struct EvolutionRow {
    int tour = 0;
    int equipe = 0;
    int joueur = 0;
    int terrain = 0;
    bool operator==(const EvolutionRow&) const = default;
};

// A `scores` row; both scores are Null until a result is entered.
struct ScoresRow {
    int tour = 0;
    int equipe_1 = 0;
    int equipe_2 = 0;
    bool operator==(const ScoresRow&) const = default;
};

// A `tabexempts` row.
struct ByeRow {
    int tour = 0;
    int exempt = 0;
    int aparie = 0;  // `aparié`: 1 once the player is placed in the extra round
    bool operator==(const ByeRow&) const = default;
};

// Per game: team 1's first player, team 2's first player, then team 1's other players, then
// team 2's, each side up to its first empty place (an empty side has none), each row with its
// side's team number.
std::vector<EvolutionRow> evolutionRows(const DrawnRound& round);
std::vector<ScoresRow> scoresRows(const DrawnRound& round);
// `apparies`: the codes placed in the extra round.
std::vector<ByeRow> byeRows(const DrawnRound& round, const std::vector<int>& apparies = {});

}  // namespace qv::draws
