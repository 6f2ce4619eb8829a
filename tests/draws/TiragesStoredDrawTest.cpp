// "Mon tirage" through the draw button on a real database copy: the import offered when a
// round is missing, the refusals that change nothing, and the stored rounds written.

#include "DrawWindowTest.h"
#include "StoredDrawText.h"
#include "draws/DoublonsFile.h"
#include "draws/DrawMessages.h"
#include "draws/StoredDrawMessages.h"
#include "draws/StoredDrawTables.h"
#include "draws/TabParties.h"
#include "draws/Tirages.h"
#include "platform/ui/Forms.h"
#include "support/FileContents.h"

#include <QFile>

namespace qv::draws {
namespace {

using db::Sql;
using ui::testing::click;
using namespace ui;

// 12 doublette players over 4 rounds: three games a round, no byes row.
std::vector<std::string> storedLines()
{
    std::vector<std::string> lines;
    const std::string text = test::storedDrawText(12, 2, 4);
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t end = text.find("\r\n", at);
        lines.push_back(text.substr(at, end - at));
        at = end + 2;
    }
    return lines;
}

// Parses a row into integers at each ';', so "8;1;1;2;3;4;0;0;1" gives nine values. The insert
// further down reads them as njoueurs, notour, J1 to J6 and t, so index 1 is the round, 2 is J1
// and 8 is t.
std::vector<int> fieldsOf(const std::string& line)
{
    std::vector<int> fields;
    for (std::size_t at = 0; at <= line.size();) {
        const std::size_t end = std::min(line.find(';', at), line.size());
        fields.push_back(std::stoi(line.substr(at, end - at)));
        at = end + 1;
    }
    return fields;
}

// Joins the values with ';' and no trailing separator, so lineOf(fieldsOf(line)) rebuilds a row
// written that way.
std::string lineOf(const std::vector<int>& fields)
{
    std::string line;
    for (const int field : fields) {
        if (!line.empty())
            line += ';';
        line += std::to_string(field);
    }
    return line;
}

// Ends every line with "\r\n", the last one included. An empty list gives an empty text.
std::string textOf(const std::vector<std::string>& lines)
{
    std::string text;
    for (const std::string& line : lines)
        text += line + "\r\n";
    return text;
}

class TiragesStoredDrawTest : public DrawWindowTest {
protected:
    // Creates a tournament that takes its draw from stored rows (tirageperso). It is doublettes
    // over 4 rounds unless told otherwise.
    std::int32_t storedTournament(int entries, std::int16_t nbparties = 4, const char* type = "1 - Doublette")
    {
        test::TournamentSettings settings;
        settings.tirage = common::tirageperso;
        settings.type = QString::fromUtf8(type);
        settings.nbparties = nbparties;
        const auto concours = test::addTournament(bdd(), settings);
        test::addEntries(bdd(), concours, entries);
        return concours;
    }

    // Writes melee_2.csv into the test folder, the file name the messages below report.
    void placeFile(const std::string& text)
    {
        test::writeFile(folder.file(QStringLiteral("melee_2.csv")), QByteArray::fromStdString(text));
    }

    // Counts the melee2 rows of every tournament, not just one.
    int storedRows() { return bdd().OpenSnapshot(Sql("select count(*) as n from melee2"))["n"].toInt(); }

    QString doublonsPath() const { return folder.file(QString::fromUtf8(doublonsFileName)); }

    // A draw of the tournament from its stored rows, which are then emptied: a new draw finds
    // no round.
    void drawnFromStoredRows(Tirages& w)
    {
        placeFile(test::storedDrawText(12, 2, 4));
        // The import must succeed before the click, which then draws from the stored rows without
        // asking anything.
        ASSERT_EQ(majmelee(bdd(), 2, folder.file(QStringLiteral("melee_2.csv")), 12), 0);
        click(w.Command1);
        // Emptying melee2 and removing both files leaves the written rounds as the only trace of
        // the draw. The next click then finds no round and asks about an import.
        bdd().Execute(Sql("delete from melee2"));
        QFile::remove(folder.file(QStringLiteral("melee_2.csv")));
        QFile::remove(doublonsPath());
    }
};

TEST_F(TiragesStoredDrawTest, ImportsTheMissingRoundsWhenAskedThenDraws)
{
    const auto concours = storedTournament(12);
    placeFile(test::storedDrawText(12, 2, 4, 2));
    auto& w = shown(concours);

    // Answering No imports the file and draws. The cases of the next test show that Yes abandons.
    boxes.expectMsgBox(storedDrawQuestion(12, 4, 2), vbYesNo + vbInformation, programTitle(), vbNo);
    click(w.Command1);

    EXPECT_EQ(storedRows(), 12);
    // This gives 48 rows for 12 players over 4 rounds and 12 rows for three games over 4 rounds,
    // and the tournament is marked tiragetermine.
    EXPECT_EQ(test::drawRowCounts(bdd(), concours), (test::DrawRowCounts{48, 12, 0, 12, common::tiragetermine}));
    EXPECT_EQ(w.Text1.Text(), QStringLiteral("Tirage Terminé"));
    EXPECT_TRUE(w.Etiquettes.Visible());
    EXPECT_TRUE(QFile::exists(doublonsPath()));
    auto pitches = bdd().OpenSnapshot(Sql("select min(terrain) as low, max(terrain) as high from Evolution"));
    // The stored pitches reach Evolution as written, negative values included.
    EXPECT_EQ(pitches["low"].toInt(), -3) << "pitches written as stored";
    EXPECT_EQ(pitches["high"].toInt(), 2);

    // The rounds are there now: a new draw asks only before replacing this one.
    boxes.expectMsgBox(redrawQuestion(), vbYesNo + vbQuestion, QStringLiteral("Attention"), vbYes);
    click(w.Command1);
    EXPECT_EQ(test::drawRowCounts(bdd(), concours), (test::DrawRowCounts{48, 12, 0, 12, common::tiragetermine}));
}

TEST_F(TiragesStoredDrawTest, WithoutTheRoundsTheEarlierDrawStays)
{
    std::vector<std::string> withoutRound3 = storedLines();
    withoutRound3.erase(withoutRound3.begin() + 6, withoutRound3.begin() + 9);
    const std::vector<std::string> all = storedLines();
    const std::vector<std::string> round2Only(all.begin() + 3, all.begin() + 6);
    std::vector<std::string> emptyLine4 = storedLines();
    emptyLine4.insert(emptyLine4.begin() + 3, "");
    std::vector<std::string> badLine7 = storedLines();
    // The ninth field "x" is not a number.
    badLine7[6] = "12;2;1;2;3;4;0;0;x";
    std::vector<std::string> pitch32768OnLine2 = storedLines();
    std::vector<int> line2 = fieldsOf(pitch32768OnLine2[1]);
    // Index 8 is t. 32768 is one more than the largest std::int16_t, and the refusal reports it as
    // the text "32768".
    line2[8] = 32768;
    pitch32768OnLine2[1] = lineOf(line2);
    std::vector<std::string> player13OnLine5 = storedLines();
    std::vector<int> line5 = fieldsOf(player13OnLine5[4]);
    line5[5] = 13;  // J4, the last player of round 2's second game
    player13OnLine5[4] = lineOf(line5);
    std::vector<std::string> round0OnLine4 = storedLines();
    std::vector<int> line4 = fieldsOf(round0OnLine4[3]);
    // Index 1 is the round, set here to 0.
    line4[1] = 0;
    round0OnLine4[3] = lineOf(line4);
    std::vector<std::string> line1AgainOnLine3 = storedLines();
    line1AgainOnLine3[2] = line1AgainOnLine3[0];
    const int line1J1 = fieldsOf(line1AgainOnLine3[0])[2];
    const QString file = QStringLiteral("melee_2.csv");
    using Kind = StoredRoundFault::Kind;
    // Each case gives the answer to the stored-draw question, the lines placed, the message that
    // follows (empty: none) and the melee2 rows left after the click.
    const struct {
        const char* what;
        int answer;
        std::vector<std::string> file;  // empty: no file beside the program
        QString box;
        int imported;
    } cases[] = {
        {"the user abandons", vbYes, storedLines(), {}, 0},
        {"no file", vbNo, {}, noStoredDrawFile(12, 4, 2, file, folder.path()), 0},
        {"a file without round 3", vbNo, withoutRound3, storedDrawStillMissing(12, 4, 2, file, {1, 2, 4}, 3), 9},
        {"a file of round 2 only", vbNo, round2Only, storedDrawStillMissing(12, 4, 2, file, {2}, 1), 3},
        {"a file for 8 players", vbNo, {"8;1;1;2;3;4;0;0;1"}, storedDrawStillMissing(12, 4, 2, file, {}, 1), 0},
        {"an empty line 4", vbNo, emptyLine4,
         badStoredDrawFile(file, StoredFileRefusal::badLine(4, UnreadableLine::Empty), 12), 0},
        {"a bad line 7", vbNo, badLine7,
         badStoredDrawFile(file, StoredFileRefusal::badLine(7, UnreadableLine::NotARow), 12), 0},
        {"32768 on line 2", vbNo, pitch32768OnLine2,
         badStoredDrawFile(file, StoredFileRefusal::badLine(2, UnreadableLine::NumberOutOfRange, "32768"), 12), 0},
        {"a player 13 on line 5", vbNo, player13OnLine5,
         badStoredDrawFile(file, StoredFileRefusal::roundFault(5, Kind::CodeOutOfRange, 13, 2), 12), 0},
        {"a round 0 on line 4", vbNo, round0OnLine4,
         badStoredDrawFile(file, StoredFileRefusal::roundFault(4, Kind::RoundBelowOne, 0, 0), 12), 0},
        {"a player twice on line 3", vbNo, line1AgainOnLine3,
         badStoredDrawFile(file, StoredFileRefusal::roundFault(3, Kind::CodeTwice, line1J1, 1), 12), 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const auto concours = storedTournament(12);
        auto& w = shown(concours);
        // Each case starts from a tournament already drawn from stored rows. The dump taken next
        // therefore shows whether the click touched that draw.
        drawnFromStoredRows(w);
        const QString before = test::drawDump(bdd(), concours);
        if (!c.file.empty())
            placeFile(textOf(c.file));

        boxes.expectMsgBox(storedDrawQuestion(12, 4, 2), vbYesNo + vbInformation, programTitle(), c.answer);
        if (!c.box.isEmpty()) {
            // Messages about a bad file begin with "Le fichier" and come with an exclamation icon
            // under "Attention". The others are informational under the program title.
            const bool bad = c.box.startsWith(QStringLiteral("Le fichier"));
            boxes.expectMsgBox(c.box, vbOKOnly + (bad ? vbExclamation : vbInformation),
                               bad ? QStringLiteral("Attention") : programTitle());
        }
        click(w.Command1);

        EXPECT_EQ(test::drawDump(bdd(), concours), before);
        EXPECT_EQ(w.Text1.Text(), QStringLiteral("Tirage abandonné"));
        // Rows imported before a refusal stay in melee2, which gives 9 and 3 for the partial files
        // while the draw is still abandoned.
        EXPECT_EQ(storedRows(), c.imported);
        EXPECT_FALSE(QFile::exists(doublonsPath()));
        // melee2 is emptied and the window unloaded, so the next case loads everything anew.
        bdd().Execute(Sql("delete from melee2"));
        forms().Unload(QStringLiteral("Tirages"));
    }
}

TEST_F(TiragesStoredDrawTest, RoundsThatCannotBeDrawnAreRefusedBeforeTheQuestion)
{
    const auto concours = storedTournament(12);
    auto& w = shown(concours);
    drawnFromStoredRows(w);
    const QString before = test::drawDump(bdd(), concours);
    // Rows that an import of an earlier version let in: round 2's first game has J2 take J1's code.
    std::vector<std::string> lines = storedLines();
    std::vector<int> broken = fieldsOf(lines[3]);
    broken[3] = broken[2];
    lines[3] = lineOf(broken);
    // The rows go straight into melee2 and no file is read, so the broken round is met only when
    // the click checks the stored rounds.
    for (const std::string& line : lines) {
        const std::vector<int> fields = fieldsOf(line);
        bdd().Execute(Sql("insert into melee2 (njoueurs, notour, J1, J2, J3, J4, J5, J6, t) "
                          "values (?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                      db::Params(fields.begin(), fields.end()));
    }

    // The refusal names round 2 and is the only box: no stored-draw or redraw question comes
    // before it.
    boxes.expectMsgBox(refusalMessage(DrawVerdict::refused(Refusal::StoredRoundBroken, 2)), vbOKOnly + vbExclamation,
                       QStringLiteral("Attention"));
    click(w.Command1);
    EXPECT_EQ(test::drawDump(bdd(), concours), before);

    // Teams of four players have no stored draws.
    const auto fours = storedTournament(12, 4, "3 - Tête à tête");
    // Unloading lets shown() load the window again for the new tournament.
    forms().Unload(QStringLiteral("Tirages"));
    auto& other = shown(fours);
    boxes.expectMsgBox(refusalMessage(DrawVerdict::refused(Refusal::BadTeamSize)), vbOKOnly + vbExclamation,
                       QStringLiteral("Attention"));
    click(other.Command1);
    // No row is written, and the tournament stays at aucuntirage.
    EXPECT_EQ(test::drawRowCounts(bdd(), fours), (test::DrawRowCounts{0, 0, 0, 0, common::aucuntirage}));
}

// Fourteen doublette players: the team of 6 and 14 has a bye game, stored with a second team of
// zeros. It is written without any player 0 and shown against the bye word.
TEST_F(TiragesStoredDrawTest, AByeGameIsWrittenAndShown)
{
    const auto concours = storedTournament(14, 1);
    // The fourth row holds team 6 (J1 6, J2 14), with zeros where the other team's players would
    // be.
    placeFile("14;1;1;7;4;10;0;0;1\r\n14;1;2;8;5;11;0;0;2\r\n14;1;3;9;12;13;0;0;3\r\n14;1;6;14;0;0;0;0;4\r\n");
    auto& w = shown(concours);
    boxes.expectMsgBox(storedDrawQuestion(14, 1, 2), vbYesNo + vbInformation, programTitle(), vbNo);
    click(w.Command1);

    // This gives 14 rows for the 14 players of the single round and 4 games, the bye game among
    // them.
    EXPECT_EQ(test::drawRowCounts(bdd(), concours), (test::DrawRowCounts{14, 4, 0, 14, common::tiragetermine}));
    auto bye = bdd().OpenSnapshot(Sql("select equipe_1 from scores where equipe_2=0 and concours=") << concours);
    ASSERT_FALSE(bye.EOF());
    EXPECT_EQ(bye["equipe_1"].toInt(), 6);
    auto zeros = bdd().OpenSnapshot(
        Sql("select count(*) as n from Evolution where (joueur=0 or equipe=0) and concours=") << concours);
    EXPECT_EQ(zeros["n"].toInt(), 0);

    click(w.hit);
    const QStringList lines = forms().get<TabParties>().lines();
    // The table prints team 6's header padded to 30 columns, followed by "  Exempt".
    EXPECT_TRUE(lines.contains(QStringLiteral("  Equipe 6").leftJustified(30) + QStringLiteral("  Exempt")))
        << lines.join(u'\n').toStdString();
    for (const QString& line : lines)
        EXPECT_FALSE(line.contains(QStringLiteral("Equipe 0")));
}

}  // namespace
}  // namespace qv::draws
