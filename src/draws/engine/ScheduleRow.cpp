/*
 * Converts the games of a stored schedule to and from their packed text fields. It also rebuilds a
 * round from its rows, refusing the round when a row is malformed, out of order, or breaks
 * scheduleRoundProblem's rules.
 */
#include "ScheduleRow.h"

#include "draws/engine/CodeNum.h"

#include <vector>

namespace qv::draws {

namespace {

// The places `suite` fills, in its order.
std::vector<int*> suitePlaces(Game& game, int nbparequipe)
{
    if (nbparequipe == 2)
        return {&game.team1[1], &game.team2[0], &game.team2[1]};
    return {&game.team1[1], &game.team1[2], &game.team2[0], &game.team2[1], &game.team2[2]};
}

}  // namespace

std::string scheduleKey(int games, int t) { return codenum(games) + codenum(t); }

ScheduleRow packScheduleGame(const Game& game, int nbparequipe)
{
    // suitePlaces needs a non-const Game, so packing reads through a copy.
    Game copy = game;
    ScheduleRow row{codenum(game.team1[0]), {}};
    for (const int* place : suitePlaces(copy, nbparequipe))
        row.suite += codenum(*place);
    return row;
}

std::optional<Game> unpackScheduleGame(std::string_view premier, std::string_view suite, int nbparequipe)
{
    Game game;
    const std::vector<int*> places = suitePlaces(game, nbparequipe);
    // Each place is read from two characters: 3 places need a 6-character suite and 5 places need
    // 10.
    if (premier.size() != 2 || suite.size() != 2 * places.size())
        return std::nullopt;
    // Only the players are set here; terrain and the team numbers stay 0.
    game.team1[0] = decodenum(premier);
    for (std::size_t i = 0; i < places.size(); ++i)
        *places[i] = decodenum(suite.substr(2 * i, 2));
    return game;
}

StoredRound unpackScheduleRound(const std::vector<StoredGame>& rows, int games, int nbparequipe)
{
    StoredRound stored;
    for (const StoredGame& row : rows) {
        const auto game = unpackScheduleGame(row.premier, row.suite, nbparequipe);
        if (!game)
            return {{}, {ScheduleProblem::Kind::BadField, row.partie}};
        // Rows must be numbered 1, 2, 3 ... with no gap or repeat; the first row that breaks this
        // is reported.
        if (row.partie != static_cast<int>(stored.round.size()) + 1)
            return {{}, {ScheduleProblem::Kind::OutOfOrder, row.partie}};
        stored.round.push_back(*game);
    }
    stored.problem = scheduleRoundProblem(stored.round, games, nbparequipe);
    if (stored.problem.kind != ScheduleProblem::Kind::None)
        stored.round.clear();
    return stored;
}

}  // namespace qv::draws
