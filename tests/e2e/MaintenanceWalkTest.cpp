// The maintenance commands of the main window's menu on a tournament made through the
// windows: backup and restore, then every tournament deleted, with the program going on.

#include "ProgramTest.h"

#include "common/Messages.h"
#include "common/TournamentContext.h"
#include "platform/ui/Constants.h"
#include "platform/ui/Dialogs.h"
#include "tournaments/Econcours.h"
#include "tournaments/Ejoueurs.h"

#include <QFile>

namespace qv::e2e {
namespace {

using db::Sql;
using namespace ui;
using namespace ui::testing;

class MaintenanceWalkTest : public ProgramTest {
protected:
    tournaments::Econcours& openTournamentWindow()
    {
        click(main().f_concours);
        EXPECT_TRUE(forms().isShown(QStringLiteral("Econcours")));
        return forms().get<tournaments::Econcours>();
    }

    void box(const QString& text, int style = vbOKOnly, int answer = vbOK)
    {
        boxes.expectMsgBox(text, style, programTitle(), answer);
    }

    QStringList tournamentNumbers()
    {
        QStringList numbers;
        for (auto rs = bdd().OpenSnapshot("select concours from Concours order by concours"); !rs.EOF(); rs.MoveNext())
            numbers << rs["concours"].toText();
        return numbers;
    }
};

TEST_F(MaintenanceWalkTest, BackupRestoreThenDeleteAllAndStartAgain)
{
    // 1. A first tournament with a named entry and one without a name.
    box(common::mes(95) + QStringLiteral("000001"));
    createTournament(openTournamentWindow(), {});
    boxes.verify();
    click(main().f_joueurs);
    auto& ejoueurs = forms().get<tournaments::Ejoueurs>();
    registerEntry(ejoueurs, {QStringLiteral("Dupont"), QStringLiteral("100")});
    registerEntry(ejoueurs, {QString(), QStringLiteral("200")});
    ASSERT_EQ(count(Sql("select count(*) from Engages where concours=1")), 2);

    // 2. Backup, a second tournament, then the backup restored: the second one is gone.
    box(QStringLiteral("Opération terminée"));
    chooseMenu(QStringLiteral("&Sauvegarder-Réparer"));
    boxes.verify();
    auto& econcours = openTournamentWindow();
    EXPECT_EQ(econcours.référence.Text(), QStringLiteral("000002"));
    createTournament(econcours, {});
    ASSERT_EQ(tournamentNumbers(), (QStringList{"1", "2"}));

    box(restoreQuestion, vbYesNo + vbExclamation, vbYes);
    box(QStringLiteral("Opération terminée avec succes"));
    chooseMenu(QStringLiteral("Restaurer la dernière sauvegarde"));
    boxes.verify();
    EXPECT_EQ(tournamentNumbers(), QStringList{"1"});
    EXPECT_EQ(count(Sql("select count(*) from Engages where concours=1")), 2);
    EXPECT_EQ(common::currentTournament().numconcours, 0);
    EXPECT_FALSE(forms().isLoaded(QStringLiteral("Econcours")));

    // 3. The program goes on with the restored database.
    createTournament(openTournamentWindow(), {QStringLiteral("21/06/2030")});
    EXPECT_EQ(tournamentNumbers(), (QStringList{"1", "2"}));
    EXPECT_EQ(bdd().OpenSnapshot("select date from Concours where concours=2")["date"].toDate(), QDate(2030, 6, 21));

    // 4. A backup file replaced by garbage is refused and the tournaments stay.
    {
        QFile backup(folder.file(QStringLiteral("myTmpDB.mde")));
        ASSERT_TRUE(backup.open(QIODevice::WriteOnly | QIODevice::Truncate));
        backup.write(QByteArray(8192, '\x5a'));
    }
    box(QStringLiteral("Il n'existe aucune sauvegarde valide\r\nLe fichier %1 ne s'ouvre pas avec le mot de passe "
                       "de quirvane.conf : ce fichier quirvane.conf n'est pas celui de l'installation qui l'a créé, "
                       "ou ce n'est pas une base de données Quirvane, ou il est endommagé.\r\nRemettez le fichier "
                       "quirvane.conf de cette installation, ou remplacez ce fichier par une sauvegarde faite avec "
                       "elle.")
            .arg(folder.file(QStringLiteral("myTmpDB.mde"))));
    chooseMenu(QStringLiteral("Restaurer la dernière sauvegarde"));
    boxes.verify();
    EXPECT_EQ(tournamentNumbers(), (QStringList{"1", "2"}));

    // 5. Every tournament deleted: the named player stays, the nameless one goes, and the
    // next tournament is number 1 again.
    box(deleteAllQuestion, vbYesNo + vbQuestion, vbYes);
    box(QStringLiteral("Opération terminée avec succes"));
    chooseMenu(QStringLiteral("Effacer tous les concours"));
    boxes.verify();
    EXPECT_TRUE(tournamentNumbers().isEmpty());
    EXPECT_EQ(count(Sql("select count(*) from Engages")), 0);
    EXPECT_EQ(count(Sql("select count(*) from Joueurs where Nom='Dupont'")), 1);
    EXPECT_EQ(count(Sql("select count(*) from Joueurs")), 1) << "the anonymous player is gone";

    auto& fresh = openTournamentWindow();
    EXPECT_FALSE(fresh.référence.Visible()) << "no tournament to choose";
    box(common::mes(95) + QStringLiteral("000001"));
    createTournament(fresh, {});
    boxes.verify();
    EXPECT_EQ(tournamentNumbers(), QStringList{"1"});
}

}  // namespace
}  // namespace qv::e2e
