// Two tournaments made and drawn through the windows; an entry corrected, the list of entries
// printed, then the first tournament deleted: nothing of it is left, the other is intact.

#include "ProgramTest.h"
#include "draws/DrawRows.h"

#include "common/Messages.h"
#include "common/TournamentCodes.h"
#include "common/TournamentContext.h"
#include "common/helpers/ZeroPadding.h"
#include "draws/Tirages.h"
#include "platform/print/PrintRecord.h"
#include "platform/ui/Constants.h"
#include "platform/ui/Dialogs.h"
#include "tournaments/Econcours.h"
#include "tournaments/Ejoueurs.h"
#include "tournaments/listengag.h"

namespace qv::e2e {
namespace {

using db::Sql;
using namespace ui;
using namespace ui::testing;

class TournamentLifeTest : public ProgramTest {
protected:
    // The rows of the tournament in every table that holds some.
    int rowsOf(std::int32_t concours)
    {
        Sql sql("select (select count(*) from Concours where concours=");
        sql << concours << ") + (select count(*) from Engages where concours=" << concours
            << ") + (select count(*) from Evolution where concours=" << concours
            << ") + (select count(*) from scores where concours=" << concours
            << ") + (select count(*) from tabexempts where concours=" << concours << ")";
        return count(sql);
    }
};

TEST_F(TournamentLifeTest, ACorrectionThePrintedListAndTheDeletionOfATournament)
{
    // 1. Two drawn tournaments.
    boxes.expectMsgBox(common::mes(95) + QStringLiteral("000001"), vbOKOnly, programTitle());
    drawnTournamentOfEight({}, QStringLiteral("Premier"));
    boxes.verify();
    drawnTournamentOfEight({}, QStringLiteral("Second"));
    ASSERT_EQ(count(Sql("select avancement from Concours where concours=1")), common::tiragetermine);
    ASSERT_EQ(count(Sql("select avancement from Concours where concours=2")), common::tiragetermine);

    // 2. An entry of the second one corrected: its new club makes a new player.
    click(main().f_joueurs);
    auto& ejoueurs = forms().get<tournaments::Ejoueurs>();
    ASSERT_EQ(ejoueurs.tournoi(), 2);
    focus(ejoueurs.Equipe);
    ejoueurs.Equipe.Text(QStringLiteral("1"));
    focus(ejoueurs.NomJ(0));
    EXPECT_EQ(ejoueurs.NomJ(0).Text(), QStringLiteral("Secondb"));
    ejoueurs.Société.Text(QString());
    focus(ejoueurs.Société);
    type(ejoueurs.Société, QStringLiteral("Autre Club"));
    click(ejoueurs.Okc);
    EXPECT_EQ(count(Sql("select count(*) from Engages e inner join Joueurs j on j.codeJ=e.codjoueur"
                        " where e.concours=2 and e.numengag=1 and j.Nom='Secondb' and j.societe='Autre Club'")),
              1);
    EXPECT_EQ(count(Sql("select count(*) from Engages where concours=2")), 8);

    // 3. The list of entries printed.
    ASSERT_TRUE(forms().isShown(QStringLiteral("listengag")));
    click(forms().get<tournaments::listengag>().imprimer);
    ASSERT_EQ(printouts.count(), 1);
    EXPECT_TRUE(printouts.last().ended);
    EXPECT_TRUE(printouts.last().find(QStringLiteral("Secondb")).has_value()) << printouts.last().dump();
    EXPECT_TRUE(printouts.last().find(QStringLiteral("Secondi")).has_value()) << printouts.last().dump();

    // 4. The first tournament deleted through the tournament window.
    const QString second = test::drawDump(bdd(), 2);
    const int secondRows = rowsOf(2);
    click(main().f_concours);
    auto& econcours = forms().get<tournaments::Econcours>();
    focus(econcours.référence);
    econcours.référence.Text(common::cadrezero(1, 6));
    key(econcours.référence, Qt::Key_Return);
    boxes.expectMsgBox(common::mes(54) + " " + common::mes(55) + "\r\n" + common::mes(96), vbYesNo,
                       QStringLiteral("Quirvane"), vbYes);
    click(econcours.Supprimer);
    boxes.verify();
    EXPECT_EQ(rowsOf(1), 0);
    EXPECT_EQ(rowsOf(2), secondRows);
    EXPECT_EQ(test::drawDump(bdd(), 2), second);
    EXPECT_EQ(count(Sql("select count(*) from Joueurs where Nom like 'Premier%'")), 8) << "named players stay known";
}

}  // namespace
}  // namespace qv::e2e
