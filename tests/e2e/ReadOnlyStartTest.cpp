// The program started on a folder it cannot write: the tournaments are shown, and every
// command that would change the database or write a file says so, leaving everything as it was.

#include "ProgramTest.h"

#include "app/langues.h"
#include "common/Messages.h"
#include "draws/DrawMessages.h"
#include "draws/TabParties.h"
#include "draws/Tirages.h"
#include "platform/ui/Constants.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Guard.h"
#include "results/Palmares.h"
#include "results/ResultWindow.h"
#include "support/FileContents.h"
#include "support/ReadOnlyFolder.h"
#include "tournaments/Econcours.h"
#include "tournaments/Ejoueurs.h"

#include <QCoreApplication>

namespace qv::e2e {
namespace {

using namespace ui;
using namespace ui::testing;

class ReadOnlyStartTest : public ProgramTest {
protected:
    // The first line names the disk when it is the disk that refuses writing.
    QString readOnlyText(const QString& rights, const QString& disk) const
    {
        return (onReadOnlyDisk ? disk : rights).arg(folder.databasePath()) + QStringLiteral("\r\n")
               + (onReadOnlyDisk ? QStringLiteral("Placez le dossier de Quirvane sur un disque où l'on peut écrire, "
                                                  "puis relancez Quirvane.")
                                 : QStringLiteral("Donnez le droit d'écriture sur ce fichier et sur son dossier, puis "
                                                  "relancez Quirvane."));
    }
    QString refusal() const
    {
        return readOnlyText(QStringLiteral("La base de données %1 est en lecture seule : cette modification n'est "
                                           "pas enregistrée."),
                            QStringLiteral("Le disque où se trouve la base de données %1 est en lecture seule : "
                                           "cette modification n'est pas enregistrée."));
    }
    // As a window's handler reports it.
    void refused() { boxes.expectMsgBox(refusal(), vbOKOnly + vbExclamation, QStringLiteral("Attention")); }
    // As the main window's maintenance commands report it.
    void refusedByTheMenu() { boxes.expectMsgBox(refusal(), vbOKOnly + vbExclamation, programTitle()); }

    // Why a file of the program folder cannot be written.
    QString cannotWrite(const QString& name, int error) const
    {
        const QString path = folder.file(name);
        return error == EROFS ? QStringLiteral("Le disque où se trouve %1 est en lecture seule : rien ne peut y être "
                                               "écrit.\r\nPlacez le dossier de Quirvane sur un disque où l'on peut "
                                               "écrire, puis recommencez.")
                                    .arg(path)
                              : QStringLiteral("Quirvane n'a pas le droit d'utiliser le fichier %1 ou son "
                                               "dossier.\r\nDonnez le droit de lecture et d'écriture sur ce fichier "
                                               "et sur son dossier, puis recommencez.")
                                    .arg(path);
    }

    bool onReadOnlyDisk = false;

    results::ResultWindow& resultWindow()
    {
        QCoreApplication::processEvents();
        return dynamic_cast<results::ResultWindow&>(*forms().find(QStringLiteral("EResultats_treize")));
    }
};

TEST_F(ReadOnlyStartTest, EveryCommandThatWouldWriteSaysSoAndNothingChanges)
{
    // 1. A drawn tournament, then the program ended and started again on a read-only folder.
    boxes.expectMsgBox(common::mes(95) + QStringLiteral("000001"), vbOKOnly, programTitle());
    drawnTournamentOfEight({}, QStringLiteral("Premier"));
    boxes.verify();
    main().Unload();
    const QByteArray database = test::readFile(folder.databasePath());
    test::ReadOnlyFolder readOnly(folder.path());
    if (!readOnly.made())
        GTEST_SKIP() << readOnly.how().toStdString();
    const QStringList files = QDir(folder.path()).entryList(QDir::Files | QDir::Hidden);
    onReadOnlyDisk = readOnly.writeError() == EROFS;
    boxes.expectMsgBox(readOnlyText(QStringLiteral("La base de données %1, ou son dossier, est en lecture seule : les "
                                                   "concours peuvent être consultés, mais aucune modification ne "
                                                   "pourra être enregistrée."),
                                    QStringLiteral("Le disque où se trouve la base de données %1 est en lecture "
                                                   "seule : les concours peuvent être consultés, mais aucune "
                                                   "modification ne pourra être enregistrée.")),
                       vbOKOnly + vbExclamation, programTitle());
    startProgram();
    boxes.verify();
    ASSERT_TRUE(bdd().ReadOnly()) << readOnly.how().toStdString();

    // 2. A new tournament, then the deletion of the one there is.
    click(main().f_concours);
    auto& econcours = forms().get<tournaments::Econcours>();
    refused();
    createTournament(econcours, {});
    boxes.verify();
    focus(econcours.référence);
    econcours.référence.Text(QStringLiteral("000001"));
    key(econcours.référence, Qt::Key_Return);
    EXPECT_EQ(econcours.Text3.Text(), QStringLiteral("Agen")) << "the tournament is shown";
    boxes.expectMsgBox(common::mes(54) + " " + common::mes(55) + "\r\n" + common::mes(96), vbYesNo,
                       QStringLiteral("Quirvane"), vbYes);
    refused();
    click(econcours.Supprimer);
    boxes.verify();

    // 3. An entry.
    click(main().f_joueurs);
    refused();
    registerEntry(forms().get<tournaments::Ejoueurs>(), {QStringLiteral("Nouveau"), QStringLiteral("99")});
    boxes.verify();

    // 4. The draw again.
    click(main().f_tirages);
    auto& tirages = forms().get<draws::Tirages>();
    boxes.expectMsgBox(draws::redrawQuestion(), vbYesNo + vbQuestion, QStringLiteral("Attention"), vbYes);
    refused();
    click(tirages.Command1);
    boxes.verify();

    // 5. The table of games prints (nothing is written for it).
    click(tirages.hit);
    click(forms().get<draws::TabParties>().imprimer);
    ASSERT_EQ(printouts.count(), 1);
    EXPECT_TRUE(printouts.last().ended);

    // 6. A score.
    click(main().f_resultats);
    auto& treize = resultWindow();
    focus(treize.listconcours);
    treize.listconcours.Text(QStringLiteral("1"));
    key(treize.listconcours, Qt::Key_Return);
    auto game = bdd().OpenSnapshot("select equipe_1 from scores where concours=1 and tour=1 order by equipe_1");
    focus(treize.Equipe1);
    treize.Equipe1.Text(game["equipe_1"].toText());
    key(treize.Equipe1, Qt::Key_Return);
    refused();
    focus(treize.Score1);
    type(treize.Score1, QStringLiteral("5"));
    key(treize.Score1, Qt::Key_Return);
    boxes.verify();

    // 7. The ranking printed: its file cannot be written, so nothing is printed either.
    click(treize.valtir);
    auto& palmares = forms().get<results::Palmares>();
    boxes.expectMsgBox(QStringLiteral("L'opération a échoué :\r\n")
                           + cannotWrite(QStringLiteral("palmares.csv"), readOnly.writeError()),
                       vbOKOnly + vbCritical, QStringLiteral("Erreur"));
    click(palmares.imprimer);
    boxes.verify();
    EXPECT_EQ(printouts.count(), 1);

    // 8. The language.
    chooseMenu(QStringLiteral("Langues"));
    auto& langues = forms().get<app::langues>();
    refused();
    ui::guarded([&] { langues.Qlang_Click(); });  // as a pick in the list runs it
    boxes.verify();

    // 9. The maintenance commands: the backup cannot be written, the others change nothing.
    boxes.expectMsgBox(QStringLiteral("La sauvegarde a échoué :\r\n")
                           + cannotWrite(QStringLiteral("myTmpDB.mde"), readOnly.writeError()),
                       vbOKOnly + vbExclamation, programTitle());
    chooseMenu(QStringLiteral("&Sauvegarder-Réparer"));
    for (const char* command :
         {"Restaurer la dernière sauvegarde", "Effacer tous les concours", "Effacer mes tirages"}) {
        refusedByTheMenu();
        chooseMenu(QString::fromUtf8(command));
        boxes.verify();
    }

    EXPECT_TRUE(bdd().isOpen());
    main().Unload();
    EXPECT_EQ(test::readFile(folder.databasePath()), database);
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), files);
}

}  // namespace
}  // namespace qv::e2e
