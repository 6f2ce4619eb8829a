/*
 * repeatedPairings reads Evolution rows, which place players in teams, and Scores rows, which pair
 * the teams into games. From them it reports each pair of players who were team-mates, or
 * opponents, in some earlier round. Each report is a round and two codes.
 */
#include "draws/engine/RepeatedPairings.h"

#include <gtest/gtest.h>

namespace qv::draws {
namespace {

using Pairs = std::vector<RepeatedPair>;

// A round's rows: each team a number and its players' codes, then its games.
struct RoundOf {
    int tour;
    std::vector<std::pair<int, std::vector<int>>> teams;
    std::vector<std::pair<int, int>> games;
};

// Each player becomes an Evolution row on pitch 1, and each game becomes a Scores row of the same
// round.
RepeatedPairings repeatsOf(const std::vector<RoundOf>& rounds)
{
    std::vector<EvolutionRow> places;
    std::vector<ScoresRow> games;
    for (const RoundOf& round : rounds) {
        for (const auto& [equipe, players] : round.teams)
            for (const int joueur : players)
                places.push_back({round.tour, equipe, joueur, 1});
        for (const auto& [one, two] : round.games)
            games.push_back({round.tour, one, two});
    }
    return repeatedPairings(places, games);
}

TEST(RepeatedPairings, PairingsMetInAnEarlierRoundOnly)
{
    struct Case {
        const char* what;
        std::vector<RoundOf> rounds;
        Pairs mates, opponents;
    };
    // For example, in the case where the rounds are given as 3, 1, 2, round 1 is the first
    // meeting. Round 2 reports (2, 2, 1) because 2 is now on the first team, and round 3 reports
    // (3, 1, 2).
    const Case cases[] = {
        {"team-mates again, lower code first whatever the rows' order",
         {{1, {{1, {4, 2}}, {3, {1, 3}}}, {{1, 3}}}, {2, {{7, {2, 4}}, {8, {3, 1}}}, {}}},
         {{2, 1, 3}, {2, 2, 4}},
         {}},
        {"opponents again on swapped sides: first team's player first",
         {{1, {{1, {1}}, {2, {2}}}, {{1, 2}}}, {3, {{5, {2}}, {6, {1}}}, {{5, 6}}}},
         {},
         {{3, 2, 1}}},
        {"team-mates, then opponents: no repeat; opponents again are one",
         {{1, {{1, {1, 2}}, {2, {3, 4}}}, {{1, 2}}}, {2, {{1, {1, 3}}, {2, {2, 4}}}, {{1, 2}}}},
         {},
         {{2, 1, 4}, {2, 3, 2}}},
        {"met in a later round: the earlier one is no repeat, every later one is",
         {{3, {{1, {1}}, {2, {2}}}, {{1, 2}}},
          {1, {{1, {1}}, {2, {2}}}, {{1, 2}}},
          {2, {{1, {2}}, {2, {1}}}, {{1, 2}}}},
         {},
         {{2, 2, 1}, {3, 1, 2}}},
        {"a pair met twice in one round counts once",
         {{1, {{1, {1}}, {2, {2}}}, {{1, 2}}}, {2, {{1, {1, 1}}, {2, {2}}}, {{1, 2}, {1, 2}}}},
         {},
         {{2, 1, 2}}},
        {"a bye game and a team in no game: no opponents, their mates count",
         {{1, {{1, {1, 2}}, {2, {3, 4}}}, {{1, 0}}}, {2, {{5, {1, 2}}}, {{5, 0}}}},
         {{2, 1, 2}},
         {}},
    };
    for (const Case& c : cases) {
        const RepeatedPairings found = repeatsOf(c.rounds);
        EXPECT_EQ(found.mates, c.mates) << c.what;
        EXPECT_EQ(found.opponents, c.opponents) << c.what;
    }
}

}  // namespace
}  // namespace qv::draws
