/*
 * Runs the draw planner over many sizes and checks each round it writes against the rules in
 * checkRound. Each game must be present, pitches must be numbered by game, teams must be full of
 * codes from 1 to nbj, and every code must play or sit out exactly once. The Scores and Evolution
 * rows must also agree with the games. Other tests check fixed-team schedules without leftovers,
 * very large draws, refused or unknown draws, and one worked thirteen-doublette draw.
 */
#include "draws/engine/DrawPlan.h"
#include "draws/engine/RoundRows.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

namespace qv::draws {
namespace {

// Entries are numbered 3, 6, 9 and so on, and the flag is set where i % 3 == 0; for nbj = 4 that
// gives entries 3, 6, 9 and 12, with only 9 flagged. A team size of 1 picks the team draw and
// anything larger picks the mêlée.
DrawInput inputOf(int nbj, int p, int rounds, int nbterrains)
{
    DrawInput input;
    for (int i = 1; i <= nbj; ++i)
        input.entries.push_back({i * 3, i % 3 == 0});  // entry numbers with gaps, every third a shooter
    input.nbparequipe = p;
    input.tirage = p == 1 ? DrawStyle::tirageequipes : DrawStyle::tiragemelee;
    input.nbparties = rounds;
    input.nbterrains = nbterrains;
    return input;
}

// Every rule a written draw must keep, for one round; the failures say which.
void checkRound(const DrawPlan& plan, const DrawnRound& round, int nbterrains)
{
    const DrawSizes& s = plan.sizes;
    const int games = s.nbrencontres;
    // This is an ASSERT because the loop below indexes rencontres by g - 1 for g up to games.
    ASSERT_EQ(static_cast<int>(round.rencontres.size()), games);

    std::map<int, int> seen;  // code -> times it plays or sits out
    std::set<int> teamNumbers;
    for (int g = 1; g <= games; ++g) {
        const Game& game = round.rencontres[static_cast<std::size_t>(g - 1)];
        // Game g sits on pitch g while g is within the pitch count and on -g after it; with 2
        // pitches and 5 games that gives 1, 2, -3, -4, -5. The caller passes the pitch count
        // already capped at the number of games.
        EXPECT_EQ(game.terrain, g <= nbterrains ? g : -g) << "pitch of game " << g;
        for (const auto* team : {&game.team1, &game.team2}) {
            // Every side has three columns. The first nbparequipe columns must hold codes in
            // 1..nbj, and the rest must be 0.
            for (int column = 0; column < 3; ++column) {
                const int code = (*team)[static_cast<std::size_t>(column)];
                if (column < s.nbparequipe) {
                    EXPECT_GE(code, 1) << "a full team";
                    EXPECT_LE(code, s.nbj);
                    ++seen[code];
                } else {
                    EXPECT_EQ(code, 0) << "no place beyond the team size";
                }
            }
            // A team's number is read from its first column and must not repeat within the round.
            EXPECT_TRUE(teamNumbers.insert((*team)[0]).second) << "team number " << (*team)[0] << " twice";
        }
    }
    EXPECT_EQ(static_cast<int>(round.exempts.size()), s.r) << "byes of the round";
    for (const int code : round.exempts)
        ++seen[code];
    // The map has one key per code seen, so nbj keys, each with a count of 1, means no code both
    // played and sat out and none was placed twice.
    EXPECT_EQ(static_cast<int>(seen.size()), s.nbj) << "every code plays or sits out";
    for (const auto& [code, times] : seen)
        EXPECT_EQ(times, 1) << "code " << code;

    // The Scores rows give the set of team numbers that have a game, and each Evolution row must
    // name one of those teams.
    const auto scores = scoresRows(round);
    std::set<int> scored;
    for (const ScoresRow& row : scores) {
        EXPECT_EQ(row.tour, round.tour);
        scored.insert(row.equipe_1);
        scored.insert(row.equipe_2);
    }
    std::map<int, int> playersOfTeam;
    for (const EvolutionRow& row : evolutionRows(round)) {
        EXPECT_EQ(row.tour, round.tour);
        EXPECT_TRUE(scored.contains(row.equipe)) << "Evolution team " << row.equipe << " without its game";
        ++playersOfTeam[row.equipe];
    }
    // Only the counts are compared here, because the scored teams come from the equipe fields
    // while teamNumbers comes from the first column of each side.
    EXPECT_EQ(scored.size(), teamNumbers.size());
    for (const auto& [team, players] : playersOfTeam)
        EXPECT_EQ(players, s.nbparequipe) << "team " << team;
    // Every scored team must also have Evolution rows, and the check above says each such team has
    // exactly nbparequipe of them.
    EXPECT_EQ(playersOfTeam.size(), scored.size());
}

TEST(DrawSweep, EveryRoundOfEverySizeKeepsTheRules)
{
    // For each team size p, nbj runs from one game's worth of teams (2p) up to 14p - 1, so every
    // remainder from division into games comes up. A pitch count of 0, 2 or 100 covers no pitches,
    // fewer pitches than games, and more pitches than games.
    for (const int p : {1, 2, 3})
        for (int nbj = 2 * p; nbj < 14 * p; ++nbj)
            for (const int rounds : {1, 3, 7, 13})
                for (const int nbterrains : {0, 2, 100}) {
                    SCOPED_TRACE(testing::Message() << nbj << " entries by " << p << ", " << rounds << " rounds, "
                                                    << nbterrains << " pitches");
                    // The seed depends only on nbj and the round count, so any failing combination
                    // can be replayed alone.
                    SeededRandomSource random(static_cast<std::uint64_t>(nbj * 1000 + rounds));
                    const DrawPlan plan = planDraw(inputOf(nbj, p, rounds, nbterrains), random);
                    ASSERT_TRUE(plan.verdict.ok());
                    // Sorted, the codes must run from 1 to nbj with no code twice.
                    std::vector<int> codes = plan.codtirage;
                    std::sort(codes.begin(), codes.end());
                    ASSERT_EQ(codes.front(), 1);
                    ASSERT_EQ(codes.back(), nbj);
                    ASSERT_EQ(std::adjacent_find(codes.begin(), codes.end()), codes.end());

                    ASSERT_EQ(static_cast<int>(plan.rounds.size()), rounds);
                    std::vector<int> allByes;
                    for (const DrawnRound& round : plan.rounds) {
                        // With 100 pitches and 5 games, the games expect pitches 1 to 5, so the
                        // pitch count is capped at the number of games.
                        checkRound(plan, round, std::min(nbterrains, plan.sizes.nbrencontres));
                        allByes.insert(allByes.end(), round.exempts.begin(), round.exempts.end());
                    }
                    // The plan's byes must be every round's byes joined in round order.
                    EXPECT_EQ(plan.exempts, allByes);
                    // firstBye is nonzero exactly when the sizes leave players over.
                    EXPECT_EQ(plan.firstBye() != 0, plan.sizes.r > 0);
                }
}

// Without leftovers, any G consecutive rounds pair each first-side team once with each
// second-side team, and two teams of one side never meet.
TEST(DrawSweep, FixedTeamsMeetEveryOpponentOnceInGRounds)
{
    for (const int p : {1, 2, 3})
        for (const int games : {1, 2, 5, 8}) {
            // nbj is 2 * p * games, so the players fill the games exactly and there are no
            // leftovers.
            const int nbj = 2 * p * games;
            SeededRandomSource random(1);
            const DrawPlan plan = planDraw(inputOf(nbj, p, 2 * games, 0), random);
            // The windows of games rounds start every games / 2 + 1 rounds. For games = 5 they
            // start at rounds 0 and 3, and a start at 6 would run past round 10.
            for (int from = 0; from + games <= 2 * games; from += games / 2 + 1) {
                std::set<std::pair<int, int>> met;
                for (int t = from; t < from + games; ++t)
                    for (const Game& game : plan.rounds[static_cast<std::size_t>(t)].rencontres) {
                        EXPECT_LE(game.equipe_1, games);
                        EXPECT_GT(game.equipe_2, games);
                        met.insert({game.equipe_1, game.equipe_2});
                    }
                // games rounds of games games each hold games * games pairings, so reaching that
                // many distinct pairs means no pair repeats within the window.
                EXPECT_EQ(static_cast<int>(met.size()), games * games) << p << " by " << games << " games";
            }
        }
}

TEST(DrawSweep, LargeDrawsKeepTheRules)
{
    for (const int p : {1, 2, 3})
        for (const int nbj : {1024, 1021}) {
            SCOPED_TRACE(testing::Message() << nbj << " entries by " << p);
            SeededRandomSource random(3);
            const DrawPlan plan = planDraw(inputOf(nbj, p, 10, 40), random);
            ASSERT_EQ(plan.rounds.size(), 10u);
            for (const DrawnRound& round : plan.rounds)
                checkRound(plan, round, 40);
        }
}

TEST(DrawPlan, RefusedOrNotSupportedDrawsNothing)
{
    SeededRandomSource random(1);
    DrawInput input = inputOf(3, 2, 4, 0);
    DrawPlan plan = planDraw(input, random);
    // Three doublette players cannot fill one game of four, so the plan is refused and holds no
    // codes, rounds or bye.
    EXPECT_EQ(plan.verdict, DrawVerdict::refused(Refusal::NoGame));
    EXPECT_TRUE(plan.codtirage.empty());
    EXPECT_TRUE(plan.rounds.empty());
    EXPECT_EQ(plan.firstBye(), 0);

    input = inputOf(16, 2, 4, 0);
    // This style value matches none of the DrawStyle values used in these tests, and the plan is
    // expected to reject it as an unknown style.
    input.tirage = static_cast<DrawStyle>(7);
    plan = planDraw(input, random);
    EXPECT_EQ(plan.verdict, DrawVerdict::notSupported(Unsupported::UnknownStyle));
    EXPECT_TRUE(plan.rounds.empty());
}

TEST(DrawPlan, ThirteenDoublettesInFourRoundsWithTheirEntries)
{
    SeededRandomSource random(5);
    const DrawPlan plan = planDraw(inputOf(13, 2, 4, 0), random);
    ASSERT_TRUE(plan.verdict.ok());
    // Across the four rounds, one player sits out per round: codes 6, 5, 4 and 3 in round order.
    EXPECT_EQ(plan.exempts, (std::vector<int>{6, 5, 4, 3}));
    EXPECT_EQ(plan.firstBye(), 6);
    // Shooters are entries 9, 18, 27 and 36: they hold codes 1 to 4 and lead four teams.
    std::set<int> shooterCodes;
    // codtirage follows entry order, so positions 2, 5, 8 and 11 belong to the flagged entries.
    for (std::size_t i = 0; i < plan.codtirage.size(); ++i)
        if ((i + 1) % 3 == 0)
            shooterCodes.insert(plan.codtirage[i]);
    EXPECT_EQ(shooterCodes, (std::set<int>{1, 2, 3, 4}));
}

}  // namespace
}  // namespace qv::draws
