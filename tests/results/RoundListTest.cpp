// The round box's list and default round, the count line and the fixed texts of the lists.

#include "results/RoundList.h"
#include "common/Messages.h"
#include "results/ResultTexts.h"
#include "support/windows/ConnectedWindowTest.h"

#include <gtest/gtest.h>
#include <map>

namespace qv::results {
namespace {

TEST(RoundList, ShowsTheLowestRoundThatMissesAResult)
{
    // highest is the highest round drawn, missing counts the results absent in each round, and
    // shown is the round text expected in the box, empty for none.
    struct Case {
        const char* what;
        std::int16_t highest;
        std::map<std::int16_t, int> missing;
        QString shown;
    };
    for (const Case& c :
         std::initializer_list<Case>{{"rounds 1 and 2 complete", 3, {{3, 2}}, QStringLiteral("003")},
                                     {"the lowest of several", 4, {{2, 1}, {4, 3}}, QStringLiteral("002")},
                                     {"every result recorded", 3, {}, QString()},
                                     {"a missing result beyond the highest round", 2, {{3, 1}}, QString()},
                                     {"no round drawn", 0, {{1, 1}}, QString()}}) {
        SCOPED_TRACE(c.what);
        // The counter answers 0 for any round not in the map.
        const RoundList list = roundList(c.highest, [&](std::int16_t tour) {
            const auto found = c.missing.find(tour);
            return found == c.missing.end() ? 0 : found->second;
        });
        EXPECT_EQ(list.shown, c.shown);
        // There is one item per round drawn, whatever is missing; a missing count above highest is
        // ignored, and highest 0 gives no items.
        EXPECT_EQ(list.items.size(), c.highest);
    }
    // Rounds are written on three digits, so round 1 is 001.
    EXPECT_EQ(roundList(3, [](std::int16_t) { return 0; }).items,
              (QStringList{QStringLiteral("001"), QStringLiteral("002"), QStringLiteral("003")}));
}

class ResultTexts : public test::ConnectedWindowTest {};  // the French texts loaded

TEST_F(ResultTexts, CountLineHeadingsAndScoreWords)
{
    // Checks that a message is loaded, so the equalities below cannot pass on empty texts.
    ASSERT_FALSE(common::mes(43).isEmpty());
    EXPECT_EQ(countLine(0), QStringLiteral(" ") + common::mes(109) + QStringLiteral(" 0 ") + common::mes(108));
    EXPECT_EQ(countLine(1), QStringLiteral(" ") + common::mes(109) + QStringLiteral(" 1 ") + common::mes(108));
    // A count of 2 ends with message 4, where counts 0 and 1 end with message 108.
    EXPECT_EQ(countLine(2), QStringLiteral(" ") + common::mes(109) + QStringLiteral(" 2 ") + common::mes(4));
    // A Tête à tête draw names players and the other team kinds name teams; teamHeading pads its
    // label to a fixed width.
    EXPECT_EQ(teamsHeader(QStringLiteral("3 - Tête à tête")), QStringLiteral("Joueur 1     -    Joueur 2"));
    EXPECT_EQ(teamsHeader(QStringLiteral("1 - Doublette")), QStringLiteral("Equipe 1     -    Equipe 2"));
    EXPECT_EQ(teamHeading(QStringLiteral("2 - Triplette"), 2), QStringLiteral("Equipe 2       "));
    EXPECT_EQ(teamHeading(QStringLiteral("3 - Tête à tête"), 1), QStringLiteral("Joueur 1       "));
    EXPECT_EQ(scoreText(13), QStringLiteral("13"));
    EXPECT_EQ(scoreText(0), QStringLiteral("0"));
    // Result codes -1, -2 and -3 are shown as messages 43, 44 and 45.
    for (const int code : {1, 2, 3})
        EXPECT_EQ(scoreText(static_cast<std::int16_t>(-code)), common::mes(42 + code));
}

}  // namespace
}  // namespace qv::results
