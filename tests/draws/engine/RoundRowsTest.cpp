/*
 * evolutionRows, scoresRows and byeRows turn one drawn round into stored rows. There is one Scores
 * row per game, in game order, and one bye row per exempt player. A game's Evolution rows list
 * each side's first player first, then the first side's other players, then the second side's,
 * each row with its team number and pitch. A side ends at its first empty place.
 */
#include "draws/engine/RoundRows.h"

#include <gtest/gtest.h>

namespace qv::draws {
namespace {

DrawnRound roundOf(int tour, std::vector<Game> games, std::vector<int> byes = {})
{
    return {tour, std::move(games), std::move(byes)};
}

TEST(RoundRows, FirstPlayersFirstThenEachSidesOthersUnderTheirTeamsNumbers)
{
    struct Case {
        const char* what;
        Game game;
        std::vector<EvolutionRow> evolution;
    };
    // For triplettes {22, 23, 17} against {2, 8, 11}, the rows run 22, 2, 23, 17, 8, 11, with 22
    // and 2 as the team numbers.
    const Case cases[] = {
        {"doublettes",
         {{1, 7, 0}, {4, 10, 0}, -1, 1, 4},
         {{2, 1, 1, -1}, {2, 4, 4, -1}, {2, 1, 7, -1}, {2, 4, 10, -1}}},
        {"triplettes",
         {{22, 23, 17}, {2, 8, 11}, 3, 22, 2},
         {{2, 22, 22, 3}, {2, 2, 2, 3}, {2, 22, 23, 3}, {2, 22, 17, 3}, {2, 2, 8, 3}, {2, 2, 11, 3}}},
        {"three against two",
         {{1, 5, 9}, {2, 6, 0}, 1, 1, 2},
         {{2, 1, 1, 1}, {2, 2, 2, 1}, {2, 1, 5, 1}, {2, 1, 9, 1}, {2, 2, 6, 1}}},
        {"a side stops at its first empty place",
         {{1, 0, 9}, {2, 6, 0}, 1, 1, 2},
         {{2, 1, 1, 1}, {2, 2, 2, 1}, {2, 2, 6, 1}}},
        {"formed teams", {{3, 0, 0}, {7, 0, 0}, 2, 3, 7}, {{2, 3, 3, 2}, {2, 7, 7, 2}}},
        {"a team keeps a number that is not its first player's code",
         {{13, 7, 0}, {4, 10, 0}, -1, 1, 4},
         {{2, 1, 13, -1}, {2, 4, 4, -1}, {2, 1, 7, -1}, {2, 4, 10, -1}}},
        {"a bye game has no second team", {{5, 0, 0}, {0, 0, 0}, 2, 5, 0}, {{2, 5, 5, 2}}},
    };
    for (const Case& c : cases) {
        const DrawnRound round = roundOf(2, {c.game});
        EXPECT_EQ(evolutionRows(round), c.evolution) << c.what;
        EXPECT_EQ(scoresRows(round), (std::vector<ScoresRow>{{2, c.game.equipe_1, c.game.equipe_2}})) << c.what;
    }
}

TEST(RoundRows, GamesInOrderAndByesAsPlaced)
{
    const DrawnRound round = roundOf(
        4, {{{1, 0, 0}, {4, 0, 0}, 1, 1, 4}, {{2, 0, 0}, {5, 0, 0}, 2, 2, 5}, {{7, 0, 0}, {6, 0, 0}, -3, 7, 6}}, {3});
    EXPECT_EQ(scoresRows(round), (std::vector<ScoresRow>{{4, 1, 4}, {4, 2, 5}, {4, 7, 6}}));
    EXPECT_EQ(evolutionRows(round).size(), 6u);
    // Each game gives two rows here, in game order, so index 4 is the first row of the third game:
    // player 7, on pitch -3.
    EXPECT_EQ(evolutionRows(round)[4], (EvolutionRow{4, 7, 7, -3}));
    EXPECT_EQ(byeRows(round), (std::vector<ByeRow>{{4, 3}}));
}

}  // namespace
}  // namespace qv::draws
