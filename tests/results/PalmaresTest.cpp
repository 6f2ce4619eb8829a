// The ranking window on a real database copy, its scores seeded straight in the tables.

#include "results/Palmares.h"
#include "common/LoadTournament.h"
#include "common/ProgramFolder.h"
#include "common/SortOrder.h"
#include "common/TournamentContext.h"
#include "platform/ui/Forms.h"
#include "platform/ui/Units.h"
#include "printing/PalmaresFile.h"
#include "results/ResultWindows.h"
#include "results/ranking/RankingCompletion.h"
#include "support/FileContents.h"
#include "support/rows/TournamentRows.h"
#include "support/windows/ConnectedWindowTest.h"

#include <QAbstractScrollArea>
#include <QScrollBar>

namespace qv::results {
namespace {

using db::Sql;
using ui::testing::click;
using ui::testing::clickCell;
using namespace ui;

// Expected captions of TITRE(1) under the games rule: the partial one while a game shown lacks its
// score, the complete one once all are scored.
const QString partial = QStringLiteral("Classements du concours\r\n(Résultats Partiels)");
const QString complete = QStringLiteral("Classements du concours\r\n(Résultats complets)");
// Texts of the two boxes the completion button asks in turn, the score to credit and then the
// number of games; the expected boxes are matched against them, \r\n included.
const QString scorePrompt = QStringLiteral("Indiquez le score a prendre en compte\r\nexemple 13-7");
const QString gamesPrompt = QStringLiteral("Indiquez le nombre de parties ");

// Each test seeds a tournament straight into the tables of the connected database, then opens the
// ranking window on it.
class PalmaresTest : public test::ConnectedWindowTest {
protected:
    void SetUp() override
    {
        // The base setup comes first so the database is connected before the result windows are
        // registered with forms().
        ConnectedWindowTest::SetUp();
        registerResultWindows();
        // The sort order is shared, and a right click in the grid changes it, so each test starts
        // from the reset value.
        common::resetOrdretri();
    }

    void TearDown() override
    {
        // tournament() makes its tournament the current one through chargeconcours; it is cleared
        // before the base teardown.
        common::resetCurrentTournament();
        ConnectedWindowTest::TearDown();
    }

    // A formed-teams tournament of `entries` teams, each entry its own draw code.
    std::int32_t tournament(int entries, std::int16_t nbparties, int resultats13 = 1)
    {
        test::TournamentSettings settings = test::formedTeams();
        settings.nbparties = nbparties;
        settings.avancement = 3;
        concours_ = test::addTournament(bdd(), settings);
        // resultats_13 picks the rule: 1 gives the games rule (column 2 "Parties"), 0 the points
        // rule (column 2 "Points").
        bdd().Execute(Sql("update Concours set resultats_13=") << resultats13 << " where concours=" << concours_);
        test::addEntries(bdd(), concours_, entries);
        // Each draw code equals its entry number, so the team numbers passed to game() name
        // entries directly: team 1 shows as "001-Joueur 1".
        bdd().Execute(Sql("update Engages set codtirage=numengag where concours=") << concours_);
        // Loads the tournament as the current one before any window opens on it.
        common::chargeconcours(concours_);
        return concours_;
    }

    // A game of round `tour` between two teams (their draw codes); no score gives no result.
    void game(int tour, int one, int two, std::optional<int> s1 = {}, std::optional<int> s2 = {})
    {
        const auto evolution = [&](int team) {
            // One Evolution row per team, its player the entry with the same code, so each team is
            // a single entry.
            bdd().Execute(Sql("insert into Evolution (concours, tour, equipe, joueur) values (?, ?, ?, ?)"),
                          {concours_, tour, team, team});
        };
        evolution(one);
        // A second team of 0 is a bye: it gets no Evolution row, but the scores row keeps
        // equipe_2=0.
        if (two > 0)
            evolution(two);
        bdd().Execute(Sql("insert into scores (concours, tour, equipe_1, equipe_2) values (?, ?, ?, ?)"),
                      {concours_, tour, one, two});
        // Both scores or neither: with one missing the score columns stay null and the game counts
        // as having no result.
        if (s1 && s2)
            bdd().Execute(Sql("update scores set score_1=?, score_2=? where concours=? and tour=? and equipe_1=?"),
                          {*s1, *s2, concours_, tour, one});
    }

    Palmares& opened()
    {
        auto& window = forms().get<Palmares>();
        // Showing the window ranks its data; a Hide then Show ranks again, as the activation test
        // relies on.
        window.Show();
        return window;
    }

    // Each row's cells joined by blanks.
    static QStringList grid(const Palmares& window)
    {
        QStringList rows;
        // Row 0 is the heading and is skipped.
        for (int row = 1; row < window.Résultats.Rows(); ++row) {
            QStringList cells;
            for (int col = 0; col < window.Résultats.Cols(); ++col)
                cells << window.Résultats.TextMatrix(row, col);
            // A row reads rank, team, games, won, lost, Pp, Pc, Dif., e.g. "1 001-Joueur 1 2 2 0
            // 26 12 14".
            rows << cells.join(QLatin1Char(' '));
        }
        return rows;
    }

    static QString states(const Palmares& window)
    {
        const RankingCriteria c = window.criteria();
        // One digit per selector state (won, Pp, Pc, Dif.); the opened window gives "1120".
        return QStringLiteral("%1%2%3%4").arg(int(c.won)).arg(int(c.pp)).arg(int(c.pc)).arg(int(c.dif));
    }

    // Three teams over two rounds: 1 beats 2 and 3; 3 beats 2; team 4 never has a result.
    void threeRankedAndOneWithout()
    {
        tournament(4, 2);
        // Traced: team 1 scores 13+13=26 against 7+5=12 with 2 wins; team 3 has only its 13-12
        // game, since its game with 4 has no score; team 2 scores 7+12=19 against 26.
        game(1, 1, 2, 13, 7);
        game(1, 3, 4);
        game(2, 3, 2, 13, 12);
        game(2, 4, 1, 5, 13);
    }

    std::int32_t concours_ = 0;
};

TEST_F(PalmaresTest, OpensRankedWithTheTotalsOfEveryEntry)
{
    threeRankedAndOneWithout();
    Palmares& window = opened();
    EXPECT_EQ(window.Caption(), QStringLiteral("Podium"));
    EXPECT_EQ(window.Résultats.TextMatrix(0, 2), QStringLiteral("Parties"));
    EXPECT_EQ(window.TITRE(1).Caption(), partial);  // team 4 lacks a result in round 1
    EXPECT_EQ(grid(window), (QStringList{
                                "1 001-Joueur 1 2 2 0 26 12 14",
                                "2 003-Joueur 3 1 1 0 13 12 1",
                                "3 002-Joueur 2 2 0 2 19 26 -7",
                                "4 004-Joueur 4 1 0 1 5 13 -8",
                            }));
    EXPECT_EQ(states(window), QStringLiteral("1120"));
    // Each selector on the right end of its heading, the grid as wide as its columns.
    double right = window.Résultats.Left();
    // Columns 0 to 3 end at the right edge of the won column, which the win(1) selector is placed
    // from.
    for (int c = 0; c <= 3; ++c)
        right += window.Résultats.ColWidth(c);
    EXPECT_DOUBLE_EQ(window.win(1).Left(), right - 230);
    EXPECT_DOUBLE_EQ(window.win(1).Top(), 760);
}

TEST_F(PalmaresTest, ARankingLongerThanItsGridKeepsEveryColumnBesideTheScrollBar)
{
    {
        // One transaction around the 130 games, committed once the seeding is done.
        db::Transaction seeding(bdd());
        tournament(260, 1);
        for (int team = 1; team <= 260; team += 2)
            game(1, team, team + 1, 13, team % 13);
        seeding.commit();
    }
    Palmares& window = opened();
    // The heading plus one row per entry: 1 + 260.
    ASSERT_EQ(window.Résultats.Rows(), 261);
    auto* view = qobject_cast<QAbstractScrollArea*>(window.Résultats.widget());
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(view->verticalScrollBar()->isVisible());
    EXPECT_EQ(view->horizontalScrollBar()->maximum(), 0);  // nothing to scroll across
    // Cell (0, 7) is the Dif. heading; its right edge must lie inside the viewport, not under the
    // scroll bar.
    const QRect dif = window.Résultats.cellRect(0, 7);
    EXPECT_LE(dif.right(), view->viewport()->width() - 1);
    // The Dif. selector stays on its heading, left of the scroll bar, inside the window.
    const double gridRight = window.Résultats.Left() + window.Résultats.Width();
    // twipsX turns the scroll bar's pixel width into the units of Left(); the +1 allows an equal
    // edge.
    EXPECT_LT(window.ga(0).Left() + 230, gridRight - twipsX(view->verticalScrollBar()->width()) + 1);
    // The space right of the grid is at least its left margin.
    EXPECT_LE(gridRight + window.Résultats.Left(), window.ScaleWidth());
}

TEST_F(PalmaresTest, WithoutAnyGameOnlyTheHeadingAndTheDesignTitle)
{
    tournament(3, 2, 0);
    Palmares& window = opened();
    EXPECT_EQ(window.Résultats.Rows(), 1);
    // Under the points rule column 2 is headed "Points" even with no game at all.
    EXPECT_EQ(window.Résultats.TextMatrix(0, 2), QStringLiteral("Points"));
    // No game, so the design-time title is left as it stands.
    EXPECT_EQ(window.TITRE(1).Caption(), QStringLiteral("Classement  du concours"));
    click(window.trier);
    EXPECT_EQ(window.Résultats.Rows(), 1);
}

TEST_F(PalmaresTest, PointsRuleCountsPointsAndTheStatusCountsGames)
{
    tournament(2, 2, 0);
    // Team 1 scores 13+9=22 against 8+11=19; team 2 the reverse; each wins one game, and every
    // game is scored, so the title is the complete one.
    game(1, 1, 2, 13, 8);
    game(2, 2, 1, 11, 9);
    Palmares& window = opened();
    EXPECT_EQ(window.TITRE(1).Caption(), complete);
    EXPECT_EQ(grid(window), (QStringList{"1 001-Joueur 1 3 1 1 22 19 3", "2 002-Joueur 2 2 1 1 19 22 -3"}));
}

TEST_F(PalmaresTest, UnderThePointsRuleAnEntryThatLostEveryGameIsRanked)
{
    tournament(4, 2, 0);
    game(1, 1, 2, 13, 8);
    game(1, 3, 4);
    game(2, 3, 2, 11, 9);
    // No score for team 4 in either round: it stays unranked ("n.c.") while team 2, which lost
    // both, is ranked third.
    game(2, 4, 1);
    Palmares& window = opened();
    EXPECT_EQ(grid(window), (QStringList{"1 001-Joueur 1 3 1 0 13 8 5", "2 003-Joueur 3 2 1 0 11 9 2",
                                         "3 002-Joueur 2 0 0 2 17 24 -7", "n.c. 004-Joueur 4 0 0 0 0 0 0"}));
}

TEST_F(PalmaresTest, DrawRowsWithoutAnEntryCountForNobody)
{
    tournament(3, 1);
    game(1, 1, 2, 13, 4);
    game(1, 3, 0);  // a bye without a score
    // An entry registered after the draw (draw code 0) and a team-0 row of a stored bye.
    test::addEntries(bdd(), concours_, 1, 4);
    bdd().Execute(Sql("insert into Evolution (concours, tour, equipe, joueur) values (?, 1, 0, 0)"), {concours_});
    // Entry 2 deleted since the draw: its opponent keeps the game.
    bdd().Execute(Sql("delete from Engages where numengag=2 and concours=") << concours_);
    Palmares& window = opened();
    // Entry 4 and the team-0 row are absent; team 1 keeps its 13-4 win over the deleted entry 2.
    EXPECT_EQ(grid(window), (QStringList{"1 001-Joueur 1 1 1 0 13 4 9", "n.c. 003-Joueur 3 0 0 0 0 0 0"}));
}

TEST_F(PalmaresTest, ActivationResetsThreeSelectorsKeepsTheDifferenceAndRanksAgain)
{
    threeRankedAndOneWithout();
    Palmares& window = opened();
    // Clicks traced: win(1) sets won to 2, pp(1) then pp(2) leave Pp at 0, ga(0) sets Dif. to 1,
    // giving "2021".
    click(window.win(1));  // -> smaller first
    click(window.pp(1));
    click(window.pp(2));  // -> off
    click(window.ga(0));  // -> larger first
    EXPECT_EQ(states(window), QStringLiteral("2021"));
    EXPECT_EQ(grid(window).first().left(2), QStringLiteral("1 "));  // no change before "Calculer"
    click(window.trier);
    EXPECT_EQ(window.Résultats.TextMatrix(1, 1), QStringLiteral("004-Joueur 4"));  // fewest wins first

    window.Hide();
    window.Show();
    // Activation puts won, Pp and Pc back to 1, 1 and 2 and keeps Dif. at 1, then ranks again with
    // team 1 first.
    EXPECT_EQ(states(window), QStringLiteral("1121"));
    EXPECT_EQ(window.Résultats.TextMatrix(1, 1), QStringLiteral("001-Joueur 1"));
}

TEST_F(PalmaresTest, ARightClickSortsTheColumnWithTheSharedOrderAndALeftClickNothing)
{
    threeRankedAndOneWithout();
    Palmares& window = opened();
    const QStringList ranked = grid(window);
    // A left click on a cell leaves every row where it was.
    clickCell(window.Résultats, 2, 5);
    EXPECT_EQ(grid(window), ranked);

    common::ordretri() = common::sortGenericAscending;
    // A right click flips the shared order before sorting: ascending becomes descending.
    clickCell(window.Résultats, 1, 5, Qt::RightButton);  // Pp, descending
    EXPECT_EQ(common::ordretri(), common::sortGenericDescending);
    EXPECT_EQ(window.Résultats.TextMatrix(1, 5), QStringLiteral("26"));
    EXPECT_EQ(window.Résultats.TextMatrix(4, 5), QStringLiteral("5"));
    EXPECT_EQ(window.Résultats.TextMatrix(2, 1), QStringLiteral("002-Joueur 2"));
    // Row 2 is team 2, whose rank 3 moved with it.
    EXPECT_EQ(window.Résultats.TextMatrix(2, 0), QStringLiteral("3"));  // the rank moved with its row
    clickCell(window.Résultats, 1, 7, Qt::RightButton);                 // Dif., ascending
    EXPECT_EQ(common::ordretri(), common::sortGenericAscending);
    EXPECT_EQ(window.Résultats.TextMatrix(1, 7), QStringLiteral("-8"));
    clickCell(window.Résultats, 1, 2, Qt::RightButton);  // games as text, descending
    EXPECT_EQ(common::ordretri(), common::sortTextDescendingIgnoringCase);
    // Team 2 and team 1 both played 2 games; team 2, ahead after the Dif. sort, stays on top, so
    // rank 3 comes first.
    EXPECT_EQ(window.Résultats.TextMatrix(1, 2), QStringLiteral("2"));
    EXPECT_EQ(window.Résultats.TextMatrix(1, 0), QStringLiteral("3"));
    clickCell(window.Résultats, 1, 0, Qt::RightButton);  // the rank column sorts too
    EXPECT_EQ(common::ordretri(), common::sortGenericAscending);
    EXPECT_EQ(window.Résultats.TextMatrix(1, 0), QStringLiteral("1"));
}

TEST_F(PalmaresTest, CompletionCreditsTheMissingGamesAndTheTitleShowsTheAnswer)
{
    tournament(3, 5);
    // Team 1: 3 games, 2 won, Pp 30, Pc 28 (the worked example), ranked third; teams 2
    // and 3 have their 5 games, byes scored.
    game(1, 1, 2, 13, 5);
    game(2, 1, 3, 13, 10);
    game(3, 1, 2, 4, 13);
    game(4, 2, 3, 13, 0);
    game(5, 2, 3, 1, 13);
    game(1, 3, 0, 0, 13);
    game(2, 2, 0, 13, 0);
    game(3, 3, 0, 13, 0);
    Palmares& window = opened();
    ASSERT_EQ(window.Résultats.TextMatrix(3, 1), QStringLiteral("001-Joueur 1"))
        << grid(window).join("\n").toStdString();

    // "9-5" and "7-13" are each refused with their own message and the score box asked again;
    // "13-7" is taken, then 9 games.
    boxes.expectInputBox(scorePrompt, completionTitle, QStringLiteral("9-5"))
        .expectMsgBox(scoreFormRefusal, vbOKOnly, programTitle())
        .expectInputBox(scorePrompt, completionTitle, QStringLiteral("7-13"))
        .expectMsgBox(winnerFirstRefusal, vbOKOnly, programTitle())
        .expectInputBox(scorePrompt, completionTitle, QStringLiteral("13-7"))
        .expectInputBox(gamesPrompt, completionTitle, QStringLiteral("9"));
    click(window.Command1);
    boxes.verify();
    // The first score box offers "13-7" as its default.
    EXPECT_EQ(boxes.shown().front().defaultText, QStringLiteral("13-7"));
    EXPECT_EQ(window.TITRE(1).Caption(), QStringLiteral("Classements du concours\r\nRésultats Complétés (9)"));
    EXPECT_EQ(window.Résultats.TextMatrix(3, 0), QStringLiteral("3"));  // not re-ranked
    // Team 1 lacks 2 of 5 games, each credited as 13-7: 2+2=4 wins, Pp 30+26=56, Pc 28+14=42, Dif.
    // 14, losses still 1.
    EXPECT_EQ(grid(window)[2], QStringLiteral("3 001-Joueur 1 5 4 1 56 42 14"));

    // "Calculer" ranks the completed values.
    click(window.trier);
    EXPECT_EQ(window.Résultats.TextMatrix(1, 1), QStringLiteral("001-Joueur 1"));
}

TEST_F(PalmaresTest, CancellingEitherBoxChangesNothing)
{
    threeRankedAndOneWithout();
    Palmares& window = opened();
    const QStringList before = grid(window);
    // An empty answer cancels, in either box; it takes two clicks to reach the second box.
    boxes.expectInputBox(scorePrompt, completionTitle, QString())
        .expectMsgBox(QStringLiteral("Opération annulée"), vbOKOnly, completionTitle)
        .expectInputBox(scorePrompt, completionTitle, QStringLiteral("13-7"))
        .expectInputBox(gamesPrompt, completionTitle, QString())
        .expectMsgBox(QStringLiteral("Opération annulée"), vbOKOnly, completionTitle);
    click(window.Command1);
    click(window.Command1);
    EXPECT_EQ(grid(window), before);
    EXPECT_EQ(window.TITRE(1).Caption(), partial);
}

TEST_F(PalmaresTest, PrintsTheGridAsItStandsAndWritesTheFile)
{
    threeRankedAndOneWithout();
    // A name with a semicolon and quotes tests the file's quoting: the field in quotes, each inner
    // quote doubled.
    bdd().Execute(Sql("update Joueurs set Nom='Hervé; \"le grand\"' where Nom='JOUEUR 3'"));
    Palmares& window = opened();
    // The right click sorts by team name, so rows are printed and written in that order: ranks 1,
    // 3, 2, 4.
    clickCell(window.Résultats, 1, 1, Qt::RightButton);
    click(window.imprimer);
    ASSERT_EQ(printouts.count(), 1);
    EXPECT_TRUE(printouts.last().ended);
    EXPECT_TRUE(printouts.last().find(QStringLiteral("(Résultats Partiels)")).has_value());
    // The file uses semicolons, CRLF line ends and one byte per accented letter (\xE9 for é).
    EXPECT_EQ(test::readFile(common::ProgramFolder::file(QString::fromLatin1(printing::palmaresFileName))),
              QByteArray("Clt;Equipe;Jeux;Gagn\xE9s;Perdus;Pp;Pc;Dif.\r\n"
                         "1;001-Joueur 1;2;2;0;26;12;14\r\n"
                         "3;002-Joueur 2;2;0;2;19;26;-7\r\n"
                         "2;\"003-Herv\xE9; \"\"le grand\"\"\";1;1;0;13;12;1\r\n"
                         "4;004-Joueur 4;1;0;1;5;13;-8\r\n"));
}

}  // namespace
}  // namespace qv::results
