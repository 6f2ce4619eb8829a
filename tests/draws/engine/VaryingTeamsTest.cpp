/*
 * Checks draws where teams vary in size so that nobody sits out. varyingTeamsRounds builds the
 * rounds from drawSizes, the score, evolution and bye rows are read from those rounds, and
 * varyingTeamsFit tells which sizes can be drawn this way. A sweep then runs planDraw over many
 * sizes and checks each plan with checkVaryingDraw. Each game's first team keeps its place while
 * the second teams change, and every team is numbered after its first player.
 */
#include "draws/engine/VaryingTeams.h"
#include "RoundText.h"
#include "draws/engine/DrawPlan.h"
#include "draws/engine/FixedTeams.h"
#include "draws/engine/RoundRows.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

namespace qv::draws {
namespace {

using testing::describe;

struct Example {
    const char* name;
    int nbj;
    int p;
    int nbterrains;
    std::map<int, std::string> rounds;  // the rounds worth showing
};

// In thirteen doublettes the leftover 13 joins team 1. Each round the second teams move one game
// down, and the last one wraps to the first, so after three games round 4 repeats round 1's
// pairings on other pitches.
const Example examples[] = {
    {"thirteen doublettes, two pitches",
     13,
     2,
     2,
     {{1, "1 7 13 v 4 10 (2), 2 8 v 5 11 (1), 3 9 v 6 12 (-3)"},
      {2, "1 7 13 v 6 12 (1), 2 8 v 4 10 (2), 3 9 v 5 11 (-3)"},
      {3, "1 7 13 v 5 11 (2), 2 8 v 6 12 (1), 3 9 v 4 10 (-3)"},
      {4, "1 7 13 v 4 10 (1), 2 8 v 5 11 (2), 3 9 v 6 12 (-3)"}}},
    {"fifteen doublettes", 15, 2, 0, {{1, "1 7 13 v 4 10 14 (-1), 2 8 15 v 5 11 (-2), 3 9 v 6 12 (-3)"}}},
    {"twenty triplettes",
     20,
     3,
     0,
     {{1, "1 7 10 v 4 13 16 (-1), 2 8 11 v 5 14 17 (-2), 3 9 v 6 15 (-3), 20 19 v 12 18 (-4)"}}},
    {"twenty-five triplettes, three pitches",
     25,
     3,
     3,
     {{1, "1 9 13 v 5 17 21 (2), 2 10 14 v 6 18 22 (3), 3 11 15 v 7 19 (1), 4 12 v 8 20 (-4), 25 16 v 24 23 (-5)"},
      {2, "1 9 13 v 24 23 (3), 2 10 14 v 5 17 21 (1), 3 11 15 v 6 18 22 (2), 4 12 v 7 19 (-4), 25 16 v 8 20 (-5)"}}},
    {"eleven triplettes", 11, 3, 0, {{1, "1 3 4 v 2 5 6 (-1), 11 10 v 9 8 7 (-2)"}}},
};

TEST(VaryingTeams, WorkedExamplesRoundByRound)
{
    for (const Example& example : examples) {
        SCOPED_TRACE(example.name);
        const DrawSizes sizes = drawSizes(example.nbj, 0, example.p);
        // The highest round listed sets how many rounds are drawn; rounds that are not listed are
        // drawn but not compared.
        const int last = example.rounds.rbegin()->first;
        const auto rounds = varyingTeamsRounds(sizes, last, example.nbterrains);
        ASSERT_EQ(static_cast<int>(rounds.size()), last);
        for (const auto& [t, text] : example.rounds) {
            EXPECT_EQ(rounds[static_cast<std::size_t>(t - 1)].tour, t);
            EXPECT_EQ(describe(rounds[static_cast<std::size_t>(t - 1)].rencontres), text) << "round " << t;
        }
    }
}

TEST(VaryingTeams, RoundRowsCarryEachTeamsOwnNumber)
{
    const auto rounds = varyingTeamsRounds(drawSizes(13, 0, 2), 2, 2);
    const DrawnRound& second = rounds[1];
    // Score rows give the round, the first team number and the second team number of each game: in
    // round 2 team 1 meets 6, team 2 meets 4 and team 3 meets 5.
    EXPECT_EQ(scoresRows(second), (std::vector<ScoresRow>{{2, 1, 6}, {2, 2, 4}, {2, 3, 5}}));
    const auto rows = evolutionRows(second);
    ASSERT_EQ(rows.size(), 13u);
    // There is one evolution row per player, and each pairs a code with its own team's number, for
    // example 13 with team 1 and 12 with team 6.
    EXPECT_EQ(std::vector<EvolutionRow>(rows.begin(), rows.begin() + 5),
              (std::vector<EvolutionRow>{{2, 1, 1, 1}, {2, 6, 6, 1}, {2, 1, 7, 1}, {2, 1, 13, 1}, {2, 6, 12, 1}}));
    // There are no bye rows, because a draw of this kind leaves nobody out.
    EXPECT_TRUE(byeRows(second).empty());
}

TEST(VaryingTeams, SizesThatLeaveAPlayerOutOrASideShortDoNotFit)
{
    const struct {
        int nbj, p;
        bool fits;
    } cases[] = {
        {7, 2, false}, {9, 2, true}, {11, 2, true}, {15, 2, true},  // doublettes: 2 empty places a game
        {7, 3, false}, {8, 3, true}, {11, 3, true}, {13, 3, true},  // triplettes: one leftover needs 2 games
        {3, 1, true},  {5, 1, true},                                // one a side: 4 empty places a game
    };
    for (const auto& c : cases)
        EXPECT_EQ(varyingTeamsFit(drawSizes(c.nbj, 0, c.p)), c.fits) << c.nbj << " by " << c.p;
}

// The rules every draw of teams of varying size keeps, whatever its size.
void checkVaryingDraw(const DrawPlan& plan, int nbparties, int nbterrains)
{
    const DrawSizes& s = plan.sizes;
    // Triplettes add one game beyond nbrencontres, made of third players given up by other teams
    // together with the leftovers, as in the twenty-triplettes example where 12 and 18 join 19 and
    // 20.
    const int games = s.nbrencontres + (s.nbparequipe == 3 ? 1 : 0);
    ASSERT_EQ(static_cast<int>(plan.rounds.size()), nbparties);
    EXPECT_TRUE(plan.exempts.empty()) << "nobody sits out";
    std::map<int, std::vector<int>> teams;  // team number -> its players, from round 1
    std::set<std::pair<int, int>> met;
    for (const DrawnRound& round : plan.rounds) {
        ASSERT_EQ(static_cast<int>(round.rencontres.size()), games) << "round " << round.tour;
        EXPECT_TRUE(round.exempts.empty());
        std::vector<int> seen(static_cast<std::size_t>(s.nbj) + 1, 0);
        for (int g = 1; g <= games; ++g) {
            const Game& game = round.rencontres[static_cast<std::size_t>(g - 1)];
            // A pitch is either at most nbterrains or the game's negated number.
            if (game.terrain > 0)
                EXPECT_LE(game.terrain, nbterrains) << "pitch of game " << g;
            else
                EXPECT_EQ(game.terrain, -g) << "game " << g << " without a pitch";
            for (const auto& [team, number] :
                 {std::pair{&game.team1, game.equipe_1}, std::pair{&game.team2, game.equipe_2}}) {
                std::vector<int> players;
                for (std::size_t c = 0; c < team->size() && (*team)[c] > 0; ++c)
                    players.push_back((*team)[c]);
                // Triplettes give up third players to the extra game; smaller teams take leftovers in.
                const int fewest = s.nbparequipe == 3 ? 2 : s.nbparequipe;
                const int most = s.nbparequipe == 3 ? 3 : s.nbparequipe + 1;
                EXPECT_GE(static_cast<int>(players.size()), fewest) << "side of game " << g;
                EXPECT_LE(static_cast<int>(players.size()), most) << "side of game " << g;
                for (const int code : players) {
                    ASSERT_GE(code, 1);
                    ASSERT_LE(code, s.nbj);
                    ++seen[static_cast<std::size_t>(code)];
                }
                EXPECT_EQ(number, players.front()) << "a team is numbered after its first player";
                // Round 1 records each team. Later rounds must find a number already known,
                // holding the same players in the same order.
                const auto [known, isNew] = teams.emplace(number, players);
                EXPECT_EQ(isNew, round.tour == 1) << "team " << number;
                EXPECT_EQ(known->second, players) << "team " << number << " keeps its players";
            }
            EXPECT_EQ(game.equipe_1, plan.rounds[0].rencontres[static_cast<std::size_t>(g - 1)].equipe_1)
                << "team 1 stays in its game";
            met.insert({game.equipe_1, game.equipe_2});
        }
        // seen counts how often each code appears; exactly nbj codes at 1 means no code is missing
        // or doubled.
        EXPECT_EQ(std::count(seen.begin() + 1, seen.end(), 1), s.nbj)
            << "every code plays once in round " << round.tour;
        EXPECT_EQ(static_cast<int>(evolutionRows(round).size()), s.nbj);
        EXPECT_EQ(static_cast<int>(scoresRows(round).size()), games);
    }
    // Over as many rounds as games, each team 1 meets every team 2 once.
    EXPECT_EQ(static_cast<int>(met.size()), std::min(nbparties, games) * games);
}

TEST(VaryingTeams, EveryDrawOfEverySizeKeepsTheRules)
{
    for (const int p : {1, 2, 3})
        for (int nbj = 2 * p + 1; nbj < 16 * p; ++nbj)
            for (const int rounds : {1, 3, 7, 13})
                for (const int nbterrains : {0, 2, 100}) {
                    DrawInput input;
                    for (int i = 1; i <= nbj; ++i)
                        input.entries.push_back({i, i % 4 == 0});
                    input.nbparequipe = p;
                    input.tirage = DrawStyle::tiragemelee;
                    input.gererompus = ByesOption::rompusequipes;
                    input.nbparties = rounds;
                    input.nbterrains = nbterrains;
                    SCOPED_TRACE(::testing::Message() << nbj << " players by " << p << ", " << rounds << " rounds, "
                                                      << nbterrains << " pitches");
                    // Seeding by nbj gives each size its own repeatable draw.
                    SeededRandomSource random(static_cast<std::uint64_t>(nbj));
                    const DrawPlan plan = planDraw(input, random);
                    const DrawSizes& s = plan.sizes;
                    // With no leftovers the plan must match the fixed-team draw for round 1.
                    if (s.r == 0) {
                        ASSERT_TRUE(plan.verdict.ok());
                        EXPECT_EQ(describe(plan.rounds[0].rencontres), describe(tirequipes(1, s, nbterrains)))
                            << "nobody left over: the fixed teams";
                        continue;
                    }
                    // Sizes that the fit test rejects must be refused as LeftoversWithoutPlace,
                    // with no rounds planned.
                    if (!varyingTeamsFit(s)) {
                        EXPECT_EQ(plan.verdict, DrawVerdict::refused(Refusal::LeftoversWithoutPlace));
                        EXPECT_TRUE(plan.rounds.empty());
                        continue;
                    }
                    ASSERT_TRUE(plan.verdict.ok());
                    checkVaryingDraw(plan, rounds, nbterrains);
                }
}

}  // namespace
}  // namespace qv::draws
