/*
 * Tests labelTexts, which gives the label strings for one entry under a draw style, and labelName,
 * which gives a label's name line.
 */
#include "printing/LabelTexts.h"

#include "common/TournamentCodes.h"

#include <gtest/gtest.h>

namespace qv::printing {
namespace {

using common::tirageequipes;
using common::tiragemelee;
using common::tiragesuper;

TEST(LabelTexts, OneLabelAnEntryInTheDrawnStylesAndOneAMemberForFormedTeams)
{
    // Numbers print as three digits, so 1005 gives "005", and a shooter gets "* " in front. With
    // tirageequipes each member gets a label suffixed " - n": 2 for "1 - Doublette" and 3 for "2 -
    // Triplette". "3 - Tête à tête" gets a single label with no suffix.
    const LabelEntry shooter7{7, true, QStringLiteral("MARTIN"), QString()};
    const LabelEntry pointer12{12, false, QStringLiteral("ROUX"), QString()};
    const struct {
        LabelEntry entry;
        std::int16_t tirage;
        const char* discipline;
        QStringList texts;
    } cases[] = {
        {pointer12, tiragemelee, "1 - Doublette", {"012"}},
        {shooter7, tiragesuper, "2 - Triplette", {"* 007"}},
        {pointer12, tirageequipes, "1 - Doublette", {"012 - 1", "012 - 2"}},
        {shooter7, tirageequipes, "2 - Triplette", {"* 007 - 1", "* 007 - 2", "* 007 - 3"}},
        {pointer12, tirageequipes, "3 - Tête à tête", {"012"}},  // one-player teams: one label
        {LabelEntry{1005, false, QStringLiteral("X"), QString()}, tiragemelee, "1 - Doublette", {"005"}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(labelTexts(c.entry, c.tirage, QString::fromUtf8(c.discipline)), c.texts) << c.discipline;
}

TEST(LabelTexts, TheNameLineIsBlankForAnAnonymousPlayerAndCutTo50Characters)
{
    // A name of "0005" with no first name yields 50 blanks, while "0" is kept and joined to the
    // empty first name by a space.
    EXPECT_EQ(labelName({5, false, QStringLiteral("0005"), QString()}), QString(50, QLatin1Char(' ')));
    EXPECT_EQ(labelName({5, false, QStringLiteral("0"), QString()}), QStringLiteral("0 "));
    EXPECT_EQ(labelName({5, false, QStringLiteral("DUPONT"), QStringLiteral("Jean")}), QStringLiteral("DUPONT Jean"));
    // Name, space and first name are joined and cut to 50 characters: 30 + 1 + 19.
    const QString longName(30, QLatin1Char('N'));
    const QString longFirst(30, QLatin1Char('p'));
    EXPECT_EQ(labelName({5, false, longName, longFirst}),
              longName + QStringLiteral(" ") + QString(19, QLatin1Char('p')));
}

}  // namespace
}  // namespace qv::printing
