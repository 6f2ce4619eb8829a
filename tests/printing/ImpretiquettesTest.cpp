/*
 * Tests impretiquettes, which prints entry labels into the job recorded by PrintoutTest, in
 * millimetres. SetUp adds the fixture's entries for tournaments 1 and 2. entryTexts keeps the 20
 * pt texts, which are the entry numbers, so the tests can check label order page by page. The
 * tests cover slot placement on an A4 sheet, cutting long texts at the label's edge, a range that
 * prints nothing, and formed teams that get one label per member and spill onto a second sheet.
 */
#include "printing/impretiquettes.h"
#include "EntriesFixture.h"
#include "PrintoutFixture.h"

#include "platform/print/ScaleUnit.h"

namespace qv::printing {
namespace {

using print::RecordedText;
using print::ScaleUnit;

class Impretiquettes : public PrintoutTest {
protected:
    void SetUp() override
    {
        // The base setup runs first, then tournament 1 entries are written into common::bdd().
        PrintoutTest::SetUp();
        entriesfixture::addTournamentOneEntries(common::bdd());
    }

    // The entry lines printed, page by page: the 20 pt texts.
    QStringList entryTexts(int page = 0) const
    {
        QStringList texts;
        // Page 0 means every page.
        for (const RecordedText& text : job().texts)
            if (text.font.size == 20 && (page == 0 || text.page == page))
                texts << text.text;
        return texts;
    }
};

TEST_F(Impretiquettes, EveryEntryGetsALabelInEntryOrderLaidOutInItsSlot)
{
    // 7 and 2 lay the A4 sheet out as 7 rows of 2 labels, each 105 mm wide and about 42 mm high.
    // The range 0, 0 sets no limit.
    impretiquettes(7, 2, 0, 0);
    ASSERT_EQ(printouts.count(), 1);
    EXPECT_EQ(job().reportName, QStringLiteral("Etiquettes"));
    EXPECT_TRUE(job().ended);
    EXPECT_EQ(job().pages, 1);
    // Entry 7, whose player is missing, gets no label. Entry 1005 prints as "005", shooters carry
    // "* ", and tournament 2's AUTRE is not printed.
    EXPECT_EQ(entryTexts(), (QStringList{"001", "* 002", "* 003", "005"}));
    EXPECT_FALSE(job().find(QStringLiteral("AUTRE ")).has_value());

    // A4 without margins: 210 x 297 mm, so labels of 105 x 42 mm and a ninth of 4 mm
    const double line12 = print::fromTwips(lineHeight(12), ScaleUnit::Millimetres);
    // These are the first five texts: the place and organiser lines, then label 1's number, name
    // and footer, all measured from the label's top-left corner.
    const std::vector<RecordedText> first{job().texts.begin(), job().texts.begin() + 5};
    const struct {
        QString text;
        double x;
        double y;
        print::PrinterFont font;
    } expected[] = {
        {QStringLiteral("15/06/2026  Pézenas"), 5, 6, {QStringLiteral("Times New Roman"), 12, false, false}},
        {QStringLiteral("ORGANISATION : Boule d'Or"),
         5,
         6 + line12,
         {QStringLiteral("Times New Roman"), 12, false, true}},
        {QStringLiteral("001"), 5 + 35, 4 + 16, {QStringLiteral("Times New Roman"), 20, true, false}},
        {QStringLiteral("DUPONT "), 5 + 17, 4 + 24, {QStringLiteral("Times New Roman"), 14, false, false}},
        {testFooter, 5, 4 + 32, {QStringLiteral("Times New Roman"), 10, false, false}},
    };
    for (std::size_t i = 0; i < first.size(); ++i) {
        EXPECT_EQ(first[i].text, expected[i].text);
        EXPECT_EQ(first[i].unit, ScaleUnit::Millimetres);
        EXPECT_DOUBLE_EQ(first[i].x, expected[i].x) << i;
        EXPECT_DOUBLE_EQ(first[i].y, expected[i].y) << i;
        EXPECT_EQ(first[i].font, expected[i].font) << i;
    }

    // the anonymous player's name line is blank (its 50 blanks cut at the label's edge);
    // slot 4 is column 2 of row 2
    std::vector<RecordedText> names;
    // The blank 14 pt line belongs to entry 2, the second slot, in column 2 of row 1. That puts it
    // at x 105 + 5 + 17.
    for (const RecordedText& text : job().texts)
        if (text.font.size == 14 && text.text.trimmed().isEmpty())
            names.push_back(text);
    ASSERT_EQ(names.size(), 1u);
    EXPECT_DOUBLE_EQ(names[0].x, 110 + 17);
    EXPECT_TRUE(job().find(QStringLiteral("MARTIN Paul")).has_value());
    const RecordedText fourth = job().find(QStringLiteral("005")).value();
    // Slot 4 shifts slot 1's offsets by one label across and one down: 105 + 5 = 110 and 42 + 4 =
    // 46.
    EXPECT_DOUBLE_EQ(fourth.x, 110 + 35);
    EXPECT_DOUBLE_EQ(fourth.y, 46 + 16);
}

TEST_F(Impretiquettes, LongTextsAreCutAtTheirLabelsEdge)
{
    common::currentTournament().lieu = QStringLiteral("Saint-Médard-en-Jalles, boulodrome du Grand Parc");
    common::currentTournament().organisateur = QStringLiteral("Amicale Bouliste de Saint-Médard-en-Jalles");
    impretiquettes(7, 2, 0, 0);
    ASSERT_FALSE(job().texts.empty());
    // A4 without margins: two labels of 105 mm across; texts stop 2 mm before the edge.
    for (const RecordedText& text : job().texts) {
        // A text that starts left of 105 mm belongs to a first-column label.
        const double edge = text.x < 105 ? 105 : 210;
        EXPECT_LE(text.right(), edge - 2) << text.text.toStdString() << " at " << text.x;
    }
    const auto place = job().texts.front().text;
    EXPECT_TRUE(place.startsWith(QStringLiteral("15/06/2026  Saint-Médard"))) << place.toStdString();
    // The long place is shortened, so the line is shorter than the date followed by the whole
    // place.
    EXPECT_LT(place.size(), QStringLiteral("15/06/2026  ").size() + common::currentTournament().lieu.size());
}

TEST_F(Impretiquettes, ARangeWithoutEntriesStartsNoPrintout)
{
    // Tournament 1 has no entry 4, so the range 4 to 4 returns Kind::Nothing without opening a
    // printout. The range 2 to 3 then selects only entries 2 and 3.
    const print::PrintOutcome outcome = impretiquettes(7, 2, 4, 4);
    EXPECT_EQ(printouts.count(), 0);
    EXPECT_EQ(outcome.kind, print::PrintOutcome::Kind::Nothing);
    impretiquettes(7, 2, 2, 3);
    EXPECT_EQ(entryTexts(), (QStringList{"* 002", "* 003"}));
}

TEST_F(Impretiquettes, FormedTeamsGetALabelAMemberAndTheFifteenthLabelOpensASecondSheet)
{
    common::TournamentContext& tournament = common::currentTournament();
    // Tournament 3 uses formed teams of three ("2 - Triplette"). Its 5 teams give 15 member
    // labels, but a sheet of 7 by 2 holds 14, so label 15 opens page 2 at slot 1.
    tournament.numconcours = 3;
    tournament.tirage = common::tirageequipes;
    tournament.typeconcours = QStringLiteral("2 - Triplette");
    for (int team = 1; team <= 5; ++team) {
        const std::int32_t codeJ = test::addPlayer(common::bdd(), {.nom = QStringLiteral("EQUIPE %1").arg(team)});
        test::addEntry(common::bdd(), {3, team, codeJ, team == 5});
    }
    impretiquettes(7, 2, 0, 0);

    EXPECT_EQ(job().pages, 2);
    const QStringList page1 = entryTexts(1);
    ASSERT_EQ(page1.size(), 14);
    EXPECT_EQ(page1.mid(0, 3), (QStringList{"001 - 1", "001 - 2", "001 - 3"}));
    EXPECT_EQ(page1.last(), QStringLiteral("* 005 - 2"));
    EXPECT_EQ(entryTexts(2), QStringList{QStringLiteral("* 005 - 3")});
    // Each member's label repeats the team's name, so team 5 shows up 3 times.
    EXPECT_EQ(job().findAll(QStringLiteral("EQUIPE 5 ")).size(), 3u);
    const RecordedText fifteenth = job().find(QStringLiteral("* 005 - 3")).value();
    EXPECT_DOUBLE_EQ(fifteenth.x, 5 + 35);  // slot 1 of the new sheet
    EXPECT_DOUBLE_EQ(fifteenth.y, 4 + 16);
}

}  // namespace
}  // namespace qv::printing
