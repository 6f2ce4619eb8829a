#include "tournaments/rules/EntryRules.h"
#include "tournaments/rules/TournamentRules.h"

#include "support/QStringPrinter.h"

#include <gtest/gtest.h>

using namespace qv::tournaments;

TEST(TournamentRules, DisciplineCodeIsTheTextBeforeTheFirstSpacedDash)
{
    EXPECT_EQ(disciplineCode("1 - Doublette"), "1");
    EXPECT_EQ(disciplineCode("12 - A - B"), "12");
    EXPECT_EQ(disciplineCode(" - Doublette"), "");
    EXPECT_EQ(disciplineCode("1-Doublette"), "");
    EXPECT_EQ(disciplineCode(""), "");
}

TEST(TournamentRules, OnlyANumericCodeOfValueThreeAdmitsFormedTeamsOnly)
{
    EXPECT_TRUE(admitsFormedTeamsOnly("3"));
    EXPECT_TRUE(admitsFormedTeamsOnly(" 3.0"));
    EXPECT_FALSE(admitsFormedTeamsOnly("3x"));
    EXPECT_FALSE(admitsFormedTeamsOnly("2"));
    EXPECT_FALSE(admitsFormedTeamsOnly("abc"));
}

TEST(TournamentRules, SaveRefusalsComeInCheckOrder)
{
    const QDate today(2030, 6, 15);
    const auto known = [](const QString& code) { return code == "1"; };
    const struct {
        TournamentBoxes boxes;
        SaveRefusal expected;
    } cases[] = {
        {{"", "", ""}, SaveRefusal::UnreadableDate},
        {{"31/02/2030", "3", "1 - D"}, SaveRefusal::UnreadableDate},
        {{"15/06/2030", "", "1 - D"}, SaveRefusal::NoGames},
        {{"15/06/2030", "0", "1 - D"}, SaveRefusal::NoGames},
        {{"15/06/2030", "abc", "1 - D"}, SaveRefusal::NoGames},
        {{"15/06/2030", "-2", "1 - D"}, SaveRefusal::NoGames},
        {{"15/06/2030", "70000", "1 - D"}, SaveRefusal::GamesOutOfRange},
        {{"15/06/2030", "-70000", "1 - D"}, SaveRefusal::GamesOutOfRange},
        {{"14/06/2030", "70000", "1 - D"}, SaveRefusal::GamesOutOfRange},
        {{"14/06/2030", "3", "1 - D"}, SaveRefusal::DateBeforeToday},
        {{"14/06/2030", "0", ""}, SaveRefusal::NoGames},
        {{"15/06/2030", "3x", ""}, SaveRefusal::NoDisciplineCode},
        {{"15/06/2030", "3", "9 - X"}, SaveRefusal::UnknownDiscipline},
        {{"15/06/2030", "3", "9 - X", "-5"}, SaveRefusal::UnknownDiscipline},
        {{"15/06/2030", "3", "1 - D", "-5"}, SaveRefusal::PitchesOutOfRange},
        {{"15/06/2030", "3", "1 - D", "32768"}, SaveRefusal::PitchesOutOfRange},
        {{"15/06/2030", "3", "1 - D", "32767"}, SaveRefusal::None},
        {{"15/06/2030", "3", "1 - D", "neuf"}, SaveRefusal::None},
        {{"15/06/2030", "3x", "1 - D"}, SaveRefusal::None},
        {{"01/01/2031", "1", "1 - D"}, SaveRefusal::None},
    };
    for (const auto& c : cases)
        EXPECT_EQ(firstSaveRefusal(c.boxes, today, known), c.expected)
            << c.boxes.date.toStdString() << " / " << c.boxes.games.toStdString();
}

TEST(TournamentRules, ListColumnJoinsGamesAndFormatWord)
{
    EXPECT_EQ(gamesAndFormat(4, 0), "4x Equipes");
    EXPECT_EQ(gamesAndFormat(4, 1), "4x Mêlée");
    EXPECT_EQ(gamesAndFormat(5, 2), "5x Super");
    EXPECT_EQ(gamesAndFormat(5, 3), "");
}

TEST(TournamentRules, ApostrophesBecomeGraveAccents)
{
    EXPECT_EQ(withGraveAccents("L'Isle-d'Abeau"), "L`Isle-d`Abeau");
}

TEST(EntryRules, FormatLineShortensTheLabelAfterTheFormatWord)
{
    EXPECT_EQ(formatLine("1 - Doublette", 1, 4), "4xMélée Doub");
    EXPECT_EQ(formatLine("2 - Triplette", 2, 3), "3xSuper mélée Trip");
    EXPECT_EQ(formatLine("3 - Tête à tête", 0, 5), "5xEquipe Tête");
    EXPECT_EQ(formatLine("1 - Doublette", 3, 6), "6xDoublette");
    // No dash: the label loses its first character.
    EXPECT_EQ(formatLine("Doublette", 1, 4), "4xMélée oubl");
}

TEST(EntryRules, EntryNumberRangeAndProposal)
{
    EXPECT_TRUE(entryNumberOutOfRange(0, 12));
    EXPECT_TRUE(entryNumberOutOfRange(14, 12));
    EXPECT_FALSE(entryNumberOutOfRange(13, 12));
    EXPECT_FALSE(entryNumberOutOfRange(1, 12));
    EXPECT_FALSE(entryNumberOutOfRange(500, std::nullopt));
    EXPECT_TRUE(entryNumberOutOfRange(0.5, std::nullopt));
    EXPECT_EQ(proposedEntryNumber(12), 13);
    EXPECT_EQ(proposedEntryNumber(std::nullopt), 1);
}
