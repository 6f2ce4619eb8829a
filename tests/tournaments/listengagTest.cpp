/*
 * Tests the entry list window listengag, opened beside the entry window on the tournament added
 * last. The tests check which entries it lists, how its cells are trimmed and its headers sized,
 * and the role column that a draw of 0 drops once entries exist. They also cover right-click
 * sorting through the shared order common::ordretri, and double-clicks that load an entry into
 * Ejoueurs and save the first visible row in hautengag. The last test prints the grid in its
 * current order. Each expected message box is queued on boxes before the action that raises it.
 */
#include "TournamentTest.h"

#include "tournaments/Ejoueurs.h"
#include "tournaments/ListState.h"
#include "tournaments/listengag.h"

#include "common/Messages.h"
#include "common/SortOrder.h"
#include "common/TournamentContext.h"
#include "platform/print/PrintRecord.h"
#include "platform/print/Printer.h"
#include "platform/ui/Constants.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Notice.h"

#include <QAbstractScrollArea>
#include <QScrollBar>

using namespace qv;
using namespace qv::tournaments;
using namespace qv::ui;
using namespace qv::ui::testing;
using common::mes;

namespace {

// Empty subclass that gives these tests their own suite name.
class listengagTest : public TournamentTest {};

TEST_F(listengagTest, CellsShowTheEntriesOfTheTournamentShown)
{
    // An entry in another tournament, which must not be listed; the list shows the tournament
    // added last, number 2.
    const auto other = addTournament();
    addEntry(other, 1, addPlayer(QStringLiteral("Ailleurs")));
    const auto n = addTournament();
    // The padded name and licence are shown trimmed, but the club keeps its spaces, as the checks
    // below show.
    addEntry(n, 1, addPlayer(QStringLiteral(" Martin "), QStringLiteral(" 12 "), QStringLiteral(" Club ")), true);
    addEntry(n, 2, addPlayer(QStringLiteral("0005"), QStringLiteral("L"), QStringLiteral("C")));
    addEntry(n, 5, addPlayer(QStringLiteral("0")));
    addEntry(n, 10, addPlayer(QStringLiteral("12 rue")));
    auto& list = openBesideEntryWindow<listengag>();
    const auto& grid = list.Les_équipes;

    // Caption is message 123, then message 1 and the tournament number padded to six digits, 2
    // giving 000002.
    EXPECT_EQ(list.Caption(), mes(123) + " - " + mes(1) + " 000002");
    ASSERT_EQ(grid.Cols(), 5);
    EXPECT_EQ(grid.TextMatrix(0, 0), "N° engag");  // message 17 cut to 8 characters
    // Headers are padded to fixed lengths: 55 for the name, 10 for the licence, 20 for the club.
    EXPECT_EQ(grid.TextMatrix(0, 1).size(), 55);
    EXPECT_EQ(grid.TextMatrix(0, 2).size(), 10);
    EXPECT_EQ(grid.TextMatrix(0, 3).size(), 20);
    EXPECT_EQ(grid.TextMatrix(0, 4), "");
    // Rows follow entry numbers as numbers: 10 comes after 5, not before 2 as text would sort it.
    EXPECT_EQ(gridColumn(grid, 0), QStringList({"1", "2", "5", "10"}));
    EXPECT_EQ(gridColumn(grid, 1), QStringList({"Martin", "", "0", ""}));  // "12 rue" reads as 12: no name shown
    EXPECT_EQ(grid.TextMatrix(1, 2), "12");
    EXPECT_EQ(grid.TextMatrix(1, 3), " Club ");
    EXPECT_EQ(grid.TextMatrix(2, 2), "L");
    // Only the entry added with tireur true shows Tireur; every other entry shows Pointeur.
    EXPECT_EQ(gridColumn(grid, 4), QStringList({"Tireur", "Pointeur", "Pointeur", "Pointeur"}));
}

TEST_F(listengagTest, FormedTeamsHaveNoRoleColumnOnceAnEntryIsListed)
{
    // Draw 0 with a triplette type, the tournament numbered 1.
    addTournament(0, QStringLiteral("2 - Triplette"));
    auto& list = openBesideEntryWindow<listengag>();
    EXPECT_EQ(list.Les_équipes.Cols(), 5);
    EXPECT_EQ(list.Les_équipes.Rows(), 1);
    // Entry added after the window opened; only the Form_Activate below rebuilds the grid and
    // drops the role column.
    addEntry(1, 1, addPlayer(QStringLiteral("Les Bleus")));
    list.Form_Activate();
    EXPECT_EQ(list.Les_équipes.Cols(), 4);
}

TEST_F(listengagTest, EmptyListSortsNothingAndRefusesADoubleClick)
{
    addTournament();
    auto& list = openBesideEntryWindow<listengag>();
    // Set before the right-click to show that a click on an empty list leaves the order unchanged.
    common::ordretri() = 1;
    list.Les_équipes_MouseDown(vbRightButton, 0, 100, 100);
    EXPECT_EQ(common::ordretri(), 1);
    // Queued first, since the double-click with no data row raises this box at once.
    boxes.expectMsgBox(QStringLiteral("Vous devez sélectionner un joueur"), vbOKOnly,
                       QStringLiteral("Liste des engagements"));
    list.Les_équipes_DblClick();
}

TEST_F(listengagTest, RightClickSortsTheColumnUnderThePointerFromTheSharedOrder)
{
    const auto n = addTournament();
    const char* names[] = {"bravo", "Alpha", "charlie"};
    const int numbers[] = {2, 10, 1};
    for (int i = 0; i < 3; ++i)
        addEntry(n, numbers[i], addPlayer(QString::fromUtf8(names[i]), QString(), QStringLiteral("C%1").arg(i)));
    auto& list = openBesideEntryWindow<listengag>();
    auto& grid = list.Les_équipes;
    // The activation in openBesideEntryWindow has set the shared order back to 1.
    EXPECT_EQ(common::ordretri(), 1);  // each activation resets it

    // Entry numbers compare generically: from order 1 a right-click gives 2, descending, and the
    // next click gives 1 again, ascending.
    clickCell(grid, 1, 0, Qt::RightButton);  // generic: descending first
    EXPECT_EQ(common::ordretri(), 2);
    EXPECT_EQ(gridColumn(grid, 0), QStringList({"10", "2", "1"}));
    clickCell(grid, 1, 0, Qt::RightButton);
    EXPECT_EQ(gridColumn(grid, 0), QStringList({"1", "2", "10"}));
    EXPECT_EQ(common::ordretri(), 1);

    // The name column moves to order 6, descending ignoring case, which is why "charlie" comes
    // before "bravo" and "Alpha".
    clickCell(grid, 1, 1, Qt::RightButton);  // text: descending ignoring case
    EXPECT_EQ(common::ordretri(), 6);
    EXPECT_EQ(gridColumn(grid, 1), QStringList({"charlie", "bravo", "Alpha"}));
    clickCell(grid, 1, 1, Qt::RightButton);  // then ascending with case
    EXPECT_EQ(common::ordretri(), 7);
    EXPECT_EQ(gridColumn(grid, 1), QStringList({"Alpha", "bravo", "charlie"}));

    // Scrolled to the right, the column under the pointer is still the one sorted.
    grid.Width(4000);
    auto* view = static_cast<QAbstractScrollArea*>(grid.widget());
    view->horizontalScrollBar()->setValue(view->horizontalScrollBar()->maximum());
    ASSERT_GT(view->horizontalScrollBar()->maximum(), 0);
    // After order 7 a generic column goes to 1, ascending. The clubs C0, C1 and C2 belong to
    // entries 2, 10 and 1, so column 0 then reads 2, 10, 1.
    clickCell(grid, 1, 3, Qt::RightButton);  // generic, after 7: ascending
    EXPECT_EQ(common::ordretri(), 1);
    EXPECT_EQ(gridColumn(grid, 3), QStringList({"C0", "C1", "C2"}));
    EXPECT_EQ(gridColumn(grid, 0), QStringList({"2", "10", "1"}));

    // A rebuild restores entry order.
    list.Form_Activate();
    // The rebuild reads entries again in entry-number order, so the earlier club sort is lost.
    EXPECT_EQ(gridColumn(grid, 0), QStringList({"1", "2", "10"}));
}

TEST_F(listengagTest, DoubleClickOpensTheEntryInTheEntryWindow)
{
    const auto n = addTournament();
    // Only the twelfth player is a tireur, so row 12 also checks the role button.
    for (int i = 1; i <= 12; ++i)
        addEntry(n, i, addPlayer(QStringLiteral("Joueur %1").arg(i), QStringLiteral("L%1").arg(i)), i == 12);
    auto& list = openBesideEntryWindow<listengag>();
    auto& entries = forms().get<Ejoueurs>();
    // Row 12 is the twelfth entry; the entry window shows its number padded to four digits, 0012.
    dblClickCell(list.Les_équipes, 12, 1);
    EXPECT_EQ(entries.Equipe.Text(), "0012");
    EXPECT_EQ(entries.NomJ(0).Text(), "Joueur 12");
    EXPECT_EQ(entries.LicenceJ(0).Text(), "L12");
    EXPECT_TRUE(entries.Option1(0).Value());
    EXPECT_TRUE(entries.SupprimerC.Visible());
    // The loaded name box turns grey 224 and takes the focus.
    EXPECT_EQ(entries.NomJ(0).BackColor(), RGB(224, 224, 224));
    EXPECT_EQ(forms().ActiveControl(), &entries.NomJ(0));
    // The double-click saves the list's first visible row for the next rebuild.
    EXPECT_EQ(hautengag(), list.Les_équipes.TopRow());

    // The save makes the name box white again and refreshes the list.
    entries.NomJ(0).Text(QStringLiteral("Joueur douze"));
    // Saving through Okc_Click also refreshes the open list, so row 12 shows the new name.
    entries.Okc_Click();
    EXPECT_EQ(entries.NomJ(0).BackColor(), vbWhite);
    EXPECT_EQ(list.Les_équipes.TextMatrix(12, 1), "Joueur douze");
}

TEST_F(listengagTest, SavedFirstVisibleRowIsRestoredOnlyWhenStillInTheList)
{
    const auto n = addTournament();
    // Forty entries give the grid room to scroll to row 20.
    for (int i = 1; i <= 40; ++i)
        addEntry(n, i, addPlayer(QStringLiteral("J%1").arg(i)));
    auto& list = openBesideEntryWindow<listengag>();
    hautengag() = 20;
    list.Form_Activate();
    EXPECT_EQ(list.Les_équipes.TopRow(), 20);
    // With 40 entries the last data row is 40, so row 41 is not restored and TopRow stays at 1.
    hautengag() = 41;  // the list is shorter now
    list.Les_équipes.TopRow(1);
    list.Form_Activate();
    EXPECT_EQ(list.Les_équipes.TopRow(), 1);
}

TEST_F(listengagTest, PrintsTheGridInItsCurrentOrder)
{
    const auto n = addTournament();
    addEntry(n, 1, addPlayer(QStringLiteral("Premier")));
    addEntry(n, 2, addPlayer(QStringLiteral("Second")), true);
    auto& list = openBesideEntryWindow<listengag>();
    // Descending by entry number puts Second above Premier.
    clickCell(list.Les_équipes, 1, 0, Qt::RightButton);  // descending
    click(list.imprimer);
    ASSERT_EQ(printouts.count(), 1);
    const auto& job = printouts.last();
    const auto first = job.find(QStringLiteral("Premier"));
    const auto second = job.find(QStringLiteral("Second"));
    ASSERT_TRUE(first && second) << job.dump();
    // A smaller y is printed higher on the page.
    EXPECT_LT(second->y, first->y);
    EXPECT_TRUE(job.find(QStringLiteral("Liste des inscriptions")).has_value());
    // The first row of cells() has five entries, one for each grid column.
    EXPECT_EQ(list.cells().first().size(), 5);
    // The window has no status line: a notice says where the printout went.
    EXPECT_EQ(ui::NoticeText(list), print::Printer::lastOutcome().statusText());
    EXPECT_FALSE(ui::NoticeText(list).isEmpty());
}

}  // namespace
