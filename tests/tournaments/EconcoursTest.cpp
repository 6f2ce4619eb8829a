/*
 * Tests the tournament window Econcours on a real database: creating a tournament, loading one by
 * its number, rewriting it, refusing bad boxes in a fixed order, and dropping a started draw only
 * when the user confirms. Each test shows the window, fills its boxes, presses OK by a click or by
 * calling ok_Click, then checks the Concours row, the current tournament context, the focused
 * control and the message boxes. Every expected box is declared through boxes before the action
 * that shows it, and boxes.verify() afterwards checks that each one appeared.
 */
#include "TournamentTest.h"

#include "tournaments/Econcours.h"
#include "tournaments/rules/SaveRefusalCases.h"

#include "common/Messages.h"
#include "common/TournamentContext.h"
#include "common/helpers/ZeroPadding.h"
#include "platform/ui/Constants.h"
#include "platform/ui/Dialogs.h"

using namespace qv;
using namespace qv::tournaments;
using namespace qv::ui;
using namespace qv::ui::testing;
using common::mes;

namespace {

class EconcoursTest : public TournamentTest {
protected:
    // The boxes of a valid mêlée tournament of doublettes.
    static void fill(Econcours& w, const QString& date = QStringLiteral("20/06/2030"))
    {
        w.Text2.Text(date);
        w.Text3.Text(QStringLiteral("L'Isle"));
        w.Text4.Text(QStringLiteral("Club d'ici"));
        w.Combo1.Text(QStringLiteral("1 - Doublette"));
        w.parties.Text(QStringLiteral("4"));
        w.terrains.Text(QStringLiteral("6"));
        w.Style(1).Value(true);
    }

    static void chooseNumber(Econcours& w, const QString& number)
    {
        focus(w.référence);
        w.référence.Text(number);
        key(w.référence, Qt::Key_Return);
    }

    int tournaments() { return count("select count(*) from Concours"); }
    Control* focused() { return forms().ActiveControl(); }

    QString startedDrawQuestion(std::int32_t n)
    {
        return QStringLiteral("Un tirage a été commencé pour le concours ") + common::cadrezero(n, 6)
               + QStringLiteral("\r\nVoulez-vous le supprimer?");
    }
};

TEST_F(EconcoursTest, FirstTournamentIsAnnouncedWithTheNumberTheDatabaseGave)
{
    // The highest number was used once already: the database gives 2, whatever the proposal.
    bdd().Execute(db::Sql("delete from Concours where concours=") << addTournament());
    auto& w = showWindow<Econcours>();
    EXPECT_FALSE(w.référence.Visible());
    EXPECT_FALSE(w.Label4.Visible());

    fill(w);
    // Only the first tournament is announced, with message 95 followed by the number the database
    // gave.
    boxes.expectMsgBox(mes(95) + QStringLiteral("000002"), vbOKOnly, programTitle());
    click(w.ok);

    EXPECT_TRUE(w.référence.Visible());
    EXPECT_TRUE(w.Label4.Visible());
    // The list now holds the stored number, and the box proposes the next one, 000003.
    EXPECT_EQ(w.référence.ListCount(), 1);
    EXPECT_EQ(w.référence.List(0), "000002");
    EXPECT_EQ(w.référence.Text(), "000003");

    auto row = bdd().OpenSnapshot("select * from Concours where concours=2");
    ASSERT_FALSE(row.EOF());
    EXPECT_EQ(row["date"].toDate(), QDate(2030, 6, 20));
    // Apostrophes are stored as backquotes: "L'Isle" becomes "L`Isle".
    EXPECT_EQ(row["lieu"].toText(), "L`Isle");
    EXPECT_EQ(row["organisateur"].toText(), "Club d`ici");
    EXPECT_EQ(row["type"].toText(), "1 - Doublette");
    EXPECT_EQ(row["nbparties"].toInt(), 4);
    EXPECT_EQ(row["nbterrains"].toInt(), 6);
    EXPECT_EQ(row["resultats_13"].toInt(), 1);
    // fill leaves the extra round box as it was, and a blank form has it checked, so 1 is stored.
    EXPECT_EQ(row["tour_complementaire"].toInt(), 1);
    EXPECT_EQ(row["tirage"].toInt(), 1);
    EXPECT_EQ(row["avancement"].toInt(), 0);

    const auto& context = common::currentTournament();
    EXPECT_EQ(context.numconcours, 2);
    EXPECT_EQ(context.lieu, "L`Isle");
    // A doublette gives two players a team; the triplette loaded later gives three.
    EXPECT_EQ(context.nbparequipe, 2);

    // The form is blank again, "Melee" selected.
    EXPECT_EQ(w.Text2.Text(), "");
    EXPECT_EQ(w.Text3.Text(), "");
    EXPECT_EQ(w.Combo1.Text(), "");
    EXPECT_EQ(w.parties.Text(), "");
    EXPECT_TRUE(w.Style(1).Value());
}

TEST_F(EconcoursTest, NextTournamentIsStoredWithoutMessageAndProposedNumberFollows)
{
    addTournament();
    addTournament();
    auto& w = showWindow<Econcours>();
    EXPECT_EQ(w.référence.Text(), "000003");
    EXPECT_TRUE(w.Style(2).Value());  // each activation selects "Super Melee"
    fill(w);
    // Unchecking the 13-point box stores resultats_13 as 0 and points the context at the vespor
    // results window.
    w.treize.Value(vbUnchecked);
    click(w.ok);

    EXPECT_EQ(tournaments(), 3);
    EXPECT_EQ(count("select resultats_13 from Concours where concours=3"), 0);
    EXPECT_EQ(w.référence.List(2), "000003");
    EXPECT_EQ(w.référence.Text(), "000004");
    EXPECT_EQ(common::currentTournament().numconcours, 3);
    EXPECT_EQ(common::currentTournament().fresultats, common::ResultWindow::EResultats_vespor);
}

TEST_F(EconcoursTest, SaveRefusalsInCheckOrder)
{
    // The shared cases judge dates against saveRefusalToday(), so the test stops unless that is
    // today's date here.
    ASSERT_EQ(today(), saveRefusalToday());
    addTournament();
    const QString games = QStringLiteral("Vous devez indiquer le nombre de parties");
    const QString gamesRange = QStringLiteral("Le nombre de parties doit être compris entre 1 et 32767");
    const QString pitchesRange =
        QStringLiteral("Le nombre de terrains doit être compris entre 0 et 32767 (0 : terrains non numérotés)");
    auto& w = showWindow<Econcours>();
    // Starts at 1 for the tournament added above; each accepted case adds one.
    int stored = 1;
    for (const auto& c : saveRefusalCases) {
        SCOPED_TRACE((c.boxes.date + " / " + c.boxes.games + " / " + c.boxes.discipline + " / " + c.boxes.pitches)
                         .toStdString());
        fill(w, c.boxes.date);
        w.parties.Text(c.boxes.games);
        w.Combo1.Text(c.boxes.discipline);
        w.terrains.Text(c.boxes.pitches);
        // The control that must hold the focus after a refusal; an unreadable date is refused with
        // no message.
        const char* focus = "";
        switch (c.expected) {
        case SaveRefusal::None:
            ++stored;
            break;
        case SaveRefusal::UnreadableDate:
            focus = "Text2";  // silently
            break;
        case SaveRefusal::NoGames:
            boxes.expectMsgBox(games, vbOKOnly + vbExclamation, QStringLiteral("Erreur"));
            focus = "parties";
            break;
        case SaveRefusal::GamesOutOfRange:
            boxes.expectMsgBox(gamesRange, vbOKOnly + vbExclamation, QStringLiteral("Erreur"));
            focus = "parties";
            break;
        case SaveRefusal::DateBeforeToday:
            boxes.expectMsgBox(mes(53), vbOKOnly, programTitle());
            focus = "Text2";
            break;
        case SaveRefusal::NoDisciplineCode:
        // A discipline with no code and one whose code is unknown get the same message 52.
        case SaveRefusal::UnknownDiscipline:
            boxes.expectMsgBox(mes(52), vbOKOnly, programTitle());
            focus = "Combo1";
            break;
        case SaveRefusal::PitchesOutOfRange:
            boxes.expectMsgBox(pitchesRange, vbOKOnly + vbExclamation, QStringLiteral("Erreur"));
            focus = "terrains";
            break;
        }
        w.ok_Click();
        // Every box expected for this case must have been shown before the next case fills the
        // form again.
        boxes.verify();
        EXPECT_EQ(tournaments(), stored);
        // An accepted save clears the form, so no focus is checked.
        if (c.expected == SaveRefusal::None)
            continue;
        ASSERT_NE(focused(), nullptr);
        EXPECT_EQ(focused()->Name(), focus);
    }
    // A leading number followed by other characters counts as that number.
    fill(w);
    w.parties.Text(QStringLiteral("3x"));
    w.ok_Click();
    // The tournaments are numbered one after another, so the next one stored is number stored + 1.
    EXPECT_EQ(count(db::Sql("select nbparties from Concours where concours=") << stored + 1), 3);
}

TEST_F(EconcoursTest, PitchesAreStoredOnlyWithinTheirRange)
{
    addTournament();
    const QString range =
        QStringLiteral("Le nombre de terrains doit être compris entre 0 et 32767 (0 : terrains non numérotés)");
    const struct {
        const char* terrains;
        // Empty, non-numeric and "-0.4" boxes store 0; "32768", one above the limit, and every
        // negative whole number are refused.
        int stored;  // -1: refused
    } cases[] = {{"7", 7},         {"", 0},    {"abc", 0},          {"-0.4", 0},
                 {"32767", 32767}, {"-5", -1}, {"99999999999", -1}, {"32768", -1},
                 {"-40000", -1},   {"-1x", -1}};
    auto& w = showWindow<Econcours>();
    // The number of the last tournament stored, starting from the one added above.
    int number = 1;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.terrains);
        fill(w);
        w.terrains.Text(QString::fromUtf8(c.terrains));
        if (c.stored < 0)
            boxes.expectMsgBox(range, vbOKOnly + vbExclamation, QStringLiteral("Erreur"));
        w.ok_Click();
        boxes.verify();
        if (c.stored < 0) {
            EXPECT_EQ(tournaments(), number) << "nothing stored";
            EXPECT_EQ(focused()->Name(), "terrains");
            // A refusal leaves what was typed in the box.
            EXPECT_EQ(w.terrains.Text(), QString::fromUtf8(c.terrains)) << "the box keeps what was typed";
            continue;
        }
        ++number;
        EXPECT_EQ(count(db::Sql("select nbterrains from Concours where concours=") << number), c.stored);
    }
    // A tournament number too large names no tournament: the form is cleared for a new one.
    chooseNumber(w, QStringLiteral("99999999999"));
    // The form proposes the number after the last tournament stored.
    EXPECT_EQ(w.référence.Text(), common::cadrezero(number + 1, 6));
    EXPECT_EQ(focused()->Name(), "Text2");
}

// A tournament was stored as a triplette this way: the first Down skipped the doublette.
TEST_F(EconcoursTest, TheFirstDownInTheEmptyDisciplineBoxGivesTheFirstDiscipline)
{
    auto& w = showWindow<Econcours>();
    // The discipline box is empty when the window is first shown.
    ASSERT_EQ(w.Combo1.Text(), QString());
    ASSERT_GE(w.Combo1.ListCount(), 2);
    focus(w.Combo1);
    // From the empty box, Down must land on List(0), the doublette, and not skip it.
    key(w.Combo1, Qt::Key_Down);
    EXPECT_EQ(w.Combo1.Text(), w.Combo1.List(0));
    EXPECT_EQ(w.Combo1.Text(), QStringLiteral("1 - Doublette"));

    // The window activated again keeps the discipline shown, and Down goes on from it.
    w.Form_Activate();
    EXPECT_EQ(w.Combo1.Text(), QStringLiteral("1 - Doublette"));
    focus(w.Combo1);
    key(w.Combo1, Qt::Key_Down);
    EXPECT_EQ(w.Combo1.Text(), w.Combo1.List(1));
}

TEST_F(EconcoursTest, DisciplineErrorOnAnExistingTournamentPutsTheProposalBack)
{
    addTournament();
    auto& w = showWindow<Econcours>();
    chooseNumber(w, QStringLiteral("1"));
    EXPECT_EQ(w.référence.Text(), "000001");
    // Code 9 is no discipline of the table.
    w.Combo1.Text(QStringLiteral("9 - Inconnue"));
    boxes.expectMsgBox(mes(52), vbOKOnly, programTitle());
    w.ok_Click();
    // The refused save puts the proposed number back in place of the loaded one and empties the
    // discipline.
    EXPECT_EQ(w.référence.Text(), "000002");
    EXPECT_EQ(w.Combo1.Text(), "");
}

TEST_F(EconcoursTest, ChoosingANumberLoadsTheTournamentOrClearsTheForm)
{
    const auto n = addTournament(2, QStringLiteral("2 - Triplette"));
    // nbterrains 0 shows as an empty pitches box, and tour_complementaire 0 as an unchecked extra
    // round box.
    bdd().Execute(db::Sql("update Concours set nbterrains=0, tour_complementaire=0, lieu='Ici' where concours=") << n);
    auto& w = showWindow<Econcours>();

    // The leading space does not stop the number being read as 1.
    chooseNumber(w, QStringLiteral(" 1"));
    EXPECT_EQ(w.référence.Text(), "000001");
    EXPECT_EQ(w.Text2.Text(), "01/07/2030");
    EXPECT_EQ(w.Text3.Text(), "Ici");
    EXPECT_EQ(w.Text4.Text(), "Club");
    EXPECT_EQ(w.Combo1.Text(), "2 - Triplette");
    EXPECT_EQ(w.parties.Text(), "4");
    EXPECT_EQ(w.terrains.Text(), "");  // no numbered pitches
    EXPECT_EQ(w.tourplus.Value(), vbUnchecked);
    EXPECT_EQ(w.treize.Value(), vbChecked);
    EXPECT_TRUE(w.Style(2).Value());
    EXPECT_EQ(focused(), &w.Text2);
    EXPECT_EQ(common::currentTournament().numconcours, n);
    EXPECT_EQ(common::currentTournament().nbparequipe, 3);

    // A number no tournament has, also one too large for a tournament number, gives the proposal.
    for (const char* unused : {"77", "123456789012"}) {
        chooseNumber(w, QString::fromUtf8(unused));
        EXPECT_EQ(w.référence.Text(), "000002") << unused;
        EXPECT_EQ(w.Text3.Text(), "") << unused;
        EXPECT_EQ(w.parties.Text(), "") << unused;
        // A cleared form checks the extra round box again.
        EXPECT_EQ(w.tourplus.Value(), vbChecked) << unused;
    }

    // Enter on a text that is no number does nothing; leaving the box puts the proposal in.
    focus(w.référence);
    w.référence.Text(QStringLiteral("abc"));
    key(w.référence, Qt::Key_Return);
    EXPECT_EQ(w.référence.Text(), "abc");
    focus(w.Text4);
    EXPECT_EQ(w.référence.Text(), "000002");
    EXPECT_EQ(focused(), &w.Text2);
}

TEST_F(EconcoursTest, OkFromTheNumberBoxWithAnUnusedNumberClearsThenStopsSilently)
{
    addTournament();
    auto& w = showWindow<Econcours>();
    fill(w);
    focus(w.référence);  // entering the box empties date, place, organiser and discipline
    EXPECT_EQ(w.Text2.Text(), "");
    fill(w);
    // 55 names no tournament: OK clears the form and stops with no message and no row stored.
    w.référence.Text(QStringLiteral("55"));
    click(w.ok);
    EXPECT_EQ(w.référence.Text(), "000002");
    EXPECT_EQ(w.Text2.Text(), "");
    EXPECT_EQ(focused(), &w.Text2);
    EXPECT_EQ(tournaments(), 1);
}

TEST_F(EconcoursTest, RewriteReloadsTheContext)
{
    const auto n = addTournament();
    auto& w = showWindow<Econcours>();
    chooseNumber(w, QStringLiteral("1"));
    w.parties.Text(QStringLiteral("6"));
    // Style(0) rewrites the tournament as formed teams, which the context reports as
    // tirageequipes.
    w.Style(0).Value(true);
    w.treize.Value(vbUnchecked);
    w.ok_Click();

    EXPECT_EQ(tournaments(), 1);
    EXPECT_EQ(count(db::Sql("select nbparties from Concours where concours=") << n), 6);
    const auto& context = common::currentTournament();
    EXPECT_EQ(context.numconcours, n);
    EXPECT_EQ(context.nbparties, 6);
    EXPECT_EQ(context.tirage, common::tirageequipes);
    EXPECT_EQ(context.fresultats, common::ResultWindow::EResultats_vespor);
    // After the rewrite the form proposes the next free number with the mêlée option selected
    // again.
    EXPECT_EQ(w.référence.Text(), "000002");
    EXPECT_TRUE(w.Style(1).Value());
}

TEST_F(EconcoursTest, StartedDrawIsDroppedOnlyOnYes)
{
    const struct {
        std::int16_t avancement;
        int answer;  // 0: no question
        bool dropped;
    } cases[] = {{0, 0, false}, {1, vbYes, true}, {1, vbNo, false}, {3, vbYes, true}, {3, vbNo, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << "avancement " << c.avancement << " answer " << c.answer);
        const auto n = addTournament(1, QStringLiteral("1 - Doublette"), c.avancement);
        // Another tournament with a started draw, which must stay whole whatever the answer.
        const auto other = addTournament(1, QStringLiteral("1 - Doublette"), 3);
        // One row of each in Evolution, scores and tabexempts, the counts checked below.
        addDrawRows(n);
        addDrawRows(other);
        auto& w = showWindow<Econcours>();
        chooseNumber(w, QString::number(n));
        w.parties.Text(QStringLiteral("5"));
        if (c.answer)
            boxes.expectMsgBox(startedDrawQuestion(n), vbYesNo + vbQuestion, QStringLiteral("Attention"), c.answer);
        w.ok_Click();
        boxes.verify();

        const int left = c.dropped ? 0 : 1;
        EXPECT_EQ(count(db::Sql("select count(*) from Evolution where concours=") << n), left);
        EXPECT_EQ(count(db::Sql("select count(*) from scores where concours=") << n), left);
        EXPECT_EQ(count(db::Sql("select count(*) from tabexempts where concours=") << n), left);
        EXPECT_EQ(count(db::Sql("select avancement from Concours where concours=") << n), c.dropped ? 0 : c.avancement);
        EXPECT_EQ(count(db::Sql("select nbparties from Concours where concours=") << n), 5);
        EXPECT_EQ(count(db::Sql("select count(*) from Evolution where concours=") << other), 1);
        EXPECT_EQ(count(db::Sql("select avancement from Concours where concours=") << other), 3);
    }
}

// A place longer than its column: the store fails, and nothing of the save may remain.
TEST_F(EconcoursTest, FailedCreationChangesNothing)
{
    auto& w = showWindow<Econcours>();
    fill(w);
    w.Text3.Text(QString(60, QLatin1Char('x')));  // the limit of the box holds for typing only
    // The DbError comes out of ok_Click; no row remains, the context keeps no tournament and the
    // number box stays hidden and empty.
    EXPECT_THROW(w.ok_Click(), db::DbError);
    EXPECT_EQ(tournaments(), 0);
    EXPECT_EQ(common::currentTournament().numconcours, 0);
    EXPECT_FALSE(w.référence.Visible());
    EXPECT_EQ(w.référence.ListCount(), 0);
}

TEST_F(EconcoursTest, FailedRewriteKeepsTheStartedDraw)
{
    const auto n = addTournament(1, QStringLiteral("1 - Doublette"), 3);
    addDrawRows(n);
    auto& w = showWindow<Econcours>();
    chooseNumber(w, QString::number(n));
    w.Text3.Text(QString(60, QLatin1Char('x')));
    // The user agrees to drop the draw, but the rewrite fails, so the draw rows and the progress
    // must stay as they were.
    boxes.expectMsgBox(startedDrawQuestion(n), vbYesNo + vbQuestion, QStringLiteral("Attention"), vbYes);
    EXPECT_THROW(w.ok_Click(), db::DbError);
    EXPECT_EQ(count("select count(*) from Evolution"), 1);
    EXPECT_EQ(count("select count(*) from scores"), 1);
    EXPECT_EQ(count("select count(*) from tabexempts"), 1);
    EXPECT_EQ(count("select avancement from Concours"), 3);
}

TEST_F(EconcoursTest, CodeThreeAdmitsFormedTeamsOnly)
{
    addTournament(1, QStringLiteral("1 - Doublette"));
    auto& w = showWindow<Econcours>();
    // Only the code before " - " counts; the rest is taken from the table.
    w.Combo1.Text(QStringLiteral("3 - anything"));
    focus(w.Combo1);
    // Leaving the discipline box runs the discipline check.
    focus(w.Text3);
    EXPECT_EQ(w.Combo1.Text(), "3 - Tête à tête");  // rewritten from the table
    EXPECT_TRUE(w.Style(0).Value());
    // With code 3 every draw option is hidden, so only formed teams can be chosen.
    for (OptionButton& option : w.Style)
        EXPECT_FALSE(option.Visible());
    EXPECT_FALSE(w.Label8.Visible());

    w.Style(1).Value(true);  // any option gives "Equipes formées" again
    EXPECT_TRUE(w.Style(0).Value());

    // Loading a tournament leaves the options as they are; only the discipline check shows them.
    chooseNumber(w, QStringLiteral("1"));
    // Loading tournament 1, a doublette, does not show the options again.
    EXPECT_FALSE(w.Style(1).Visible());
    focus(w.Combo1);
    focus(w.Text3);
    // Leaving the discipline box shows the options again for a doublette.
    EXPECT_TRUE(w.Style(1).Visible());
    EXPECT_TRUE(w.Label8.Visible());
}

TEST_F(EconcoursTest, EmptyDisciplineIsToleratedOnceAfterAReset)
{
    auto& w = showWindow<Econcours>();
    focus(w.Combo1);
    // The first time the empty discipline box is left after the activation, no message is shown.
    focus(w.Text3);  // right after the activation: no message
    focus(w.Combo1);
    boxes.expectMsgBox(mes(52), vbOKOnly, programTitle());
    // The second time, message 52 is shown and the focus goes back to the discipline box.
    focus(w.Text3);
    EXPECT_EQ(focused(), &w.Combo1);

    // Escape resets the form and the tolerance.
    w.Text3.Text(QStringLiteral("Ici"));
    // Escape empties the form and sends the focus to the date box.
    key(w.Combo1, Qt::Key_Escape);
    EXPECT_EQ(w.Text3.Text(), "");
    EXPECT_EQ(focused(), &w.Text2);

    // The save still refuses the missing discipline.
    fill(w);
    w.Combo1.Text(QString());
    boxes.expectMsgBox(mes(52), vbOKOnly, programTitle());
    w.ok_Click();
}

TEST_F(EconcoursTest, EnterMovesOnOnlyFromAReadableDate)
{
    auto& w = showWindow<Econcours>();
    // "demain" is no readable date, so Enter keeps the focus in the date box.
    w.Text2.Text(QStringLiteral("demain"));
    key(w.Text2, Qt::Key_Return);
    EXPECT_EQ(focused(), &w.Text2);
    w.Text2.Text(QStringLiteral("20/06/2030"));
    key(w.Text2, Qt::Key_Return);
    EXPECT_EQ(focused(), &w.Text3);
    key(w.Text3, Qt::Key_Return);
    EXPECT_EQ(focused(), &w.Text4);
    key(w.Text4, Qt::Key_Return);
    EXPECT_EQ(focused(), &w.Combo1);
    // "2" has no code, so Enter shows message 52 and the focus stays in the discipline box.
    w.Combo1.Text(QStringLiteral("2"));
    boxes.expectMsgBox(mes(52), vbOKOnly, programTitle());  // no code: "2" has no " - "
    key(w.Combo1, Qt::Key_Return);
    EXPECT_EQ(focused(), &w.Combo1);
}

}  // namespace
