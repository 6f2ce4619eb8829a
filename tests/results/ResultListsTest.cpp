// The lists of missing and recorded results beside a result window: what they list, their
// refresh when marked out of date, their clicks into the result window and their sort.

#include "ResultWindowTest.h"

#include "common/Messages.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Forms.h"
#include "platform/ui/Notice.h"
#include "platform/ui/Units.h"
#include "results/ResultLists.h"
#include "results/ResultTexts.h"
#include "results/manqres.h"
#include "results/valresu.h"

#include <QAbstractScrollArea>
#include <QScrollBar>

namespace qv::results {
namespace {

using common::mes;
using db::Sql;
using namespace ui;
using ui::testing::activate;
using ui::testing::click;
using ui::testing::clickCell;
using ui::testing::focus;
using ui::testing::key;

class ResultListsTest : public ResultWindowTest {
protected:
    manqres& missing() { return forms().get<manqres>(); }
    valresu& recorded() { return forms().get<valresu>(); }

    // Flattens every row, heading included, into its cells joined by '|', so a test compares whole
    // rows as strings; a game row with cells 2, 4, 13 and 11 becomes "2|4|13|11". Tests drop the
    // heading with mid(1).
    static QStringList rows(const FlexGrid& grid)
    {
        QStringList found;
        for (int r = 0; r < grid.Rows(); ++r) {
            QStringList cells;
            for (int c = 0; c < grid.Cols(); ++c)
                cells << grid.TextMatrix(r, c);
            found << cells.join(u'|');
        }
        return found;
    }

    // Types the round while the round box has focus, then moves focus to the first team box.
    // Leaving the box is what takes the new round: a round typed but not left leaves the lists as
    // they were.
    void showRound(ResultWindow& w, const char* tour)
    {
        focus(w.Tour);
        w.Tour.Text(QString::fromUtf8(tour));
        focus(w.Equipe1);
    }
};

TEST_F(ResultListsTest, ListTheRoundsGamesWithoutAndWithAResult)
{
    threeRounds();
    // This stored score of -2 shows in the recorded list as the word mes(44) rather than as a
    // number.
    bdd().Execute(Sql("update scores set score_1=-2, score_2=13 where tour=1 and equipe_1=5"));
    auto& w = opened();
    showRound(w, "2");
    // Round 2 has no game without a result, so the missing list holds only its heading row.
    EXPECT_EQ(rows(missing().les_resultats), QStringList{"Equipe 1       |Equipe 2       |     |     "});
    EXPECT_EQ(rows(recorded().les_resultats),
              (QStringList{"Equipe 1       |Equipe 2       |     |     ", "2|4|13|11", "6|" + mes(42) + "||"}));

    // "001" shows round 1, so the round box text is read as a number and its leading zeros do not
    // matter.
    showRound(w, "001");
    EXPECT_EQ(rows(recorded().les_resultats).mid(1), (QStringList{"1|3|13|5", "5|7|" + mes(44) + "|13"}));
    showRound(w, "3");
    // Round 3 misses both its results, so both games are listed in the order they were added.
    EXPECT_EQ(rows(missing().les_resultats).mid(1), (QStringList{"2|6||", "3|1||"}));
    // The widths of the two team columns are checked exactly.
    EXPECT_EQ(recorded().les_resultats.ColWidth(0), 1035);
    EXPECT_EQ(recorded().les_resultats.ColWidth(1), 1080);
    EXPECT_EQ(missing().les_resultats.Row(), 2);  // the last game added is current
    // The missing list opens at a fixed left position.
    EXPECT_EQ(missing().Left(), 7000);
    // As tall as designed, or taller where its print button would lie below it.
    EXPECT_GE(recorded().Height(), 3800);
    EXPECT_LE(recorded().imprime.Top() + recorded().imprime.Height(), recorded().ScaleHeight());
}

TEST_F(ResultListsTest, TheListsShowTheirTitlesAndTheSpecialWordsWhole)
{
    threeRounds();
    // Under the same mapping a stored -3 shows as mes(45), and -2 on the second team's side shows
    // as mes(44).
    bdd().Execute(Sql("update scores set score_1=-3, score_2=13 where tour=1 and equipe_1=1"));
    bdd().Execute(Sql("update scores set score_1=13, score_2=-2 where tour=1 and equipe_1=5"));
    auto& w = opened();
    showRound(w, "1");
    EXPECT_EQ(rows(recorded().les_resultats).mid(1), (QStringList{"1|3|" + mes(45) + "|13", "5|7|13|" + mes(44)}));

    // True only when the grid has no horizontal scrolling range and the right edge of its last
    // column lies inside the viewport, so every column is seen whole without scrolling.
    const auto wholeAcross = [](const FlexGrid& grid) {
        auto* view = qobject_cast<QAbstractScrollArea*>(grid.widget());
        return view->horizontalScrollBar()->maximum() == 0
               && grid.cellRect(0, grid.Cols() - 1).right() < view->viewport()->width();
    };
    for (Form* list : {static_cast<Form*>(&missing()), static_cast<Form*>(&recorded())}) {
        SCOPED_TRACE(list->Name().toStdString());
        // Each list must be wide enough for its caption in the title bar, converted to twips, and
        // never narrower than 3200.
        EXPECT_GE(list->Width(), twipsX(titleBarWidth(list->Caption())));
        EXPECT_GE(list->Width(), 3200);
    }
    EXPECT_TRUE(wholeAcross(missing().les_resultats));
    const FlexGrid& grid = recorded().les_resultats;
    EXPECT_TRUE(wholeAcross(grid));
    // Both score columns must fit each special word whole, because a negative stored score is
    // shown as one of these words in place of a number.
    for (const int column : {2, 3})
        for (const int word : {43, 44, 45})
            EXPECT_GE(grid.ColWidth(column), grid.cellWidthOf(mes(word))) << column << " " << word;
    // The print button stays under the grid's right edge.
    EXPECT_DOUBLE_EQ(recorded().imprime.Left() + recorded().imprime.Width(), grid.Left() + grid.Width());
}

TEST_F(ResultListsTest, FormedTeamsShowEntryNumbersAndPlayersTheirHeadings)
{
    drawnTournament(test::formedTeams(), 4);
    // Draw codes are reversed: entry 1 gets code 4 and entry 4 gets code 1. The games below name
    // teams by draw code, so the lists must map each code back to its entry number.
    bdd().Execute(Sql("update Engages set codtirage=5-numengag where concours=?"), {concours_});
    team(1, 4, {4}), team(1, 3, {3}), team(1, 2, {2}), team(1, 1, {1});
    game(1, 4, 3), game(1, 2, 1, 13, 4);
    bdd().Execute(Sql("delete from Engages where concours=? and numengag=4"), {concours_});
    // Another tournament's entry with the deleted entry's draw code names no team here.
    bdd().Execute(Sql("insert into Engages (concours, numengag, codjoueur, codtirage)"
                      " select concours+1, 77, codjoueur, 1 from Engages where concours=? and numengag=1"),
                  {concours_});

    auto& w = opened();

    // The game between teams 4 and 3 maps to entries 1 and 2. It has no score, so it is listed as
    // missing under the players' headings.
    EXPECT_EQ(rows(missing().les_resultats), (QStringList{"Joueur 1       |Joueur 2       |     |     ", "1|2||"}));
    // The game between teams 2 and 1 maps to entry 3 and to code 1's entry 4, which was deleted.
    // Its cell stays empty, even though the other tournament's entry 77 also has code 1.
    EXPECT_EQ(rows(recorded().les_resultats).mid(1), QStringList{"3||13|4"});  // entry 4 is gone
    EXPECT_EQ(w.Label4.Caption(), QStringLiteral("Joueur 1     -    Joueur 2"));
    // With formed teams, the label and box for players are hidden.
    EXPECT_FALSE(w.Label8.Visible());
    EXPECT_FALSE(w.prejoueur.Visible());
}

TEST_F(ResultListsTest, AListOutOfDateRefillsWhenShownAndAnUpToDateOneKeepsItsSort)
{
    threeRounds();
    opened();
    bdd().Execute(Sql("update scores set score_1=13, score_2=0 where tour=3 and equipe_1=2"));
    // The update is not seen here: the list was not marked out of date, so showing it keeps its
    // heading and two rows.
    activate(missing());  // up to date: the list stays as it was
    EXPECT_EQ(missing().les_resultats.Rows(), 3);

    // After the lists are refreshed, both show the new score. Team 2's game has moved from the
    // missing list to the recorded one.
    refreshResultLists();
    EXPECT_EQ(rows(missing().les_resultats).mid(1), QStringList{"3|1||"});
    EXPECT_EQ(rows(recorded().les_resultats).mid(1), QStringList{"2|6|13|0"});
    // After the refresh, the recorded list is the active form.
    EXPECT_EQ(forms().ActiveForm(), &recorded());

    bdd().Execute(Sql("update scores set score_1=5, score_2=13 where tour=3 and equipe_1=3"));
    refreshResultLists();
    // A right press on the team-2 column sorts on team 2. Team 1 sorts before team 6, so the 3-1
    // game now comes first.
    clickCell(recorded().les_resultats, 1, 1, Qt::RightButton);  // by team 2
    EXPECT_EQ(rows(recorded().les_resultats).mid(1), (QStringList{"3|1|5|13", "2|6|13|0"}));
    activate(missing());
    activate(recorded());
    // Showing the list again without marking it out of date keeps the sort the user chose.
    EXPECT_EQ(recorded().les_resultats.TextMatrix(1, 0), QStringLiteral("3"));
}

TEST_F(ResultListsTest, AClickInAListShowsItsGameInTheResultWindow)
{
    threeRounds();
    auto& w = opened();
    // A score typed beforehand is cleared when a game is picked from a list.
    w.Score1.Text(QStringLiteral("4"));

    // Row 2 of round 3's missing list is the game between teams 3 and 1.
    clickCell(missing().les_resultats, 2, 0);
    EXPECT_EQ(w.Equipe1.Text(), QStringLiteral("3"));
    EXPECT_EQ(w.Equipe2.Text(), QStringLiteral("1"));
    EXPECT_EQ(w.Score1.Text(), QString());
    // The game shown is given as round, then first team, then second team.
    EXPECT_EQ(w.shownGame(), (ShownGame{3, 3, 1}));
    EXPECT_EQ(forms().ActiveControl(), &w.Score1);  // where its score is typed

    showRound(w, "1");
    bdd().Execute(Sql("update scores set score_1=-3 where tour=1 and equipe_1=5"));
    refreshResultLists();
    // The click lands on a score column, but it still picks the row's game. The stored -3 shows in
    // the score box as the word mes(45).
    clickCell(recorded().les_resultats, 2, 3);
    EXPECT_EQ(w.Equipe1.Text(), QStringLiteral("5"));
    EXPECT_EQ(w.Equipe2.Text(), QStringLiteral("7"));
    EXPECT_EQ(w.Score1.Text(), mes(45));
    EXPECT_EQ(w.Score2.Text(), QStringLiteral("13"));
    EXPECT_EQ(w.shownGame(), (ShownGame{1, 5, 7}));
    EXPECT_EQ(forms().ActiveControl(), &w.Score1);

    // Only its heading: the team boxes are emptied, the scores stay.
    clickCell(missing().les_resultats, 0, 0);
    EXPECT_EQ(w.Equipe1.Text(), QString());
    EXPECT_EQ(w.Equipe2.Text(), QString());
    EXPECT_EQ(w.Score1.Text(), mes(45));
    EXPECT_EQ(w.shownGame(), std::nullopt);
}

TEST_F(ResultListsTest, AByeIsNotCorrected)
{
    threeRounds();
    auto& w = opened();
    showRound(w, "2");
    // Row 2 of round 2's recorded list is the bye of team 6. Clicking it shows no game, so a bye's
    // result cannot be taken up for correction.
    clickCell(recorded().les_resultats, 2, 0);
    EXPECT_EQ(w.Equipe1.Text(), QString());
    EXPECT_EQ(w.shownGame(), std::nullopt);
}

TEST_F(ResultListsTest, ARightPressSortsOnTheTeamColumnAndItsClickDoesNothing)
{
    drawnTournament();
    team(1, 1, {1, 2}), team(1, 3, {3, 4}), team(1, 5, {5, 6}), team(1, 7, {7, 8});
    game(1, 1, 7), game(1, 5, 3);
    auto& w = opened();
    auto& grid = missing().les_resultats;
    ASSERT_EQ(rows(grid).mid(1), (QStringList{"1|7||", "5|3||"}));

    clickCell(grid, 1, 3, Qt::RightButton);  // the score columns sort on team 2
    // Team 3 sorts before team 7, so the 5-3 game moves up.
    EXPECT_EQ(rows(grid).mid(1), (QStringList{"5|3||", "1|7||"}));
    // After a right press the selection collapses to the current cell, and no game is put into the
    // result window.
    EXPECT_EQ(grid.RowSel(), grid.Row());  // nothing left selected
    EXPECT_EQ(grid.ColSel(), grid.Col());
    EXPECT_EQ(w.Equipe1.Text(), QString());
    // A right press on a team-1 column sorts on team 1, which brings back the order 1 before 5.
    clickCell(grid, 2, 0, Qt::RightButton);
    EXPECT_EQ(rows(grid).mid(1), (QStringList{"1|7||", "5|3||"}));

    // Row 2 is now the 5-3 game, and a left click picks it as usual.
    clickCell(grid, 2, 0);  // the next ordinary click acts again
    EXPECT_EQ(w.Equipe1.Text(), QStringLiteral("5"));
    EXPECT_EQ(w.shownGame(), (ShownGame{1, 5, 3}));
}

TEST_F(ResultListsTest, AClickThatLeavesAChangedRoundBoxTakesNoGameFromTheRefilledList)
{
    threeRounds();
    auto& w = opened();
    focus(w.Tour);
    w.Tour.Text(QStringLiteral("1"));

    // Round 1 has every result, so the refilled missing list keeps only its heading. The click's
    // row no longer names a game, and nothing is shown.
    clickCell(missing().les_resultats, 1, 0);  // the press refills the list with round 1

    EXPECT_EQ(w.tour_P1.Caption(), countLine(0));
    EXPECT_EQ(rows(missing().les_resultats).size(), 1);
    EXPECT_EQ(rows(recorded().les_resultats).mid(1), (QStringList{"1|3|13|5", "5|7|8|13"}));
    EXPECT_EQ(w.Equipe1.Text(), QString());
    EXPECT_EQ(w.shownGame(), std::nullopt);
    clickCell(recorded().les_resultats, 1, 0);  // the round stands: this click acts
    EXPECT_EQ(w.Equipe1.Text(), QStringLiteral("1"));
}

TEST_F(ResultListsTest, TheFirstVisibleRowOfTheMissingListIsKeptAcrossRefills)
{
    // There are 60 entries and 30 round-1 games pairing 1-2, 3-4 and so on up to 59-60. With the
    // heading, the missing list has 31 rows.
    drawnTournament({}, 60);
    for (int t = 1; t <= 30; ++t)
        team(1, 2 * t - 1, {2 * t - 1}), game(1, 2 * t - 1, 2 * t);
    opened();
    auto& grid = missing().les_resultats;
    grid.TopRow(20);
    clickCell(grid, 22, 0);
    // The click records the first visible row, 20, as the position to restore.
    EXPECT_EQ(hautmanq(), 20);

    refreshResultLists();
    // The refill has the same 30 rows, so row 20 is first visible again.
    EXPECT_EQ(grid.TopRow(), 20);
    bdd().Execute(Sql("update scores set score_1=13, score_2=1 where equipe_1>10"));
    refreshResultLists();
    // Only the games whose first team is 1, 3, 5, 7 or 9 stay without a result: 5 rows plus the
    // heading. The saved row 20 cannot be first visible, and the grid goes back to row 1.
    EXPECT_EQ(grid.Rows(), 6);
    EXPECT_EQ(grid.TopRow(), 1);
}

TEST_F(ResultListsTest, PrintsTheListInItsOrderForItsRoundWithOrWithoutThePlayers)
{
    threeRounds();
    auto& w = opened();
    showRound(w, "2");
    valresu& list = recorded();
    EXPECT_TRUE(list.imprime.Visible());
    EXPECT_TRUE(list.Detail.Visible());
    // On the recorded list the printout controls show, and the total is hidden.
    EXPECT_FALSE(list.TOTAL.Visible());
    // Sorting on team 2 puts the bye first, because its second team cell holds the word mes(42)
    // rather than a number.
    clickCell(list.les_resultats, 1, 1, Qt::RightButton);  // by team 2: the bye first
    w.Tour.Text(QStringLiteral("3"));                      // typed, not yet left: the list is still round 2's

    click(list.imprime);
    ASSERT_EQ(printouts.count(), 1);
    const auto& numbers = printouts.last();
    EXPECT_TRUE(numbers.ended);
    // The round is printed padded to three digits, and the round printed is the one the list was
    // filled for.
    EXPECT_TRUE(numbers.find(QStringLiteral("Tour N° 002")).has_value());
    const auto bye = numbers.find(QStringLiteral("6         "));
    const auto game = numbers.find(QStringLiteral("2         "));
    ASSERT_TRUE(bye && game);
    // The bye is printed above the game because the printout follows the list's current order.
    EXPECT_LT(bye->y, game->y);
    // A game's two scores are printed joined by a dash.
    EXPECT_TRUE(numbers.find(QStringLiteral("13-11")).has_value());
    EXPECT_FALSE(NoticeText(list).isEmpty());

    list.Detail.Value(vbChecked);
    click(list.imprime);
    ASSERT_EQ(printouts.count(), 2);
    // With detail checked, each player is printed with their number padded to three digits before
    // the name.
    EXPECT_TRUE(printouts.last().find(QStringLiteral("004 Joueur 4 ")).has_value()) << printouts.last().dump();
    EXPECT_TRUE(printouts.last().find(QStringLiteral("005 Joueur 5 ")).has_value());
}

// Where the printout went is news of the list as printed: the list refilled for its round keeps
// it (a result recorded since), refilled for another round or another tournament it does not.
TEST_F(ResultListsTest, ThePrintoutNoticeGoesWhenTheListRefillsForAnotherRoundOrTournament)
{
    // The second tournament has the higher number and is the one the window opens on.
    const auto first = threeRounds();
    threeRounds();
    auto& w = opened();
    valresu& list = recorded();
    showRound(w, "2");
    click(list.imprime);
    ASSERT_FALSE(NoticeText(list).isEmpty());
    refreshResultLists();
    EXPECT_FALSE(NoticeText(list).isEmpty()) << "the same round's list";

    showRound(w, "3");
    // Round 3 of this tournament has no recorded result, so the list holds only its heading.
    EXPECT_EQ(rows(list.les_resultats).size(), 1) << "round 3's list";
    EXPECT_EQ(NoticeText(list), QString());

    click(list.imprime);
    ASSERT_FALSE(NoticeText(list).isEmpty());
    focus(w.listconcours);
    w.listconcours.Text(QString::number(first));
    key(w.listconcours, Qt::Key_Return);
    settle();
    // The other tournament opens at round 3 too, as its lowest round that misses a result. The
    // round is the same, but the tournament changed, and that alone drops the notice.
    ASSERT_EQ(w.Tour.Text(), QStringLiteral("003")) << "the same round of the other tournament";
    EXPECT_EQ(NoticeText(list), QString());
}

}  // namespace
}  // namespace qv::results
