/*
 * Turns one drawn round into the rows of the `Evolution`, `scores` and `tabexempts` tables: one
 * row per placed player, one per game and one per bye.
 */
#include "RoundRows.h"

#include <algorithm>

namespace qv::draws {

namespace {

using Side = std::array<int, 3>;

void addFirstPlayer(std::vector<EvolutionRow>& rows, int tour, int equipe, const Side& side, int terrain)
{
    // A side whose first place is empty, such as the missing side of a bye game, gives no row.
    if (side[0] >= 1)
        rows.push_back({tour, equipe, side[0], terrain});
}

// An empty side (no first player) has no other players either.
void addOtherPlayers(std::vector<EvolutionRow>& rows, int tour, int equipe, const Side& side, int terrain)
{
    // Stops at the first empty place, so a code after a 0 is not written.
    for (std::size_t column = 1; side[0] >= 1 && column < side.size() && side[column] >= 1; ++column)
        rows.push_back({tour, equipe, side[column], terrain});
}

}  // namespace

std::vector<EvolutionRow> evolutionRows(const DrawnRound& round)
{
    std::vector<EvolutionRow> rows;
    // A game has at most two sides of three players.
    rows.reserve(round.rencontres.size() * 6);
    for (const Game& game : round.rencontres) {
        addFirstPlayer(rows, round.tour, game.equipe_1, game.team1, game.terrain);
        addFirstPlayer(rows, round.tour, game.equipe_2, game.team2, game.terrain);
        addOtherPlayers(rows, round.tour, game.equipe_1, game.team1, game.terrain);
        addOtherPlayers(rows, round.tour, game.equipe_2, game.team2, game.terrain);
    }
    return rows;
}

std::vector<ScoresRow> scoresRows(const DrawnRound& round)
{
    std::vector<ScoresRow> rows;
    rows.reserve(round.rencontres.size());
    for (const Game& game : round.rencontres)
        rows.push_back({round.tour, game.equipe_1, game.equipe_2});
    return rows;
}

std::vector<ByeRow> byeRows(const DrawnRound& round, const std::vector<int>& apparies)
{
    std::vector<ByeRow> rows;
    rows.reserve(round.exempts.size());
    for (const int code : round.exempts)
        rows.push_back({round.tour, code, std::find(apparies.begin(), apparies.end(), code) != apparies.end() ? 1 : 0});
    return rows;
}

}  // namespace qv::draws
