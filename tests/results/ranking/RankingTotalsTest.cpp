// The ranking's totals per entry, under both results rules.

#include "results/ranking/RankingTotals.h"

#include <gtest/gtest.h>

namespace qv::results {
namespace {

// Names for the modeparties argument of rankingTotals: true counts by the games rule, false by the
// points rule.
constexpr bool parties = true;
constexpr bool points = false;

// Builds a GameSeen whose numengag defaults to the code and whose nom defaults to "JOUEUR <code>",
// with the fourth text left empty. Either score may be nullopt to stand for a missing result.
GameSeen game(std::int32_t code, std::optional<std::int64_t> own, std::optional<std::int64_t> opponent,
              const QString& nom = QString(), std::int32_t numengag = 0)
{
    return {
        code,    numengag ? numengag : code, nom.isNull() ? QStringLiteral("JOUEUR %1").arg(code) : nom, QString(), own,
        opponent};
}

// The six counted fields, in the same order as the expected braces in the cases below.
struct Totals {
    std::int64_t column2, won, lost, pp, pc, games;
};

Totals totalsOf(const RankingEntry& e) { return {e.column2, e.won, e.lost, e.pp, e.pc, e.games}; }

// Compares field by field and streams the entry text with each check, so a failure shows both the
// field and the row.
void expectTotals(const RankingEntry& entry, Totals expected)
{
    const Totals got = totalsOf(entry);
    EXPECT_EQ(got.column2, expected.column2) << entry.text.toStdString();
    EXPECT_EQ(got.won, expected.won) << entry.text.toStdString();
    EXPECT_EQ(got.lost, expected.lost) << entry.text.toStdString();
    EXPECT_EQ(got.pp, expected.pp) << entry.text.toStdString();
    EXPECT_EQ(got.pc, expected.pc) << entry.text.toStdString();
    EXPECT_EQ(got.games, expected.games) << entry.text.toStdString();
}

// Under the points rule a win at 13 is worth 3 points, a win at 11 is worth 2, and a loss or an
// equal score is worth 0. Under the games rule column 2 counts every game played, won or not. A
// negative special result goes into Pp unchanged and counts as lost.
TEST(RankingTotals, OneGameCountsByTheRule)
{
    struct Case {
        const char* what;
        bool modeparties;
        std::int64_t own, opponent;
        Totals expected;
    } cases[] = {
        {"won at 13, points rule", points, 13, 8, {3, 1, 0, 13, 8, 1}},
        {"won at 11, points rule", points, 11, 9, {2, 1, 0, 11, 9, 1}},
        {"lost, points rule", points, 8, 13, {0, 0, 1, 8, 13, 1}},
        {"equal score, points rule", points, 10, 10, {0, 0, 1, 10, 10, 1}},
        {"won, games rule", parties, 13, 8, {1, 1, 0, 13, 8, 1}},
        {"lost, games rule", parties, 5, 13, {1, 0, 1, 5, 13, 1}},
        {"equal score, games rule", parties, 10, 10, {1, 0, 1, 10, 10, 1}},
        {"special result -1 against 13", parties, -1, 13, {1, 0, 1, -1, 13, 1}},
        {"special result -3 against 0", points, -3, 0, {0, 0, 1, -3, 0, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto entries = rankingTotals({game(1, c.own, c.opponent)}, c.modeparties);
        ASSERT_EQ(entries.size(), 1u);
        expectTotals(entries[0], c.expected);
    }
}

// Neither side wins an equal score, so both rows show one loss and no points.
TEST(RankingTotals, AnEqualScoreIsLostForBothSides)
{
    const auto entries = rankingTotals({game(1, 10, 10), game(2, 10, 10)}, points);
    ASSERT_EQ(entries.size(), 2u);
    for (const RankingEntry& entry : entries)
        expectTotals(entry, {0, 0, 1, 10, 10, 1});
}

// A game with neither score counts for nobody. Code 2, which has only such a game, still gets a
// row of zeros. A score with no opponent's score counts as a win with Pc 0.
TEST(RankingTotals, GamesWithoutResultAndUnscoredByesCountForNobody)
{
    const auto entries = rankingTotals({game(1, std::nullopt, std::nullopt), game(1, 13, 4),
                                        game(2, std::nullopt, std::nullopt),  // a bye not scored
                                        game(3, 13, std::nullopt)},           // a bye scored alone
                                       parties);
    ASSERT_EQ(entries.size(), 3u);
    expectTotals(entries[0], {1, 1, 0, 13, 4, 1});
    expectTotals(entries[1], {0, 0, 0, 0, 0, 0});
    expectTotals(entries[2], {1, 1, 0, 13, 0, 1});
}

// Rows are keyed by code, not by text. Code 7 gathers its games from both sides: 13-2 and 5-13
// give won 1, lost 1, Pp 18, Pc 15. Code 9 shows the same "007-" text yet keeps a row of its own.
TEST(RankingTotals, OneRowPerDrawCodeWhicheverSideAndWhateverItsText)
{
    const QString anonymous = QStringLiteral("0007");
    const auto entries = rankingTotals(
        {
            game(7, 13, 2, anonymous, 7), game(3, 2, 13),   // side 1
            game(3, 13, 12), game(7, 5, 13, anonymous, 7),  // side 2: the anonymous entry again
            game(9, 13, 0, QStringLiteral("1007"), 1007),   // an anonymous entry showing "007-" too
        },
        parties);
    ASSERT_EQ(entries.size(), 3u);
    EXPECT_EQ(entries[0].text, QStringLiteral("003-JOUEUR 3"));
    EXPECT_EQ(entries[1].text, QStringLiteral("007-"));
    EXPECT_EQ(entries[1].numengag, 7);
    expectTotals(entries[1], {2, 1, 1, 18, 15, 2});
    EXPECT_EQ(entries[2].text, QStringLiteral("007-"));
    EXPECT_EQ(entries[2].numengag, 1007);
    expectTotals(entries[2], {1, 1, 0, 13, 0, 1});
}

// The number is taken modulo 1000 and padded to three digits ("1007" gives "007"), then comes the
// first name and the name. A name that equals the number padded to four digits ("0007" for 7)
// shows as empty, but "0" does not. The outer spaces go while the inner one stays, giving two
// spaces.
TEST(RankingTotals, EntryTexts)
{
    struct Case {
        std::int32_t numengag;
        const char* nom;
        const char* prenom;
        const char* expected;
    } cases[] = {
        {7, "DURAND", "", "007-DURAND"},
        {7, "DURAND", "Paul", "007-Paul DURAND"},
        {12, " DURAND ", " Paul", "012-Paul  DURAND"},
        {7, "0007", "", "007-"},
        {1007, "DUPONT", "", "007-DUPONT"},
        {7, "0", "", "007-0"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(rankingEntryText(c.numengag, QString::fromUtf8(c.nom), QString::fromUtf8(c.prenom)),
                  QString::fromUtf8(c.expected));
}

// Rows sort by their text, and the text begins with the number, so 009 comes before 010. Names
// then decide between equal numbers.
TEST(RankingTotals, OrderedByEntryText)
{
    const auto entries =
        rankingTotals({game(1, 13, 0, QStringLiteral("MARTIN"), 10), game(2, 13, 0, QStringLiteral("DURAND"), 9),
                       game(3, 13, 0, QStringLiteral("ARNAUD"), 10)},
                      parties);
    ASSERT_EQ(entries.size(), 3u);
    EXPECT_EQ(entries[0].text, QStringLiteral("009-DURAND"));
    EXPECT_EQ(entries[1].text, QStringLiteral("010-ARNAUD"));
    EXPECT_EQ(entries[2].text, QStringLiteral("010-MARTIN"));
}

// resultsComplete checks the games count against the number asked for, not column 2, so an entry
// that only lost under the points rule is still complete. A game without a result leaves its entry
// short, and an empty list counts as complete.
TEST(RankingTotals, CompleteWhenEveryEntryHasAllItsGamesUnderEitherRule)
{
    const std::vector<GameSeen> twoGamesEach = {game(1, 13, 0), game(1, 0, 13), game(2, 0, 13), game(2, 13, 0)};
    for (bool rule : {parties, points}) {
        EXPECT_TRUE(resultsComplete(rankingTotals(twoGamesEach, rule), 2));
        EXPECT_FALSE(resultsComplete(rankingTotals(twoGamesEach, rule), 3));
    }
    // Under the points rule an entry with few points still has all its games.
    EXPECT_TRUE(resultsComplete(rankingTotals({game(1, 5, 13), game(1, 6, 13)}, points), 2));
    EXPECT_FALSE(resultsComplete(rankingTotals({game(1, 13, 5), game(1, std::nullopt, std::nullopt)}, parties), 2));
    EXPECT_TRUE(resultsComplete({}, 4));
}

}  // namespace
}  // namespace qv::results
