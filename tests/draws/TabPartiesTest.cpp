// The table of games on a real database copy: its exact lines, its failure message, and its
// printout through the recording printer.

#include "draws/TabParties.h"
#include "DrawWindowTest.h"
#include "draws/DrawMessages.h"
#include "draws/Tirages.h"
#include "platform/print/Printer.h"
#include "platform/ui/Forms.h"
#include "platform/ui/Notice.h"

namespace qv::draws {
namespace {

using db::Sql;
using ui::testing::click;
using namespace ui;

// Thirty blanks padding the byes header and the bye lines.
const QString blanks30(30, u' ');

// Pads the team-1 cell to 30 characters so that team 2's column starts after it; leftJustified
// does not cut longer text by default.
QString column(const QString& text) { return text.leftJustified(30, u' '); }

class TabPartiesTest : public DrawWindowTest {
protected:
    // Five doublette entries over two rounds on numbered pitches. Entry 2 is anonymous and
    // entry 4 a designated shooter; the first player of a team leads its rows.
    std::int32_t drawnTournament()
    {
        test::TournamentSettings settings;
        settings.nbparties = 2;
        settings.nbterrains = 2;
        const auto concours = test::addTournament(bdd(), settings);
        test::addEntries(bdd(), concours,
                         {{false, false, QStringLiteral("Martin")},
                          {false, true, {}},
                          {false, false, QStringLiteral("Durand")},
                          {true, false, QStringLiteral("Leroy")},
                          {false, false, QStringLiteral("Petit")}});
        // Setting codtirage to numengag makes the codes written to Evolution the entry numbers, so
        // code 4 is Leroy and code 5 Petit.
        bdd().Execute(Sql("update Engages set codtirage=numengag where concours=") << concours);
        // Only Martin gets a first name, which shows as "Martin Paul".
        bdd().Execute(Sql("update Joueurs set Prenom='Paul' where Nom='Martin'"));
        const auto evolution = [&](int tour, int equipe, int joueur, int terrain) {
            bdd().Execute(Sql("insert into Evolution (concours, tour, equipe, joueur, terrain) values (?, ?, ?, ?, ?)"),
                          {concours, tour, equipe, joueur, terrain});
        };
        const auto game = [&](int tour, int one, int two) {
            bdd().Execute(Sql("insert into scores (concours, tour, equipe_1, equipe_2) values (?, ?, ?, ?)"),
                          {concours, tour, one, two});
        };
        const auto bye = [&](int tour, int exempt) {
            bdd().Execute(Sql("insert into tabexempts (concours, tour, exempt) values (?, ?, ?)"),
                          {concours, tour, exempt});
        };
        // The comma operator runs the inserts left to right, so their rowids follow the listed
        // order.
        evolution(1, 1, 1, 1), evolution(1, 5, 5, 1), evolution(1, 1, 3, 1), evolution(1, 5, 4, 1);
        game(1, 1, 5);
        bye(1, 2);
        evolution(2, 5, 5, 1), evolution(2, 2, 2, 1), evolution(2, 5, 3, 1), evolution(2, 2, 4, 1);
        game(2, 5, 2);
        bye(2, 1);
        return concours;
    }

    TabParties& shown(std::int32_t concours)
    {
        // The window reads the tournament number, the pitch count and the players per team from
        // the current tournament, so they are set before it is shown.
        common::currentTournament().numconcours = concours;
        common::currentTournament().nbterrains = 2;
        common::currentTournament().nbparequipe = 2;
        auto& w = forms().get<TabParties>();
        w.Show();
        return w;
    }
};

TEST_F(TabPartiesTest, ListsEveryRoundWithItsByesPitchesAndTeams)
{
    auto& w = shown(drawnTournament());

    // The anonymous entry 2 shows as " 002" when on a bye and as "002-" in a team; Martin's bye is
    // " 001- Martin", unlike his game line. A line of 51 underscores separates the rounds, and the
    // end marker follows the last one.
    const QStringList expected = {
        QStringLiteral("                    TOUR N°1"),
        QStringLiteral("Exempt(s)") + blanks30,
        QStringLiteral(" 002") + blanks30,
        blanks30,
        QStringLiteral(">Terrain N° 1") + QString(20, u' '),
        column(QStringLiteral("  Equipe 1")) + QStringLiteral("  Equipe 5"),
        column(QStringLiteral("001-Martin Paul")) + QStringLiteral("004-Leroy "),
        column(QStringLiteral("003-Durand ")) + QStringLiteral("005-Petit "),
        QString(51, u'_'),
        QStringLiteral("                    TOUR N°2"),
        QStringLiteral("Exempt(s)") + blanks30,
        QStringLiteral(" 001- Martin") + blanks30,
        blanks30,
        QStringLiteral(">Terrain N° 1") + QString(20, u' '),
        column(QStringLiteral("  Equipe 2")) + QStringLiteral("  Equipe 5"),
        column(QStringLiteral("004-Leroy ")) + QStringLiteral("005-Petit "),
        column(QStringLiteral("002-")) + QStringLiteral("003-Durand "),
        QStringLiteral(">>>>>>>>>><Fin du tableau><<<<<<<<<<"),
    };
    EXPECT_EQ(w.lines(), expected);
    EXPECT_EQ(w.Caption(), common::mes(46));
    EXPECT_EQ(w.tableau.FontName(), QStringLiteral("Courier"));

    // Coming back to the window builds the same lines again.
    ui::testing::activate(w);
    // Activating the window again rebuilds the same list rather than adding to it.
    EXPECT_EQ(w.lines(), expected);
}

TEST_F(TabPartiesTest, ATournamentWithoutDrawHasAnEmptyTable)
{
    const auto concours = test::addTournament(bdd(), {});
    test::addEntries(bdd(), concours, 8);
    // Without Evolution rows the table stays empty, and no box is expected.
    EXPECT_TRUE(shown(concours).lines().isEmpty());
}

TEST_F(TabPartiesTest, ADrawnEntryWithoutItsPlayerCannotBeShown)
{
    const auto concours = drawnTournament();
    // Removing Petit's player leaves a drawn entry with no player, which brings the "Affichage
    // impossible" box and an empty table.
    bdd().Execute(Sql("delete from Joueurs where Nom='Petit'"));

    boxes.expectMsgBox(QStringLiteral("Affichage impossible"), vbOKOnly, QStringLiteral("Tableau des rencontres"));
    EXPECT_TRUE(shown(concours).lines().isEmpty());
}

TEST_F(TabPartiesTest, ShowingTheTableClosesTheDrawWindow)
{
    const auto concours = drawnTournament();
    common::currentTournament().numconcours = concours;
    // Showing Tirages for a drawn tournament asks the byes question; Cancel leaves that window
    // loaded until the table is shown.
    boxes.expectMsgBox(byesQuestion(), vbYesNoCancel + vbQuestion, QStringLiteral("Attention"), vbCancel);
    forms().Show(QStringLiteral("Tirages"));
    shown(concours);
    // collect finishes the unload that showing the table requested, so the check after it sees
    // Tirages gone.
    forms().collect();
    EXPECT_FALSE(forms().isLoaded(QStringLiteral("Tirages")));
}

TEST_F(TabPartiesTest, PrintsTheLinesShownAPageARound)
{
    auto& w = shown(drawnTournament());

    click(w.imprimer);

    ASSERT_EQ(printouts.count(), 1);
    const print::PrintRecord& job = printouts.last();
    EXPECT_TRUE(job.ended);
    // Two pages for two rounds: each round starts a page, and the end marker is found somewhere in
    // the job.
    EXPECT_EQ(job.pages, 2) << job.dump();
    EXPECT_TRUE(job.textsOn(1).contains(QStringLiteral("TOUR N°1"))) << job.dump();
    EXPECT_TRUE(job.textsOn(2).contains(QStringLiteral("TOUR N°2"))) << job.dump();
    EXPECT_TRUE(job.textsOn(2).contains(QStringLiteral("003-Durand"))) << job.dump();
    EXPECT_TRUE(job.find(QStringLiteral(">>>>>>>>>><Fin du tableau><<<<<<<<<<")).has_value()) << job.dump();
    // Where the printout went is told on the window, without a box.
    EXPECT_EQ(ui::NoticeText(w), print::Printer::lastOutcome().statusText());
    EXPECT_FALSE(ui::NoticeText(w).isEmpty());
}

}  // namespace
}  // namespace qv::draws
