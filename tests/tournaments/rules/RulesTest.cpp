/*
 * Exercises the pure tournament and entry rules with googletest: each test feeds fixed inputs to
 * one or two free functions and compares the results. The save-refusal test walks the shared case
 * table with a fixed today and a predicate for installed disciplines. On failure it prints the
 * four box texts, so the failing row can be found. No test shares state with another.
 */
#include "tournaments/rules/EntryRules.h"
#include "tournaments/rules/SaveRefusalCases.h"
#include "tournaments/rules/TournamentRules.h"

#include "support/QStringPrinter.h"

#include <gtest/gtest.h>

using namespace qv::tournaments;

TEST(TournamentRules, DisciplineCodeIsTheTextBeforeTheFirstSpacedDash)
{
    EXPECT_EQ(disciplineCode("1 - Doublette"), "1");
    // Only the first spaced dash counts, so "12 - A - B" yields "12". A dash without spaces, as in
    // "1-Doublette", yields no code.
    EXPECT_EQ(disciplineCode("12 - A - B"), "12");
    EXPECT_EQ(disciplineCode(" - Doublette"), "");
    EXPECT_EQ(disciplineCode("1-Doublette"), "");
    EXPECT_EQ(disciplineCode(""), "");
}

TEST(TournamentRules, OnlyANumericCodeOfValueThreeAdmitsFormedTeamsOnly)
{
    EXPECT_TRUE(admitsFormedTeamsOnly("3"));
    // A leading blank and a decimal form still read as the number three. A trailing letter, as in
    // "3x", makes the code non-numeric.
    EXPECT_TRUE(admitsFormedTeamsOnly(" 3.0"));
    EXPECT_FALSE(admitsFormedTeamsOnly("3x"));
    EXPECT_FALSE(admitsFormedTeamsOnly("2"));
    EXPECT_FALSE(admitsFormedTeamsOnly("abc"));
}

TEST(TournamentRules, SaveRefusalsComeInCheckOrder)
{
    // Codes 1, 2 and 3 count as installed, so "9 - X" in the table reaches UnknownDiscipline.
    const auto installed = [](const QString& code) { return code == "1" || code == "2" || code == "3"; };
    for (const auto& c : saveRefusalCases)
        EXPECT_EQ(firstSaveRefusal(c.boxes, saveRefusalToday(), installed), c.expected)
            << c.boxes.date.toStdString() << " / " << c.boxes.games.toStdString() << " / "
            << c.boxes.discipline.toStdString() << " / " << c.boxes.pitches.toStdString();
}

TEST(TournamentRules, ListColumnJoinsGamesAndFormatWord)
{
    EXPECT_EQ(gamesAndFormat(4, 0), "4x Equipes");
    EXPECT_EQ(gamesAndFormat(4, 1), "4x Mêlée");
    EXPECT_EQ(gamesAndFormat(5, 2), "5x Super");
    // A format number outside 0 to 2 gives an empty column, not a bare "5x".
    EXPECT_EQ(gamesAndFormat(5, 3), "");
}

TEST(TournamentRules, ApostrophesBecomeGraveAccents)
{
    EXPECT_EQ(withGraveAccents("L'Isle-d'Abeau"), "L`Isle-d`Abeau");
}

TEST(EntryRules, FormatLineShortensTheLabelAfterTheFormatWord)
{
    // After the format word, the label keeps the first four characters following " - ":
    // "Doublette" becomes "Doub" and "Tête à tête" becomes "Tête". Format 3 keeps the whole label
    // with no format word, as in "6xDoublette".
    EXPECT_EQ(formatLine("1 - Doublette", 1, 4), "4xMélée Doub");
    EXPECT_EQ(formatLine("2 - Triplette", 2, 3), "3xSuper mélée Trip");
    EXPECT_EQ(formatLine("3 - Tête à tête", 0, 5), "5xEquipe Tête");
    EXPECT_EQ(formatLine("1 - Doublette", 3, 6), "6xDoublette");
    // No dash: the label loses its first character.
    EXPECT_EQ(formatLine("Doublette", 1, 4), "4xMélée oubl");
}

TEST(EntryRules, EachRunOfControlCharactersBecomesOneBlank)
{
    // Runs of CR, LF, tab, ESC, DEL, the C1 character U+0085 and the Unicode line and paragraph
    // separators each collapse to a single blank, also at the start or end of the text. Blanks the
    // user typed are left as they are.
    const struct {
        QString pasted, kept;
    } cases[] = {
        {QStringLiteral("Dupont\r\nJean"), QStringLiteral("Dupont Jean")},
        {QStringLiteral("Dupont\tJean\t123"), QStringLiteral("Dupont Jean 123")},
        {QStringLiteral("Dupont\n"), QStringLiteral("Dupont ")},
        {QStringLiteral("\x1b\x7f\u0085Dupont"), QStringLiteral(" Dupont")},
        {QStringLiteral("Dupont\u2028Jean\u2029"), QStringLiteral("Dupont Jean ")},
        {QStringLiteral("Dupont  Jean"), QStringLiteral("Dupont  Jean")},  // typed blanks stay
        {QStringLiteral("Élodie d'Aubert"), QStringLiteral("Élodie d'Aubert")},
    };
    for (const auto& c : cases)
        EXPECT_EQ(withoutControlCharacters(c.pasted), c.kept) << qPrintable(c.pasted);
}

TEST(EntryRules, EntryNumberRangeAndProposal)
{
    // With a last number of 12, only 1 to 13 are accepted. With no last number, any number from 1
    // up passes, but 0.5 is still refused.
    EXPECT_TRUE(entryNumberOutOfRange(0, 12));
    EXPECT_TRUE(entryNumberOutOfRange(14, 12));
    EXPECT_FALSE(entryNumberOutOfRange(13, 12));
    EXPECT_FALSE(entryNumberOutOfRange(1, 12));
    EXPECT_FALSE(entryNumberOutOfRange(500, std::nullopt));
    EXPECT_TRUE(entryNumberOutOfRange(0.5, std::nullopt));
    // The proposal is the last number plus one, or 1 when there is none yet.
    EXPECT_EQ(proposedEntryNumber(12), 13);
    EXPECT_EQ(proposedEntryNumber(std::nullopt), 1);
}
