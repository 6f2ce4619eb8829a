/*
 * Checks deletion of a tournament, through Econcours and through deleteTournament, and the Listco
 * list of tournaments. A deletion clears the tournament's rows in Concours, Evolution, scores,
 * tabexempts and Engages, removes the players named as numbers that no other tournament enters,
 * leaves every row in place when a step fails, unloads the entry window and resets the tournament
 * form. The list test checks the columns and the right-click sorting held in the shared
 * common::ordretri().
 */
#include "TournamentTest.h"

#include "tournaments/Econcours.h"
#include "tournaments/Ejoueurs.h"
#include "tournaments/Listco.h"
#include "tournaments/TournamentStore.h"

#include "common/Messages.h"
#include "common/SortOrder.h"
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

class TournamentDeletionTest : public TournamentTest {
protected:
    // Deletes the tournament of that number through the window, answering the question.
    void deleteThrough(Econcours& w, std::int32_t number, int answer = vbYes)
    {
        focus(w.référence);
        w.référence.Text(common::cadrezero(number, 6));
        key(w.référence, Qt::Key_Return);
        boxes.expectMsgBox(question(), vbYesNo, QStringLiteral("Quirvane"), answer);
        click(w.Supprimer);
        boxes.verify();
    }

    // Text of the deletion question.
    static QString question() { return mes(54) + " " + mes(55) + "\r\n" + mes(96); }
    bool playerExists(std::int32_t codeJ)
    {
        return count(db::Sql("select count(*) from Joueurs where codeJ=") << codeJ) == 1;
    }
};

TEST_F(TournamentDeletionTest, DeletesEverythingOfTheTournamentAndTheAnonymousPlayersNobodyUses)
{
    const auto kept = addTournament();
    const auto n = addTournament(1, QStringLiteral("1 - Doublette"), 3);
    // Anonymous player entered in both tournaments: it must survive.
    const auto shared = addPlayer(QStringLiteral("0001"), QStringLiteral("L"), QStringLiteral("C"));
    addEntry(kept, 1, shared);
    addEntry(n, 1, shared);
    // Anonymous player entered only in the deleted tournament.
    const auto onlyHere = addPlayer(QStringLiteral("0002"));
    addEntry(n, 2, onlyHere);
    // Anonymous player entered nowhere, removed as well.
    const auto orphan = addPlayer(QStringLiteral("0007"));
    const auto zeros = addPlayer(QStringLiteral("0000"));  // reads as a number: deleted as anonymous
    // A named player is kept even though only the deleted tournament entered him.
    const auto named = addPlayer(QStringLiteral("Martin"));
    addEntry(n, 3, named);
    const auto unused = addPlayer(QStringLiteral("Sans engagement"));
    // The kept counts of one below show one row per table for each tournament.
    addDrawRows(n);
    addDrawRows(kept);
    common::currentTournament().numconcours = n;

    auto& w = showWindow<Econcours>();
    // Opens the entry window so the test can check the deletion unloads it.
    forms().Show(QStringLiteral("Ejoueurs"));
    deleteThrough(w, n);

    EXPECT_EQ(count(db::Sql("select count(*) from Concours where concours=") << n), 0);
    EXPECT_EQ(count(db::Sql("select count(*) from Evolution where concours=") << n), 0);
    EXPECT_EQ(count(db::Sql("select count(*) from scores where concours=") << n), 0);
    EXPECT_EQ(count(db::Sql("select count(*) from tabexempts where concours=") << n), 0);
    EXPECT_EQ(count(db::Sql("select count(*) from Engages where concours=") << n), 0);
    EXPECT_TRUE(playerExists(shared));
    EXPECT_FALSE(playerExists(onlyHere));
    EXPECT_FALSE(playerExists(orphan));
    EXPECT_FALSE(playerExists(zeros));
    EXPECT_TRUE(playerExists(named));
    EXPECT_TRUE(playerExists(unused));
    EXPECT_EQ(count(db::Sql("select count(*) from Engages where concours=") << kept), 1);
    EXPECT_EQ(count(db::Sql("select count(*) from Evolution where concours=") << kept), 1);
    EXPECT_EQ(count(db::Sql("select count(*) from scores where concours=") << kept), 1);
    EXPECT_EQ(count(db::Sql("select count(*) from tabexempts where concours=") << kept), 1);

    // The deleted tournament was the current one: every window falls back to the highest.
    EXPECT_EQ(common::currentTournament().numconcours, 0);
    EXPECT_FALSE(forms().isLoaded(QStringLiteral("Ejoueurs")));
    // One tournament left in the reference list.
    EXPECT_EQ(w.référence.ListCount(), 1);
    EXPECT_EQ(w.référence.Text(), "000003");  // the proposal made before the deletion
    EXPECT_EQ(w.Text3.Text(), "");
    EXPECT_TRUE(w.Style(1).Value());
    // The form is reset: empty place, style option 1 selected, focus on the date box.
    EXPECT_EQ(forms().ActiveControl(), &w.Text2);
}

TEST_F(TournamentDeletionTest, NoChangesNothingAndKeepsTheEntryWindow)
{
    const auto n = addTournament();
    addEntry(n, 1, addPlayer(QStringLiteral("0001")));
    auto& w = showWindow<Econcours>();
    // The entry window is shown, then the tournament window brought back in front.
    forms().get<Ejoueurs>().Show();
    w.Show();
    deleteThrough(w, n, vbNo);
    EXPECT_EQ(count("select count(*) from Concours"), 1);
    EXPECT_EQ(count("select count(*) from Engages"), 1);
    EXPECT_TRUE(forms().isLoaded(QStringLiteral("Ejoueurs")));
}

TEST_F(TournamentDeletionTest, NumberOfNoTournamentOnlyResetsTheForm)
{
    addTournament();
    auto& w = showWindow<Econcours>();
    forms().get<Ejoueurs>().Show();
    w.Show();
    w.Text3.Text(QStringLiteral("Ici"));
    w.référence.Text(QStringLiteral("000099"));
    // 000099 is no tournament: no question is announced, the form is reset and nothing is deleted,
    // yet the entry window is unloaded.
    w.Supprimer_Click();
    EXPECT_EQ(w.Text3.Text(), "");
    EXPECT_EQ(count("select count(*) from Concours"), 1);
    EXPECT_FALSE(forms().isLoaded(QStringLiteral("Ejoueurs")));
}

TEST_F(TournamentDeletionTest, DeletingTheOnlyTournamentMakesTheNextSaveTheFirstAgain)
{
    const auto n = addTournament();
    addTournament();
    auto& w = showWindow<Econcours>();
    // Tournament 2 is the highest of the two.
    deleteThrough(w, 2);
    EXPECT_EQ(w.référence.Text(), "000003");  // deleting the highest keeps the proposal
    deleteThrough(w, n);
    // Once no tournament is left the reference box and its label are hidden.
    EXPECT_FALSE(w.référence.Visible());
    EXPECT_FALSE(w.Label4.Visible());

    w.Text2.Text(QStringLiteral("20/06/2030"));
    w.parties.Text(QStringLiteral("3"));
    w.Combo1.Text(QStringLiteral("1 - Doublette"));
    // The confirmation of the new save carries the number 000003.
    boxes.expectMsgBox(mes(95) + "000003", vbOKOnly, programTitle());
    w.ok_Click();
    // The reference box comes back after the save.
    EXPECT_TRUE(w.référence.Visible());
}

TEST_F(TournamentDeletionTest, FailedDeletionLeavesEverything)
{
    const auto n = addTournament(1, QStringLiteral("1 - Doublette"), 3);
    addEntry(n, 1, addPlayer(QStringLiteral("0001")));
    addPlayer(QStringLiteral("0009"));
    addDrawRows(n);
    // A temporary trigger makes the delete of the Concours row fail.
    bdd().Execute(
        "create temp trigger keep_tournaments before delete on Concours begin select raise(abort, 'refus'); end");
    EXPECT_THROW(deleteTournament(bdd(), n), db::DbError);
    // Every count is unchanged, including the unused anonymous player 0009.
    EXPECT_EQ(count("select count(*) from Joueurs"), 2);
    EXPECT_EQ(count("select count(*) from Engages"), 1);
    EXPECT_EQ(count("select count(*) from Evolution"), 1);
    EXPECT_EQ(count("select count(*) from scores"), 1);
    EXPECT_EQ(count("select count(*) from tabexempts"), 1);
}

TEST_F(TournamentDeletionTest, ListOfTournamentsShowsAndSortsEveryTournament)
{
    addTournament(1, QStringLiteral("1 - Doublette"), 0, QDate(2030, 7, 1));
    addTournament(0, QStringLiteral("3 - Tête à tête"), 0, QDate(2030, 6, 20));
    addTournament(3, QStringLiteral("2 - Triplette"), 0, QDate(2031, 1, 5));
    // Tournament 2 gets ten parties, shown below as "10x Equipes".
    bdd().Execute("update Concours set nbparties=10 where concours=2");
    auto& w = showWindow<Econcours>();
    // Set to an unrelated value to check that loading the list resets it.
    common::ordretri() = 7;
    click(w.Command1);
    auto& list = forms().get<Listco>();
    auto& grid = list.Liste_c;
    EXPECT_EQ(list.Caption(), mes(29));
    EXPECT_EQ(common::ordretri(), 1);  // loading resets the shared order
    // One header row plus three tournaments.
    ASSERT_EQ(grid.Rows(), 4);
    ASSERT_EQ(grid.Cols(), 5);
    EXPECT_EQ(gridColumn(grid, 0), QStringList({"000001", "000002", "000003"}));
    EXPECT_EQ(gridColumn(grid, 1), QStringList({"01/07/2030", "20/06/2030", "05/01/2031"}));
    EXPECT_EQ(grid.TextMatrix(1, 2), "Lieu 1");
    EXPECT_EQ(grid.TextMatrix(2, 3), "3 - Tête à tête");
    // The fifth column joins the number of parties with a kind of game; the third tournament shows
    // nothing there.
    EXPECT_EQ(gridColumn(grid, 4), QStringList({"4x Mêlée", "10x Equipes", ""}));

    // A right-click on a header sets the shared order to the column's order, 2 for this column,
    // without changing the rows shown.
    clickCell(grid, 1, 4, Qt::RightButton);
    EXPECT_EQ(common::ordretri(), 2);
    EXPECT_EQ(gridColumn(grid, 4), QStringList({"4x Mêlée", "10x Equipes", ""}));
    clickCell(grid, 1, 0, Qt::RightButton);
    EXPECT_EQ(common::ordretri(), 1);
    EXPECT_EQ(gridColumn(grid, 0), QStringList({"000001", "000002", "000003"}));
    // A second right-click on the same column reverses the order.
    clickCell(grid, 1, 0, Qt::RightButton);
    EXPECT_EQ(gridColumn(grid, 0), QStringList({"000003", "000002", "000001"}));

    // Closing the tournament window closes the list.
    w.Unload();
    EXPECT_FALSE(forms().isLoaded(QStringLiteral("Listco")));
}

}  // namespace
