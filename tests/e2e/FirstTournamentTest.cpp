// A new user's first tournament, from the main window to the printed table of games: the
// tournament, its entries, the draw and what a second draw does to it.

#include "ProgramTest.h"
#include "draws/DrawRows.h"

#include "common/Messages.h"
#include "common/TournamentCodes.h"
#include "common/TournamentContext.h"
#include "draws/DrawMessages.h"
#include "draws/TabParties.h"
#include "draws/Tirages.h"
#include "platform/print/PrintRecord.h"
#include "platform/ui/Constants.h"
#include "platform/ui/Dialogs.h"
#include "tournaments/Econcours.h"
#include "tournaments/Ejoueurs.h"

namespace qv::e2e {
namespace {

using db::Sql;
using namespace ui;
using namespace ui::testing;

// The exact text of the entry window's refusal when a new entry matches one already registered for
// the tournament.
const QString duplicate = QStringLiteral("Ce joueur ou un homonyme est dèjà enregistré pour ce concours");

class FirstTournamentTest : public ProgramTest {
protected:
    // The table name comes from a string literal spliced into the SQL text, while the tournament
    // and round are appended as numbers.
    template <std::size_t N>
    int perRound(const char (&table)[N], std::int32_t concours, int tour)
    {
        Sql sql("select count(*) from ");
        sql << table << " where concours=" << concours << " and tour=" << tour;
        return count(sql);
    }

    draws::Tirages& openDraws()
    {
        // EXPECT rather than ASSERT, so a missing window is reported but the form is still fetched
        // and returned.
        click(main().f_tirages);
        EXPECT_TRUE(forms().isShown(QStringLiteral("Tirages")));
        return forms().get<draws::Tirages>();
    }
};

TEST_F(FirstTournamentTest, FromTheFirstTournamentToItsPrintedTableAndASecondDraw)
{
    // 1. The tournament window creates the first tournament and says its number.
    click(main().f_concours);
    ASSERT_TRUE(forms().isShown(QStringLiteral("Econcours")));
    auto& econcours = forms().get<tournaments::Econcours>();
    // The box is scripted before the save click that raises it. It must read mes(95) followed by
    // the six-digit number of the first tournament.
    boxes.expectMsgBox(common::mes(95) + QStringLiteral("000001"), vbOKOnly, programTitle());
    createTournament(econcours, {});
    boxes.verify();
    ASSERT_EQ(count(Sql("select count(*) from Concours")), 1);
    // The NewTournament defaults ask for 4 games, and the doublette discipline gives two players a
    // team.
    EXPECT_EQ(count(Sql("select nbparties from Concours where concours=1")), 4);
    EXPECT_EQ(count(Sql("select tirage from Concours where concours=1")), common::tiragemelee);
    EXPECT_EQ(common::currentTournament().numconcours, 1);
    EXPECT_EQ(common::currentTournament().nbparequipe, 2);

    // 2. Thirteen entries: twelve named players with one shooter, one without a name. The
    // same name in other letters is refused.
    click(main().f_joueurs);
    ASSERT_TRUE(forms().isShown(QStringLiteral("Ejoueurs")));
    auto& ejoueurs = forms().get<tournaments::Ejoueurs>();
    EXPECT_EQ(ejoueurs.tournoi(), 1);
    const QStringList names = {"Dupont", "Martin",  "Durand", "Leroy",  "Petit", "Moreau",
                               "Simon",  "Laurent", "Michel", "Garcia", "David", "Bertrand"};
    for (int i = 0; i < names.size(); ++i)
        registerEntry(ejoueurs, {names[i], QString::number(100 + i), QStringLiteral("Boule d'Or"), i == 3});
    registerEntry(ejoueurs, {QString(), QStringLiteral("999"), QStringLiteral("Club")});
    boxes.expectMsgBox(duplicate, vbOKOnly + vbExclamation, QStringLiteral("Attention"));
    registerEntry(ejoueurs, {QStringLiteral("DUPONT"), QStringLiteral("100"), QStringLiteral("boule d'or")});
    boxes.verify();
    EXPECT_EQ(count(Sql("select count(*) from Engages where concours=1")), 13);
    EXPECT_EQ(count(Sql("select count(*) from Engages where tireur<>0 and concours=1")), 1);
    EXPECT_EQ(count(Sql("select count(*) from Engages e inner join Joueurs j on j.codeJ=e.codjoueur"
                        " where j.Nom='0013' and e.concours=1")),
              1)
        << "the entry without a name has an anonymous player named by its number";
    EXPECT_EQ(count(Sql("select count(*) from Joueurs where upper(Nom)='DUPONT'")), 1);

    // 3. One click draws the four rounds: each round three games of doublettes and one bye.
    auto& tirages = openDraws();
    // The caption counts the 13 entries and the one shooter marked in step 2.
    EXPECT_EQ(tirages.engagement.Caption(), QStringLiteral("13 joueurs dont 1 désignés"));
    click(tirages.Command1);
    EXPECT_EQ(tirages.Text1.Text(), QStringLiteral("Tirage Terminé"));
    // The first three figures are four rounds of the per-round counts checked below: 12×4 players
    // placed, 3×4 games and 1×4 byes.
    EXPECT_EQ(test::drawRowCounts(bdd(), 1), (test::DrawRowCounts{48, 12, 4, 13, common::tiragetermine}));
    for (int tour = 1; tour <= 4; ++tour) {
        SCOPED_TRACE(tour);
        EXPECT_EQ(perRound("Evolution", 1, tour), 12);
        EXPECT_EQ(perRound("scores", 1, tour), 3);
        EXPECT_EQ(perRound("tabexempts", 1, tour), 1);
    }
    // The draw creates the games with both scores still empty.
    EXPECT_EQ(count(Sql("select count(*) from scores where score_1 is not null or score_2 is not null")), 0);

    // 4. The table of games shows every round, and prints it a page a round.
    click(tirages.hit);
    forms().collect();
    ASSERT_TRUE(forms().isShown(QStringLiteral("TabParties")));
    auto& table = forms().get<draws::TabParties>();
    const QStringList lines = table.lines();
    for (int tour = 1; tour <= 4; ++tour)
        EXPECT_EQ(lines.count(QStringLiteral("                    TOUR N°%1").arg(tour)), 1) << tour;
    EXPECT_EQ(lines.filter(QStringLiteral("  Equipe ")).size(), 12) << "three games a round";
    // There is one bye heading a round, padded with thirty trailing spaces.
    EXPECT_EQ(lines.count(QStringLiteral("Exempt(s)") + QString(30, u' ')), 4);
    EXPECT_EQ(lines.last(), QStringLiteral(">>>>>>>>>><Fin du tableau><<<<<<<<<<"));
    for (const QString& name : names)
        EXPECT_EQ(lines.filter(QStringLiteral("-") + name).size() + lines.filter(QStringLiteral("- ") + name).size(), 4)
            << name.toStdString() << ": once a round, playing or sitting out";
    click(table.imprimer);
    ASSERT_EQ(printouts.count(), 1);
    const print::PrintRecord& job = printouts.last();
    EXPECT_TRUE(job.ended);
    // Four pages means one page for each round. The dump is shown only when the check fails.
    EXPECT_EQ(job.pages, 4) << job.dump();
    EXPECT_TRUE(job.textsOn(4).contains(QStringLiteral("TOUR N°4"))) << job.dump();

    // 5. A result entered, then Tirage again: No keeps the draw and its result, Yes draws anew.
    bdd().Execute(Sql("update scores set score_1=13, score_2=7 where tour=1 and concours=1 and equipe_1=1"));
    // The snapshot taken before the question lets the No answer be checked row for row.
    const QString drawn = test::drawDump(bdd(), 1);
    auto& again = openDraws();
    EXPECT_TRUE(again.Etiquettes.Visible()) << "the draw is finished";
    // 13 players in doublettes leave one over, so the byes choice window opens with the draw
    // window.
    EXPECT_TRUE(forms().isShown(QStringLiteral("Grompus"))) << "one player over: the byes choice is offered again";
    EXPECT_EQ(again.Text1.Text(), QString()) << "the offer empties the status line";
    boxes.expectMsgBox(draws::redrawQuestion(), vbYesNo + vbQuestion, QStringLiteral("Attention"), vbNo);
    click(again.Command1);
    boxes.verify();
    EXPECT_EQ(test::drawDump(bdd(), 1), drawn);
    EXPECT_EQ(count(Sql("select count(*) from scores where score_1=13")), 1);

    boxes.expectMsgBox(draws::redrawQuestion(), vbYesNo + vbQuestion, QStringLiteral("Attention"), vbYes);
    click(again.Command1);
    boxes.verify();
    // Yes rebuilds a draw of the same size, so the row counts match step 3.
    EXPECT_EQ(test::drawRowCounts(bdd(), 1), (test::DrawRowCounts{48, 12, 4, 13, common::tiragetermine}));
    EXPECT_EQ(count(Sql("select count(*) from scores where score_1 is not null")), 0)
        << "the result went with the draw";

    // 6. The extra round asked for: the four players who sat out play a fifth round.
    click(again.tourplus);
    // Ticking the extra-round box sets the extra round count to one before the redraw.
    EXPECT_EQ(again.tourcompl(), 1);
    boxes.expectMsgBox(draws::redrawQuestion(), vbYesNo + vbQuestion, QStringLiteral("Attention"), vbYes);
    click(again.Command1);
    boxes.verify();
    // One more round of the four players who had byes adds 4 placed players and 1 game (48+4,
    // 12+1). The bye rows stay at 4 and are all marked as paired.
    EXPECT_EQ(test::drawRowCounts(bdd(), 1), (test::DrawRowCounts{52, 13, 4, 13, common::tiragetermine}));
    EXPECT_EQ(count(Sql("select count(*) from tabexempts where aparié=1")), 4);
}

}  // namespace
}  // namespace qv::e2e
