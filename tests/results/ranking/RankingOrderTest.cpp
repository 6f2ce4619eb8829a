// The ranking's order and rank texts under the four criteria.

#include "results/ranking/RankingOrder.h"

#include <QStringList>
#include <gtest/gtest.h>

namespace qv::results {
namespace {

using C = Criterion;

// Under the games rule column 2 is the number of games counted.
RankingEntry entry(const char* text, std::int64_t won, std::int64_t pp, std::int64_t pc, std::int64_t column2 = 1)
{
    RankingEntry e;
    e.text = QString::fromUtf8(text);
    e.won = won;
    e.pp = pp;
    e.pc = pc;
    e.column2 = column2;
    e.games = column2;
    return e;
}

// Under the points rule column 2 is the points won: 0 for an entry that lost every game.
RankingEntry byPoints(const char* text, std::int64_t games, std::int64_t points, std::int64_t won, std::int64_t pp,
                      std::int64_t pc)
{
    RankingEntry e = entry(text, won, pp, pc, points);
    e.games = games;
    return e;
}

QStringList ranked(std::vector<RankingEntry> entries, const RankingCriteria& criteria = {})
{
    rankEntries(entries, criteria);
    QStringList lines;
    for (const RankingEntry& e : entries)
        lines << e.rank + QLatin1Char(' ') + e.text;
    return lines;
}

TEST(RankingOrder, DefaultsRankByWinsThenLargerPpThenSmallerPc)
{
    EXPECT_EQ(ranked({entry("001-A", 3, 30, 20), entry("002-B", 3, 39, 25), entry("003-C", 3, 39, 12),
                      entry("004-D", 4, 20, 40), entry("005-E", 3, 39, 12)}),
              (QStringList{"1 004-D", "2 003-C", "- 005-E", "4 002-B", "5 001-A"}));
}

TEST(RankingOrder, RanksArePositionsNotDense)
{
    EXPECT_EQ(ranked({entry("001-A", 2, 26, 10), entry("002-B", 2, 26, 10), entry("003-C", 1, 13, 20)}),
              (QStringList{"1 001-A", "- 002-B", "3 003-C"}));
}

TEST(RankingOrder, AllCriteriaOffTiesEveryRankedEntry)
{
    const RankingCriteria off{C::Off, C::Off, C::Off, C::Off};
    EXPECT_EQ(ranked({entry("003-C", 1, 0, 0), entry("001-A", 0, 0, 0, 0), entry("002-B", 3, 9, 9)}, off),
              (QStringList{"1 002-B", "- 003-C", "n.c. 001-A"}));
}

TEST(RankingOrder, EntriesWithNothingCountedComeLastUnranked)
{
    EXPECT_EQ(ranked({entry("001-A", 0, 0, 0, 0), entry("002-B", 0, 0, 0, 0)}),
              (QStringList{"n.c. 001-A", "n.c. 002-B"}));
    // A counted game decides before any criterion: a lost game ranks above no game.
    EXPECT_EQ(ranked({entry("001-A", 0, 50, 0, 0), entry("002-B", 0, 3, 13, 1)}),
              (QStringList{"1 002-B", "n.c. 001-A"}));
}

TEST(RankingOrder, AnEntryThatPlayedIsRankedUnderThePointsRuleEvenWithoutAPoint)
{
    // 002-B lost its three games (0 points), 003-C had no result counted.
    EXPECT_EQ(ranked({byPoints("003-C", 0, 0, 0, 0, 0), byPoints("002-B", 3, 0, 0, 21, 39),
                      byPoints("001-A", 3, 9, 3, 39, 20)}),
              (QStringList{"1 001-A", "2 002-B", "n.c. 003-C"}));
    // Two entries that lost every game tie; with every criterion off they tie with the winner.
    EXPECT_EQ(ranked({byPoints("002-B", 2, 0, 0, 10, 26), byPoints("003-C", 2, 0, 0, 10, 26),
                      byPoints("004-D", 0, 0, 0, 0, 0), byPoints("001-A", 2, 6, 2, 26, 10)}),
              (QStringList{"1 001-A", "2 002-B", "- 003-C", "n.c. 004-D"}));
    EXPECT_EQ(ranked({byPoints("002-B", 1, 0, 0, 5, 13), byPoints("001-A", 1, 3, 1, 13, 5)},
                     {C::Off, C::Off, C::Off, C::Off}),
              (QStringList{"1 001-A", "- 002-B"}));
}

TEST(RankingOrder, KeyFieldsFollowTheCriteria)
{
    RankingEntry e = entry("001-A", 2, 20, 25);  // Dif. -5
    EXPECT_EQ(cleclassement(e, {C::Off, C::Off, C::Off, C::LargerFirst}), (RankingKey{1, -5, 0, 0, 0}));
    EXPECT_EQ(cleclassement(e, {C::LargerFirst, C::SmallerFirst, C::Off, C::SmallerFirst}),
              (RankingKey{1, 2, -20, 5, 0}));
    EXPECT_EQ(cleclassement(entry("x", 0, 0, 0, 0), {}), (RankingKey{0, 0, 0, 0, 0}));
    EXPECT_EQ(cleclassement(byPoints("x", 2, 0, 0, 10, 26), {}), (RankingKey{1, 0, 10, -26, 0}));
}

TEST(RankingOrder, DifferenceInBothDirections)
{
    // Dif. -5 and 12: larger first puts 12 above -5, smaller first the other way round.
    const std::vector<RankingEntry> entries = {entry("001-A", 1, 20, 25), entry("002-B", 1, 24, 12)};
    EXPECT_EQ(ranked(entries, {C::Off, C::Off, C::Off, C::LargerFirst}), (QStringList{"1 002-B", "2 001-A"}));
    EXPECT_EQ(ranked(entries, {C::Off, C::Off, C::Off, C::SmallerFirst}), (QStringList{"1 001-A", "2 002-B"}));
}

TEST(RankingOrder, ValuesBeyondFourDigitsAndNegativesKeepTheirOrder)
{
    // A negative Pp (special results), a Pp above 999, a Dif. beyond 1300, and all four
    // criteria on, whose key as one number would need 17 digits.
    const RankingCriteria all{C::LargerFirst, C::LargerFirst, C::SmallerFirst, C::LargerFirst};
    EXPECT_EQ(ranked({entry("001-A", 0, -3, 26), entry("002-B", 0, 2, 26), entry("003-C", 5, 1500, 100),
                      entry("004-D", 5, 1499, 100), entry("005-E", 5, 1499, 99)},
                     all),
              (QStringList{"1 003-C", "2 005-E", "3 004-D", "4 002-B", "5 001-A"}));
    // Two keys that a double cannot tell apart.
    EXPECT_EQ(ranked({entry("001-A", 999, 999, 1), entry("002-B", 999, 999, 0)}, all),
              (QStringList{"1 002-B", "2 001-A"}));
}

TEST(RankingOrder, EqualKeysKeepAscendingTextWhateverTheOrderGiven)
{
    EXPECT_EQ(ranked({entry("003-C", 1, 13, 0), entry("001-A", 1, 13, 0), entry("002-B", 1, 13, 0)}),
              (QStringList{"1 001-A", "- 002-B", "- 003-C"}));
}

TEST(RankingOrder, ASelectorCyclesThroughItsThreeStates)
{
    Criterion state = C::Off;
    state = nextCriterion(state);
    EXPECT_EQ(state, C::LargerFirst);
    state = nextCriterion(state);
    EXPECT_EQ(state, C::SmallerFirst);
    EXPECT_EQ(nextCriterion(state), C::Off);
}

}  // namespace
}  // namespace qv::results
