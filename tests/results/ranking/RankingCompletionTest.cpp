// "Completer": reading the two answers and crediting the missing games.

#include "results/ranking/RankingCompletion.h"

#include <gtest/gtest.h>

namespace qv::results {
namespace {

// Builds a played row whose lost count is derived as games minus won, so the row stays consistent;
// every row gets the same text, which leaves the text out of these checks.
RankingEntry played(std::int64_t games, std::int64_t won, std::int64_t pp, std::int64_t pc, std::int64_t column2)
{
    RankingEntry e;
    e.text = QStringLiteral("001-A");
    e.games = games;
    e.won = won;
    e.lost = games - won;
    e.pp = pp;
    e.pc = pc;
    e.column2 = column2;
    return e;
}

// Spaces around the numbers are accepted and an equal score is read as given. A losing score above
// the winning one gets winnerFirstRefusal. Any other shape (a separator other than '-', a third
// part, a decimal, a leading sign, an out-of-range number, an empty answer) gets scoreFormRefusal.
TEST(RankingCompletion, ScoreAnswers)
{
    struct Case {
        const char* answer;
        std::optional<std::pair<int, int>> score;
        QString refusal;
    } cases[] = {
        {"13-7", std::pair{13, 7}, {}},
        {"13-10", std::pair{13, 10}, {}},
        {"13-13", std::pair{13, 13}, {}},
        {" 13 - 7 ", std::pair{13, 7}, {}},
        {"9-05", std::pair{9, 5}, {}},
        {"9-5", std::nullopt, scoreFormRefusal},
        {"", std::nullopt, scoreFormRefusal},
        {"7-13", std::nullopt, winnerFirstRefusal},
        {"05-13", std::nullopt, winnerFirstRefusal},
        {"13/7", std::nullopt, scoreFormRefusal},
        {"13-x", std::nullopt, scoreFormRefusal},
        {"13-7-2", std::nullopt, scoreFormRefusal},
        {"1.5-1", std::nullopt, scoreFormRefusal},
        {"-13-7", std::nullopt, scoreFormRefusal},
        {"99999-1", std::nullopt, scoreFormRefusal},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.answer);
        const ScoreAnswer read = readCompletionScore(QString::fromUtf8(c.answer));
        // Asserting first means the score is dereferenced below only when both sides agree that it
        // is there.
        ASSERT_EQ(read.score.has_value(), c.score.has_value());
        if (c.score) {
            EXPECT_EQ(read.score->winning, c.score->first);
            EXPECT_EQ(read.score->losing, c.score->second);
        }
        EXPECT_EQ(read.refusal, c.refusal);
    }
}

// completionGames caps the answer at its second argument ("9" and "99999" give 5). Halves round to
// even ("2.5" gives 2, "3.5" gives 4), and text or a negative number gives 0.
TEST(RankingCompletion, GamesAnswers)
{
    struct Case {
        const char* answer;
        std::int64_t expected;
    } cases[] = {{"5", 5}, {" 3 ", 3}, {"9", 5}, {"2.5", 2}, {"3.5", 4}, {"abc", 0}, {"-2", 0}, {"99999", 5}};
    for (const Case& c : cases)
        EXPECT_EQ(completionGames(QString::fromUtf8(c.answer), 5), c.expected) << c.answer;
}

// Entry 0 lacks 2 of 5 games, each added as 13-7: won 2+2=4, pp 30+26=56, pc 28+14=42, Dif. 14.
// Under the games rule column 2 becomes the games count, 5. Entry 1 already has 5 games and is
// untouched.
TEST(RankingCompletion, TheWorkedExampleUnderTheGamesRule)
{
    std::vector<RankingEntry> entries = {played(3, 2, 30, 28, 3), played(5, 5, 65, 20, 5)};
    const std::vector<RankingEntry> before = entries;
    completeRanking(entries, {13, 7}, 5, true);
    EXPECT_EQ(entries[0].column2, 5);
    EXPECT_EQ(entries[0].games, 5);
    EXPECT_EQ(entries[0].won, 4);
    EXPECT_EQ(entries[0].lost, 1);
    EXPECT_EQ(entries[0].pp, 56);
    EXPECT_EQ(entries[0].pc, 42);
    EXPECT_EQ(entries[0].dif(), 14);
    EXPECT_EQ(entries[1], before[1]);

    // A second completion with the same number leaves the raised rows alone.
    const std::vector<RankingEntry> completed = entries;
    completeRanking(entries, {13, 0}, 5, true);
    EXPECT_EQ(entries, completed);
}

// Under the points rule each added game is a win: 3 points at 13, so 5+2·3=11. At 11 it is worth
// 2, so the single missing game of the last row gives 3+2=5.
TEST(RankingCompletion, ThePointsRuleCountsTheAddedGamesAsWins)
{
    std::vector<RankingEntry> entries = {played(3, 2, 30, 28, 5), played(3, 0, 3, 39, 0)};
    completeRanking(entries, {13, 7}, 5, false);
    EXPECT_EQ(entries[0].column2, 5 + 2 * 3);
    EXPECT_EQ(entries[0].games, 5);
    EXPECT_EQ(entries[1].column2, 2 * 3);
    EXPECT_EQ(entries[1].won, 2);

    std::vector<RankingEntry> atEleven = {played(4, 1, 30, 40, 3)};
    completeRanking(atEleven, {11, 9}, 5, false);
    EXPECT_EQ(atEleven[0].column2, 3 + 2);
}

// A number of 0, or one equal to the games already played, changes nothing. completedStatus puts
// the answered number in brackets after the status text.
TEST(RankingCompletion, NoEntryBelowTheNumberChangesNothing)
{
    std::vector<RankingEntry> entries = {played(3, 2, 30, 28, 3)};
    const std::vector<RankingEntry> before = entries;
    completeRanking(entries, {13, 7}, 0, true);
    completeRanking(entries, {13, 7}, 3, true);
    EXPECT_EQ(entries, before);
    EXPECT_EQ(completedStatus(QStringLiteral("9")), QStringLiteral("Résultats Complétés (9)"));
}

}  // namespace
}  // namespace qv::results
