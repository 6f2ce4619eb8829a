/*
 * Tests tirequipes, which draws one round's games from the draw sizes, the round number and the
 * pitch count. It also tests tirexempts, which takes that round's games and returns its byes,
 * appending them to a running list. Worked examples give the byes of each round and the text of
 * selected rounds as written by describe. Further tests cover pitch numbering by game and a draw
 * too small for any game.
 */
#include "draws/engine/FixedTeams.h"
#include "RoundText.h"

#include <gtest/gtest.h>

#include <map>

namespace qv::draws {
namespace {

using testing::describe;

// byes gives the expected byes of round t at index t - 1. rounds maps a round number to its text
// as "codes v codes (pitch)".
struct Example {
    const char* name;
    int nbj;
    int p;
    int nbterrains;
    std::vector<std::vector<int>> byes;  // per round, from round 1
    std::map<int, std::string> rounds;   // the rounds worth showing
};

// In these texts, a game beyond the pitch count carries its negated game number. With seven teams
// and two pitches, for example, the third game is on -3.
const Example examples[] = {
    {"six formed teams",
     6,
     1,
     10,
     {{}, {}, {}, {}},
     {{1, "1 v 4 (1), 2 v 5 (2), 3 v 6 (3)"},
      {2, "2 v 6 (1), 3 v 4 (2), 1 v 5 (3)"},
      {3, "3 v 5 (1), 1 v 6 (2), 2 v 4 (3)"},
      {4, "1 v 4 (1), 2 v 5 (2), 3 v 6 (3)"}}},
    {"seven formed teams",
     7,
     1,
     2,
     {{6}, {5}, {4}, {3}, {1}},
     {{1, "1 v 4 (1), 2 v 5 (2), 3 v 7 (-3)"},
      {2, "2 v 6 (1), 3 v 4 (2), 1 v 7 (-3)"},
      {4, "1 v 4 (1), 2 v 5 (2), 7 v 6 (-3)"},
      {5, "2 v 6 (1), 3 v 4 (2), 7 v 5 (-3)"}}},
    {"thirteen doublettes",
     13,
     2,
     0,
     {{6}, {5}, {4}, {3}, {1}, {2}, {3}},
     {{1, "1 7 v 4 10 (-1), 2 8 v 5 11 (-2), 3 9 v 13 12 (-3)"},
      {7, "1 7 v 4 10 (-1), 2 8 v 5 11 (-2), 13 9 v 6 12 (-3)"}}},
    {"twenty-three triplettes",
     23,
     3,
     0,
     {{6, 15, 18, 5, 14}},
     {{1, "1 7 10 v 4 13 16 (-1), 2 8 11 v 22 23 17 (-2), 3 9 12 v 19 20 21 (-3)"}}},
    {"five doublettes",
     5,
     2,
     1,
     {{2}, {1}, {1}, {1}},
     {{1, "1 3 v 5 4 (1)"}, {2, "5 3 v 2 4 (1)"}, {4, "5 3 v 2 4 (1)"}}},
    {"seven doublettes", 7, 2, 1, {{2, 4, 1}, {1, 3, 5}}, {{1, "7 3 v 5 6 (1)"}, {2, "7 6 v 2 4 (1)"}}},
};

TEST(FixedTeams, WorkedExamplesRoundByRound)
{
    for (const Example& example : examples) {
        SCOPED_TRACE(example.name);
        const DrawSizes sizes = drawSizes(example.nbj, 0, example.p);
        // When the sizes leave players over, round 1 is expected to drop this 99. When they leave
        // none, the list is expected to stay as it was.
        std::vector<int> exempts = {99};  // left by an earlier draw: round 1 starts anew
        std::vector<int> allByes;
        for (int t = 1; t <= static_cast<int>(example.byes.size()); ++t) {
            // Each round is drawn from its number alone. The game and text checks below run after
            // tirexempts has been given the games, so the shown rounds include the leftover
            // players, such as 7 against 3 in round 1 of seven teams.
            Rencontres rencontres = tirequipes(t, sizes, example.nbterrains);
            EXPECT_EQ(tirexempts(t, sizes, rencontres, exempts), example.byes[t - 1]) << "round " << t;
            // A leftover player in a team's first place gives it its number for the round.
            for (const Game& game : rencontres) {
                EXPECT_EQ(game.equipe_1, game.team1[0]) << "round " << t;
                EXPECT_EQ(game.equipe_2, game.team2[0]) << "round " << t;
            }
            if (const auto shown = example.rounds.find(t); shown != example.rounds.end()) {
                EXPECT_EQ(describe(rencontres), shown->second) << "round " << t;
            }
            allByes.insert(allByes.end(), example.byes[t - 1].begin(), example.byes[t - 1].end());
        }
        // With leftovers, the list ends up as every round's byes in order, with the 99 gone.
        EXPECT_EQ(exempts, sizes.r == 0 ? std::vector<int>{99} : allByes) << "without leftovers it is untouched";
    }
}

TEST(FixedTeams, PitchesBelongToTheGameNumber)
{
    const DrawSizes sizes = drawSizes(6, 0, 1);
    // With k pitches, games 1 to k are on their own numbers and the rest on -g, in every round.
    // With 0 pitches, all three games are negative, and with 10 pitches, the three games use only
    // 1 to 3.
    const std::map<int, std::vector<int>> expected = {
        {0, {-1, -2, -3}}, {1, {1, -2, -3}}, {3, {1, 2, 3}}, {10, {1, 2, 3}}};
    for (const auto& [nbterrains, pitches] : expected) {
        for (int t = 1; t <= 3; ++t) {
            std::vector<int> terrains;
            for (const Game& game : tirequipes(t, sizes, nbterrains))
                terrains.push_back(game.terrain);
            EXPECT_EQ(terrains, pitches) << nbterrains << " pitches, round " << t;
        }
    }
}

TEST(FixedTeams, NoGameMeansAnEmptyRoundAndNoBye)
{
    // Three players in doublettes cannot make a game, so the round has no games and tirexempts
    // returns no byes.
    const DrawSizes sizes = drawSizes(3, 0, 2);
    Rencontres rencontres = tirequipes(1, sizes, 4);
    EXPECT_TRUE(rencontres.empty());
    std::vector<int> exempts;
    EXPECT_TRUE(tirexempts(1, sizes, rencontres, exempts).empty());
}

}  // namespace
}  // namespace qv::draws
