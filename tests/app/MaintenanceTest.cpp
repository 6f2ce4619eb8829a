// The four maintenance commands on the running main window and a database copy.
#include "AppTest.h"
#include "ProbeWindows.h"
#include "TestData.h"
#include "support/FileContents.h"
#include "support/FileModes.h"
#include "support/FileSizeLimit.h"
#include "support/ReadOnlyFolder.h"

#include "app/MaintenanceCommands.h"
#include "app/MaintenanceSteps.h"
#include "common/captions/Captions.h"
#include "platform/db/Database.h"
#include "platform/db/InstalledTables.h"
#include "platform/ui/Busy.h"
#include "platform/ui/CommandButton.h"
#include "platform/ui/Dialogs.h"

#include <QDir>
#include <QRegularExpression>
#include <functional>
#include <ostream>
#include <sys/stat.h>
#include <unistd.h>

using namespace qv;
using namespace qv::app::testing;
using ui::vbExclamation;
using ui::vbInformation;
using ui::vbNo;
using ui::vbOKOnly;
using ui::vbQuestion;
using ui::vbYes;
using ui::vbYesNo;

namespace {

// The yes/no question restoreSauvegarde asks before replacing the database; "\r\n" separates its
// lines.
const QString restoreQuestion =
    QStringLiteral("Attention vous allez utiliser la dernière sauvegarde réalisée\r\nConfirmez votre choix");
// The question effacerTousLesConcours asks before anything is deleted.
const QString deleteAllQuestion = QStringLiteral(
    "Attention cette opération est irréversible\r\nIl est prudent de faire une sauvegarde au préalable\r\n"
    "Voulez vous continuer?");

// Looks at the program each time a box comes up, then lets the scripted boxes answer.
class WatchingDialogs final : public ui::Dialogs {
public:
    // Installs itself as the program's dialogs and keeps the previous ones, which the destructor
    // puts back, so the watch lasts only as long as the object's scope.
    WatchingDialogs(ui::Dialogs& scripted, std::function<void()> watch)
        : scripted_(scripted), watch_(std::move(watch)), previous_(ui::setDialogs(this))
    {}
    ~WatchingDialogs() override { ui::setDialogs(previous_); }
    // The watch runs before the scripted answer, so it sees the program while the box is up, in
    // the middle of a command.
    int msgBox(const QString& prompt, int style, const QString& title) override
    {
        watch_();
        return scripted_.msgBox(prompt, style, title);
    }
    // Input boxes go straight to the scripted dialogs without the watch.
    QString inputBox(const QString& prompt, const QString& title, const QString& defaultText) override
    {
        return scripted_.inputBox(prompt, title, defaultText);
    }

private:
    ui::Dialogs& scripted_;
    std::function<void()> watch_;
    ui::Dialogs* previous_;
};

// Each test starts the main window and registers probe windows for the other areas, so a test can
// show windows such as Ejoueurs and then check which ones are still loaded.
class MaintenanceTest : public AppTest {
protected:
    void SetUp() override
    {
        AppTest::SetUp();
        main = &startProgram();
        registerProbeWindows(otherAreaWindows());
    }

    // By default a box is OK-only and answered OK; the title is always the program's.
    void box(const QString& text, int style = vbOKOnly, int answer = ui::vbOK)
    {
        boxes.expectMsgBox(text, style, ui::programTitle(), answer);
    }

    QString file(const char* name) const { return folder.file(QString::fromUtf8(name)); }

    // What the program folder holds, hidden files included: no temporary may be left in it.
    QStringList filesInFolder() const
    {
        // Hidden files are listed too, so a temporary dot-file left behind would show up in the
        // comparison.
        return QDir(folder.path()).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
    }

    // A successful backup, with its single box verified at once, so the boxes a test scripts
    // afterwards start from a clean list.
    void backUp()
    {
        box(QStringLiteral("Opération terminée"));
        app::sauvegarderReparer(*main);
        boxes.verify();
    }

    app::Roruri* main = nullptr;
};

TEST_F(MaintenanceTest, BackupWritesACopyThatOpensWithThePasswordAndReopens)
{
    addTournament();
    // At the box, the watch records whether the program is busy and what the overlay says, and it
    // clicks the tournament button, which must have no effect while the command runs.
    bool busyAtTheBox = false;
    QString overlayAtTheBox;
    WatchingDialogs watching(boxes, [&] {
        busyAtTheBox = ui::isBusy();
        overlayAtTheBox = main->Attendre.Visible() ? main->Attendre.Text() : QString();
        ui::testing::click(main->f_concours);  // refused while the command runs
    });
    backUp();

    EXPECT_TRUE(busyAtTheBox);
    EXPECT_EQ(overlayAtTheBox, QStringLiteral("Opération en cours...Patientez..."));
    EXPECT_FALSE(ui::forms().isLoaded(QStringLiteral("Econcours"))) << "no button works while the command runs";
    EXPECT_FALSE(main->Attendre.Visible());
    // The copy must open with the installation's password and hold the installed tables; it holds
    // the one tournament added before.
    EXPECT_NO_THROW(db::VerifyDatabase(file("myTmpDB.mde"), folder.password(), db::installedTables()));
    EXPECT_EQ(db::Database::Open(file("myTmpDB.mde"), folder.password())
                  .OpenSnapshot("select count(*) as n from Concours")["n"]
                  .toLong(),
              1);
    // After the copy is made, the working database is open again and unchanged.
    EXPECT_TRUE(common::bdd().isOpen());
    EXPECT_EQ(countRows("Concours"), 1);
}

TEST_F(MaintenanceTest, ASecondBackupReplacesTheFirst)
{
    // The first backup is made of an empty database and the second after one tournament: the
    // remaining copy has that one tournament, and no other myTmpDB file is left.
    backUp();
    addTournament();
    backUp();
    auto copy = db::Database::Open(file("myTmpDB.mde"), folder.password());
    EXPECT_EQ(copy.OpenSnapshot("select count(*) as n from Concours")["n"].toLong(), 1);
    EXPECT_EQ(QDir(folder.path()).entryList({QStringLiteral("myTmpDB*")}, QDir::Files), QStringList{"myTmpDB.mde"});
}

TEST_F(MaintenanceTest, AFailedBackupKeepsThePreviousOneAndTheDatabase)
{
    backUp();
    addTournament();
    // The folder's listing is taken before the failing attempt so that it can be compared
    // afterwards.
    const QStringList before = filesInFolder();
    box(QStringLiteral("La sauvegarde a échoué :\r\nErreur de lecture ou d'écriture sur le disque pour %1.\r\n"
                       "Vérifiez le disque, puis recommencez.\r\nLa sauvegarde précédente est conservée.")
            .arg(file("myTmpDB.mde")),
        vbOKOnly + vbExclamation);
    {
        // Writes beyond 64 KiB fail while this scope lasts, so the copy fails part-way; the limit
        // ends with the block, before the checks run.
        test::FileSizeLimit diskFillsUp(64 * 1024);
        app::sauvegarderReparer(*main);
    }
    EXPECT_EQ(filesInFolder(), before) << "no half-written copy is left";

    auto previous = db::Database::Open(file("myTmpDB.mde"), folder.password());
    // The copy still holds no tournament: it is the first backup, taken before addTournament.
    EXPECT_EQ(previous.OpenSnapshot("select count(*) as n from Concours")["n"].toLong(), 0) << "the earlier backup";
    EXPECT_TRUE(common::bdd().isOpen());
    EXPECT_EQ(countRows("Concours"), 1);
    EXPECT_FALSE(main->Attendre.Visible());
}

// One way the folder refuses writing. cause and warning are UTF-8 templates whose %1 becomes a
// path.
struct TurnedReadOnly {
    const char* name;
    test::ReadOnlyFolder::Refusing refusing;
    const char* cause;    // of a file of the folder that cannot be written
    const char* warning;  // that the database is read-only from now on
};

// Lets googletest print a case by its name.
void PrintTo(const TurnedReadOnly& folder, std::ostream* out) { *out << folder.name; }

// The folder came to refuse writing while the program ran: a command that gives up the
// connection opens it again read-only, and says so in its own box, as the start-up would.
class FolderTurnedReadOnlyTest : public MaintenanceTest, public ::testing::WithParamInterface<TurnedReadOnly> {
protected:
    QString cause(const QString& path) const { return QString::fromUtf8(GetParam().cause).arg(path); }
    QString warning() const
    {
        // The warning follows the cause after a blank line and names the database, not the backup.
        return QStringLiteral("\r\n\r\n") + QString::fromUtf8(GetParam().warning).arg(folder.databasePath());
    }
};

TEST_P(FolderTurnedReadOnlyTest, AFailedBackupSaysTheProgramStaysReadOnly)
{
    backUp();
    addTournament();
    // The folder turns read-only only after the backup and the new tournament, so the program
    // started writable. The test is skipped, with how()'s reason, where the folder cannot be made
    // read-only.
    test::ReadOnlyFolder readOnly(folder.path(), GetParam().refusing);
    if (!readOnly.made())
        GTEST_SKIP() << readOnly.how().toStdString();
    box(QStringLiteral("La sauvegarde a échoué :\r\n") + cause(file("myTmpDB.mde"))
            + QStringLiteral("\r\nLa sauvegarde précédente est conservée.") + warning(),
        vbOKOnly + vbExclamation);

    app::sauvegarderReparer(*main);

    // The connection comes back read-only: the tournament still reads, and any write throws
    // ReadOnlyError.
    EXPECT_TRUE(common::bdd().ReadOnly());
    EXPECT_EQ(countRows("Concours"), 1);
    EXPECT_THROW(addTournament(), db::ReadOnlyError);
    EXPECT_FALSE(main->Attendre.Visible());
}

TEST_P(FolderTurnedReadOnlyTest, AFailedRestoreChangesNothingAndSaysTheProgramStaysReadOnly)
{
    backUp();
    addTournament();
    test::ReadOnlyFolder readOnly(folder.path(), GetParam().refusing);
    if (!readOnly.made())
        GTEST_SKIP() << readOnly.how().toStdString();
    box(restoreQuestion, vbYesNo + vbExclamation, vbYes);
    // For a restore, the cause names the database's path, since the database is the file that
    // cannot be replaced.
    box(QStringLiteral("La restauration a échoué, la base de données n'a pas changé :\r\n")
            + cause(folder.databasePath()) + warning(),
        vbOKOnly + vbExclamation);

    app::restaurerSauvegarde(*main);

    EXPECT_TRUE(common::bdd().ReadOnly());
    EXPECT_EQ(countRows("Concours"), 1);
    EXPECT_FALSE(main->Attendre.Visible());
}

// The start-up said it already: the backup says only why it failed.
TEST_P(FolderTurnedReadOnlyTest, ABackupReadOnlySinceTheStartSaysOnlyWhyItFailed)
{
    // Here the folder is read-only before the database is reopened, so the program is read-only
    // from its start.
    test::ReadOnlyFolder readOnly(folder.path(), GetParam().refusing);
    if (!readOnly.made())
        GTEST_SKIP() << readOnly.how().toStdString();
    common::reopenBdd();
    ASSERT_TRUE(common::bdd().ReadOnly());
    // The box has no warning paragraph: only the failure line and the cause.
    box(QStringLiteral("La sauvegarde a échoué :\r\n") + cause(file("myTmpDB.mde")), vbOKOnly + vbExclamation);

    app::sauvegarderReparer(*main);

    EXPECT_TRUE(common::bdd().ReadOnly());
}

// Two ways of refusing writes, each with its own cause and warning texts; each case is named by
// its name field.
INSTANTIATE_TEST_SUITE_P(
    Refusing, FolderTurnedReadOnlyTest,
    ::testing::Values(
        TurnedReadOnly{"TheRights", test::ReadOnlyFolder::ByTheRights,
                       "Quirvane n'a pas le droit d'utiliser le fichier %1 ou son dossier.\r\nDonnez le droit de "
                       "lecture et d'écriture sur ce fichier et sur son dossier, puis recommencez.",
                       "La base de données %1, ou son dossier, est en lecture seule : les concours peuvent être "
                       "consultés, mais aucune modification ne pourra être enregistrée.\r\nDonnez le droit "
                       "d'écriture sur ce fichier et sur son dossier, puis relancez Quirvane."},
        TurnedReadOnly{"TheDisk", test::ReadOnlyFolder::AsAReadOnlyDisk,
                       "Le disque où se trouve %1 est en lecture seule : rien ne peut y être écrit.\r\nPlacez le "
                       "dossier de Quirvane sur un disque où l'on peut écrire, puis recommencez.",
                       "Le disque où se trouve la base de données %1 est en lecture seule : les concours peuvent "
                       "être consultés, mais aucune modification ne pourra être enregistrée.\r\nPlacez le dossier "
                       "de Quirvane sur un disque où l'on peut écrire, puis relancez Quirvane."}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(MaintenanceTest, RestoreBringsTheBackupBackAndForgetsTheTournamentsOnScreen)
{
    backUp();
    const auto number = addTournament();
    // The new tournament is made current, and two windows of other areas are shown, so that the
    // restore must forget them.
    common::currentTournament().numconcours = static_cast<std::int32_t>(number);
    ui::forms().Show(QStringLiteral("Ejoueurs"));
    ui::forms().Show(QStringLiteral("Palmares"));
    box(restoreQuestion, vbYesNo + vbExclamation, vbYes);
    box(QStringLiteral("Opération terminée avec succes"));

    app::restaurerSauvegarde(*main);

    // The backup held no tournament, so the restored database has none, and no window but the main
    // one is left loaded.
    EXPECT_EQ(countRows("Concours"), 0);
    EXPECT_EQ(common::currentTournament().numconcours, 0);
    EXPECT_EQ(loadedWindows(), QStringList{"Roruri"});
    EXPECT_TRUE(eventsWithoutDatabase().isEmpty());
    EXPECT_TRUE(QFile::exists(file("myTmpDB.mde")));
    // No other file starting with melees.mde is left next to the database.
    EXPECT_EQ(QDir(folder.path()).entryList({QStringLiteral("melees.mde*")}, QDir::Files), QStringList{"melees.mde"});
    EXPECT_NO_THROW(addTournament()) << "the program goes on with the restored database";
    EXPECT_FALSE(main->Attendre.Visible());
}

// The language in use is the one the restored database marks active, not the one chosen since.
TEST_F(MaintenanceTest, RestoreTakesTheLanguageOfTheBackup)
{
    backUp();
    db::Database& bdd = common::bdd();
    // After the backup, French is cleared and an active English is added and applied to the menus,
    // so the backup's language differs from the one in use.
    bdd.Execute("update traduc set actif = 0");
    bdd.Execute("insert into traduc (numero, designation, icone, actif) values (2, 'English', '', 1)");
    bdd.Execute("insert into langues (lang, num, mes) select 2, num, mes from langues where lang = 1");
    bdd.Execute("update langues set mes = 'Tournament' where lang = 2 and num = 1");
    common::chargelangue();
    common::tradmenu(*main);
    ASSERT_EQ(main->Mnu_concours.Caption(), QStringLiteral("Tournament"));
    box(restoreQuestion, vbYesNo + vbExclamation, vbYes);
    box(QStringLiteral("Opération terminée avec succes"));

    app::restaurerSauvegarde(*main);

    EXPECT_EQ(common::langue(), 1);
    EXPECT_EQ(main->Mnu_concours.Caption(), QStringLiteral("Concours"));
}

// The backup is compared with the database it replaces, not with a fixed list: a database made
// by an older build, without the stored draws' indexes, restores its own backups. The query
// definitions a super-mêlée draw makes in the session are not part of the file.
TEST_F(MaintenanceTest, ABackupOfThisInstallationRestoresWhateverBuildMadeIt)
{
    // The second pass drops both stored draws' indexes before its backup, so the database the
    // restore replaces lacks them too; a restore that compared against a fixed list would refuse
    // that backup.
    for (const bool olderBuild : {false, true}) {
        SCOPED_TRACE(olderBuild ? "older build" : "this build");
        db::Database& bdd = common::bdd();
        if (olderBuild) {
            bdd.Execute("drop index melee2__njoueurs");
            bdd.Execute("drop index melee3__njoueurs");
        }
        backUp();
        addTournament();
        // Query definitions created after the backup; the restore still succeeds, so they are not
        // compared with the backup.
        bdd.CreateQueryDef("Joueurs_associés", "select joueur from Evolution");
        bdd.CreateQueryDef("Joueurs_opposés", "select joueur from Evolution");
        box(restoreQuestion, vbYesNo + vbExclamation, vbYes);
        box(QStringLiteral("Opération terminée avec succes"));

        app::restaurerSauvegarde(*main);
        boxes.verify();

        EXPECT_EQ(countRows("Concours"), 0);
        auto indexes = common::bdd().OpenSnapshot(
            "select count(*) as n from sqlite_master where name in ('melee2__njoueurs', 'melee3__njoueurs')");
        // The restored database has both indexes in the first pass and neither in the second.
        EXPECT_EQ(indexes["n"].toLong(), olderBuild ? 0 : 2);
    }
}

// Rights the owner gave the files (the tournaments his alone) outlive their replacement.
TEST_F(MaintenanceTest, TheDatabaseAndTheBackupKeepTheirRightsWhenReplaced)
{
    backUp();
    // The backup is given 0600 and the database 0640. The second backup keeps 0600 on the replaced
    // copy, and the restore keeps 0640 on the replaced database.
    test::setMode(file("myTmpDB.mde"), 0600);
    test::setMode(folder.databasePath(), 0640);
    backUp();
    EXPECT_EQ(test::modeOf(file("myTmpDB.mde")), 0600u);
    box(restoreQuestion, vbYesNo + vbExclamation, vbYes);
    box(QStringLiteral("Opération terminée avec succes"));

    app::restaurerSauvegarde(*main);

    EXPECT_EQ(test::modeOf(folder.databasePath()), 0640u);
}

TEST_F(MaintenanceTest, RestoreAnsweredNoChangesNothing)
{
    backUp();
    addTournament();
    // Answering No gives the "Opération annulée" box and leaves the tournament in place.
    box(restoreQuestion, vbYesNo + vbExclamation, vbNo);
    box(QStringLiteral("Opération annulée"));

    app::restaurerSauvegarde(*main);

    EXPECT_EQ(countRows("Concours"), 1);
    EXPECT_FALSE(main->Attendre.Visible());
}

// What the data layer says of a file that does not open.
QString openingFailure(const QString& path)
{
    // Returns the data layer's message for a file that fails to verify, and an empty text when it
    // verifies. It serves as the expected reason of the backups the data layer itself refuses.
    try {
        db::VerifyDatabase(path, app::databasePassword(), db::installedTables());
    } catch (const db::DbError& e) {
        return e.message();
    }
    return {};
}

// One kind of bad backup: make puts it at the backup's path, given the database's path, and reason
// gives the line expected under the refusal.
struct BadBackup {
    const char* name;
    std::function<void(const QString& backup, const QString& database)> make;
    std::function<QString(const QString& backup)> reason;  // the line under the refusal; none when missing
};

void PrintTo(const BadBackup& backup, std::ostream* out) { *out << backup.name; }

class RestoreRefusalTest : public MaintenanceTest, public ::testing::WithParamInterface<BadBackup> {};

// A backup that does not open with the password and check out is no backup: the database stays.
TEST_P(RestoreRefusalTest, RefusesABackupThatDoesNotCheckOut)
{
    // A tournament is added first, so a restore that went through would remove it; a count still
    // at 1 proves the refusal.
    addTournament();
    const QString backup = file("myTmpDB.mde");
    GetParam().make(backup, folder.databasePath());
    const QString reason = GetParam().reason(backup);
    // With no reason, as for a missing backup, the refusal line stands alone.
    box(QStringLiteral("Il n'existe aucune sauvegarde valide") + (reason.isEmpty() ? QString() : "\r\n" + reason));

    app::restaurerSauvegarde(*main);

    EXPECT_EQ(countRows("Concours"), 1);
    EXPECT_FALSE(main->Attendre.Visible());
    // The reason shown must not contain words of the data layer's untranslated error texts.
    EXPECT_FALSE(reason.contains(QRegularExpression("database|malformed|encrypted|no such"))) << "no English";
}

// A copy of the database changed by someone else.
std::function<void(const QString&, const QString&)> craftedCopy(std::function<void(db::Database&)> craft)
{
    // Copies the database to the backup's path, opens the copy with the installation's password
    // and lets craft change it.
    return [craft](const QString& backup, const QString& database) {
        db::CopyFile(database, backup);
        db::Database copy = db::Database::Open(backup, app::databasePassword());
        craft(copy);
    };
}

std::function<QString(const QString&)> reasonAfterFile(const char* reason)
{
    // The reason as "path : text".
    return [reason](const QString& backup) { return backup + QStringLiteral(" : ") + QString::fromUtf8(reason); };
}

// The backup is the database itself, reached by another name.
QString theDatabaseItself(const QString& backup)
{
    // The expected text names the backup and melees.mde in the backup's folder.
    return QStringLiteral("Le fichier %1 n'est pas une copie de la base de données %2 : c'est ce même fichier, sous "
                          "un autre nom.\r\nFaites une sauvegarde par « Sauvegarder-Réparer », qui met une copie à sa "
                          "place, puis recommencez.")
        .arg(backup, QFileInfo(backup).dir().filePath(QStringLiteral("melees.mde")));
}

// Overwrites length bytes from offset with 0x5a; a failing ASSERT returns from this function
// early.
void damageFrom(const QString& path, qint64 offset, qint64 length)
{
    QFile out(path);
    ASSERT_TRUE(out.open(QIODevice::ReadWrite));
    ASSERT_TRUE(out.seek(offset));
    out.write(QByteArray(static_cast<int>(length), '\x5a'));
}

INSTANTIATE_TEST_SUITE_P(
    Backups, RestoreRefusalTest,
    ::testing::Values(
        BadBackup{"Missing", [](const QString&, const QString&) {}, [](const QString&) { return QString(); }},
        BadBackup{"AFolder", [](const QString& backup, const QString&) { ASSERT_TRUE(QDir().mkpath(backup)); },
                  [](const QString& backup) {
                      return QStringLiteral("À la place du fichier %1 se trouve un dossier.\r\nDéplacez ce dossier, "
                                            "puis recommencez.")
                          .arg(backup);
                  }},
        BadBackup{"ALinkToNothing",
                  [](const QString& backup, const QString&) {
                      // A symbolic link to ailleurs.mde, a file that does not exist.
                      ASSERT_TRUE(QFile::link(QFileInfo(backup).dir().filePath(QStringLiteral("ailleurs.mde")), backup));
                  },
                  [](const QString& backup) {
                      return QStringLiteral("Le fichier %1 est un lien vers %2, qui est introuvable.\r\nRemettez à "
                                            "sa place le fichier que désigne ce lien, puis recommencez.")
                          .arg(backup, QFileInfo(backup).dir().filePath(QStringLiteral("ailleurs.mde")));
                  }},
        BadBackup{"APipe",
                  [](const QString& backup, const QString&) {
                      // A named pipe takes the backup's place.
                      ASSERT_EQ(::mkfifo(QFile::encodeName(backup).constData(), 0600), 0);
                  },
                  [](const QString& backup) {
                      return QStringLiteral("À la place du fichier %1 se trouve autre chose qu'un fichier.\r\n"
                                            "Déplacez-le, puis recommencez.")
                          .arg(backup);
                  }},
        BadBackup{"Empty", [](const QString& backup, const QString&) { qv::test::writeFile(backup, ""); },
                  [](const QString& backup) {
                      return QStringLiteral("Le fichier %1 est vide (0 octet) : ce n'est pas une base de données "
                                            "Quirvane.\r\nRemplacez-le par une sauvegarde saine.")
                          .arg(backup);
                  }},
        BadBackup{"Garbage",
                  [](const QString& backup, const QString&) { qv::test::writeFile(backup, QByteArray(8192, '\x5a')); },
                  openingFailure},
        BadBackup{"AnotherPassword",
                  [](const QString& backup, const QString&) {
                      // A database made with another password; opening it with the installation's
                      // password fails in the data layer.
                      db::Database::Create(backup, QStringLiteral("not the installation's"),
                                           QStringLiteral("create table Concours (concours integer)"));
                  },
                  openingFailure},
        BadBackup{"WithoutATableOfTheProgram",
                  [](const QString& backup, const QString& database) {
                      db::CopyFile(database, backup);
                      db::Database::Open(backup, app::databasePassword()).Execute("drop table tbclass");
                  },
                  [](const QString& backup) { return backup + QStringLiteral(" : la table tbclass est absente"); }},
        BadBackup{"WithoutAColumnOfTheProgram",
                  [](const QString& backup, const QString& database) {
                      db::CopyFile(database, backup);
                      db::Database copy = db::Database::Open(backup, app::databasePassword());
                      copy.Execute("alter table Concours rename to ancien");
                      // Concours is rebuilt with every listed column but avancement.
                      copy.Execute("create table Concours as select concours, \"date\", lieu, organisateur, type, "
                                   "nbparties, nbterrains, resultats_13, tour_complementaire, tirage from ancien");
                      copy.Execute("drop table ancien");
                  },
                  [](const QString& backup) {
                      return backup + QStringLiteral(" : il manque le champ avancement à la table Concours");
                  }},
        BadBackup{"OfAnotherVersion",
                  craftedCopy([](db::Database& copy) { copy.Execute("PRAGMA user_version = 99"); }),
                  reasonAfterFile("cette base est de la version 99, la base de travail de la version 1")},
        BadBackup{"WithATrigger", craftedCopy([](db::Database& copy) {
                      // A trigger that would empty Joueurs, Engages and Concours on any score
                      // update; the restore refuses every trigger.
                      copy.Execute("create trigger vidage after update on scores begin delete from Joueurs; "
                                   "delete from Engages; delete from Concours; end");
                  }),
                  reasonAfterFile("le déclencheur vidage (sur la table scores) ne vient pas de Quirvane, qui n'en "
                                  "installe aucun")},
        BadBackup{"WithAnExtraView", craftedCopy([](db::Database& copy) {
                      // Views, indexes and tables are compared with the working database both for
                      // presence and for definition.
                      copy.Execute("create view joueurs_vus as select Nom from Joueurs");
                  }),
                  reasonAfterFile("la vue joueurs_vus n'existe pas dans la base de travail")},
        BadBackup{"WithAChangedView", craftedCopy([](db::Database& copy) {
                      copy.Execute("drop view \"Doublons_Associés\"");
                      copy.Execute("create view \"Doublons_Associés\" as select 1 as tour, 1 as joueur, 2 as equipier");
                  }),
                  reasonAfterFile("la vue Doublons_Associés n'a pas la même définition que dans la base de travail")},
        BadBackup{"WithoutAnIndex",
                  craftedCopy([](db::Database& copy) { copy.Execute("drop index melee2__njoueurs"); }),
                  reasonAfterFile("il manque l'index melee2__njoueurs, que contient la base de travail")},
        BadBackup{"WithAChangedIndex", craftedCopy([](db::Database& copy) {
                      copy.Execute("drop index Evolution__Key1");
                      copy.Execute("create index Evolution__Key1 on Evolution (concours)");
                  }),
                  reasonAfterFile("l'index Evolution__Key1 n'a pas la même définition que dans la base de travail")},
        BadBackup{"WithAnExtraTable",
                  craftedCopy([](db::Database& copy) { copy.Execute("create table notes (texte text)"); }),
                  reasonAfterFile("la table notes n'existe pas dans la base de travail")},
        BadBackup{"WithAChangedTable", craftedCopy([](db::Database& copy) {
                      copy.Execute("alter table tabexempts rename to ancien");
                      // The columns lose their types but keep their names and rows, so only the
                      // table's definition differs.
                      copy.Execute("create table tabexempts (concours, tour, exempt, \"aparié\")");
                      copy.Execute("insert into tabexempts select * from ancien");
                      copy.Execute("drop table ancien");
                  }),
                  reasonAfterFile("la table tabexempts n'a pas la même définition que dans la base de travail")},
        BadBackup{"DamagedPage",
                  [](const QString& backup, const QString& database) {
                      db::CopyFile(database, backup);
                      // 200 bytes are overwritten from byte 5220 (5 × 1024 + 100).
                      damageFrom(backup, 5 * 1024 + 100, 200);
                  },
                  openingFailure},
        BadBackup{"Truncated",
                  [](const QString& backup, const QString& database) {
                      db::CopyFile(database, backup);
                      QFile out(backup);
                      // The copy is cut to half its size.
                      ASSERT_TRUE(out.resize(out.size() / 2));
                  },
                  openingFailure},
        BadBackup{"ALinkToTheDatabase",
                  [](const QString& backup, const QString& database) { ASSERT_TRUE(QFile::link(database, backup)); },
                  theDatabaseItself},
        BadBackup{"ASecondNameOfTheDatabase",
                  [](const QString& backup, const QString& database) {
                      // A hard link: the same file under a second name, with no link to follow.
                      ASSERT_EQ(::link(QFile::encodeName(database).constData(), QFile::encodeName(backup).constData()),
                                0);
                  },
                  theDatabaseItself},
        BadBackup{"ALinkToTheDatabaseThroughALinkedFolder",
                  [](const QString& backup, const QString& database) {
                      const QDir folder = QFileInfo(database).dir();
                      const QString linked = folder.filePath(QStringLiteral("lien-du-dossier"));
                      ASSERT_TRUE(QFile::link(folder.absolutePath(), linked));
                      // The link goes through a linked folder and a "/./" step, so its path text
                      // never equals the database's path.
                      ASSERT_TRUE(QFile::link(linked + QStringLiteral("/./melees.mde"), backup));
                  },
                  theDatabaseItself},
        BadBackup{"TheDatabaseALinkToTheBackup",
                  [](const QString& backup, const QString& database) {
                      // The database is moved to the backup's name and its own path becomes a link
                      // to it.
                      ASSERT_TRUE(QFile::rename(database, backup));
                      ASSERT_TRUE(QFile::link(backup, database));
                  },
                  theDatabaseItself}),
    [](const auto& info) { return std::string(info.param.name); });

class DeleteAllTest : public MaintenanceTest {
protected:
    // Two tournaments with entries, a draw, byes and a score; named and anonymous players.
    void fillTournaments()
    {
        db::Database& bdd = common::bdd();
        // Each of the two tournaments gets one Evolution row, one score and one bye.
        for (int t = 0; t < 2; ++t) {
            const auto concours = addTournament();
            bdd.Execute("insert into Evolution (concours, tour, equipe, joueur, terrain) values (?, 1, 1, 1, 1)",
                        {concours});
            bdd.Execute("insert into scores (concours, tour, equipe_1, equipe_2) values (?, 1, 1, 2)", {concours});
            bdd.Execute("insert into tabexempts (concours, tour, exempt) values (?, 1, 3)", {concours});
        }
        int numengag = 0;
        // Six players entered in tournament 1. The names with a letter count as named, so Dupont,
        // 12 Dupont and Martin stay; "0003", "0" and " 7 " do not.
        for (const char* nom : {"Dupont", "12 Dupont", "Martin", "0003", "0", " 7 "}) {
            const std::int32_t codeJ = test::addPlayer(bdd, {.nom = QString::fromUtf8(nom)});
            test::addEntry(bdd, {.concours = 1, .numengag = ++numengag, .codjoueur = codeJ});
        }
        // One stored draw in each of melee2 and melee3, which the deletion leaves in place.
        bdd.Execute("insert into melee2 (njoueurs, notour, J1, J2, J3, J4, t) values (4, 1, 1, 2, 3, 4, 1)");
        bdd.Execute(
            "insert into melee3 (njoueurs, notour, J1, J2, J3, J4, J5, J6, t) values (6, 1, 1, 2, 3, 4, 5, 6, 1)");
    }

    QStringList playerNames()
    {
        QStringList names;
        for (auto rs = common::bdd().OpenSnapshot("select Nom from Joueurs order by codeJ"); !rs.EOF(); rs.MoveNext())
            names << rs["Nom"].toText();
        return names;
    }
};

TEST_F(DeleteAllTest, KeepsTheNamedPlayersAndStartsTheNumberingAgain)
{
    fillTournaments();
    const auto melee2 = countRows("melee2"), melee3 = countRows("melee3");
    const QStringList namedBefore = playerNames().filter(QRegularExpression(QStringLiteral("[A-Za-z]")));
    // Tournament 2 is made current and the draw window shown, so the deletion must reset both.
    common::currentTournament().numconcours = 2;
    ui::forms().Show(QStringLiteral("Tirages"));
    QStringList overlays;
    // Each box records the overlay's text; the last box comes with more dots than the backup's
    // overlay shows.
    WatchingDialogs watching(boxes, [&] { overlays << main->Attendre.Text(); });
    box(deleteAllQuestion, vbYesNo + vbQuestion, vbYes);
    box(QStringLiteral("Opération terminée avec succes"));

    app::effacerTousLesConcours(*main);

    EXPECT_EQ(countRows("Concours"), 0);
    EXPECT_EQ(countRows("Engages"), 0);
    EXPECT_EQ(countRows("Evolution"), 0);
    EXPECT_EQ(countRows("scores"), 0);
    EXPECT_EQ(countRows("tabexempts"), 0);
    EXPECT_EQ(playerNames(), namedBefore) << "12 Dupont does not read as a number and stays";
    EXPECT_EQ(countRows("melee2"), melee2);
    EXPECT_EQ(countRows("melee3"), melee3);
    // The work file of the compaction is left in the folder.
    EXPECT_TRUE(QFile::exists(file("myTmpDB2.mde")));
    EXPECT_EQ(overlays.last(), QStringLiteral("Opération en cours...Patientez......."));
    EXPECT_EQ(common::currentTournament().numconcours, 0);
    EXPECT_EQ(loadedWindows(), QStringList{"Roruri"});
    // After the deletion the tournament numbers start again from 1.
    EXPECT_EQ(addTournament(), 1) << "the next tournament is number 1";
    EXPECT_FALSE(main->Attendre.Visible());
}

TEST_F(DeleteAllTest, AnsweredNoDeletesNothingAndShowsNoOverlay)
{
    fillTournaments();
    bool overlayShown = false;
    WatchingDialogs watching(boxes, [&] { overlayShown = overlayShown || main->Attendre.Visible(); });
    box(deleteAllQuestion, vbYesNo + vbQuestion, vbNo);
    // This cancellation box is lowercase and has the information icon, unlike the restore's.
    box(QStringLiteral("opération annulée"), vbOKOnly + vbInformation);

    app::effacerTousLesConcours(*main);

    EXPECT_FALSE(overlayShown);
    EXPECT_EQ(countRows("Concours"), 2);
}

// The deletions are one transaction: a statement refused part-way leaves every row in place.
TEST_F(DeleteAllTest, AStatementFailingPartWayDeletesNothing)
{
    fillTournaments();
    // The trigger aborts any delete on Concours.
    common::bdd().Execute(
        "create trigger refuse_delete before delete on Concours begin select raise(abort, 'refusé'); end");
    QString cause;
    {
        // The same delete is run in a transaction that is never committed, to capture the exact
        // message the command's box must show.
        auto rollback = common::bdd().BeginTrans();
        try {
            common::bdd().Execute("delete from concours");
        } catch (const db::DbError& e) {
            cause = e.message();
        }
    }
    ASSERT_FALSE(cause.isEmpty());
    const QStringList players = playerNames();
    box(deleteAllQuestion, vbYesNo + vbQuestion, vbYes);
    box(QStringLiteral("L'effacement a échoué, rien n'a été effacé :\r\n") + cause, vbOKOnly + vbExclamation);

    app::effacerTousLesConcours(*main);

    // Every table still holds its rows: 2, 2, 2 and 6, as fillTournaments left them.
    EXPECT_EQ(countRows("Evolution"), 2);
    EXPECT_EQ(countRows("scores"), 2);
    EXPECT_EQ(countRows("tabexempts"), 2);
    EXPECT_EQ(countRows("Engages"), 6);
    EXPECT_EQ(playerNames(), players);
    EXPECT_EQ(countRows("Concours"), 2);
    // No work file is made when the deletion fails.
    EXPECT_FALSE(QFile::exists(file("myTmpDB2.mde")));
    EXPECT_FALSE(main->Attendre.Visible());
}

TEST_F(DeleteAllTest, AFailedCompactionLeavesTheTournamentsDeletedAndTheDatabaseOpen)
{
    fillTournaments();
    // The work file cannot be replaced: a folder with something inside holds its name.
    ASSERT_TRUE(QDir().mkpath(file("myTmpDB2.mde/inside")));
    const QStringList before = filesInFolder();
    box(deleteAllQuestion, vbYesNo + vbQuestion, vbYes);
    box(QStringLiteral("Les concours sont effacés, mais la base n'a pas pu être compactée :\r\nÀ la place du "
                       "fichier %1 se trouve un dossier.\r\nDéplacez ce dossier, puis recommencez.")
            .arg(file("myTmpDB2.mde")),
        vbOKOnly + vbExclamation);

    app::effacerTousLesConcours(*main);
    // The failed compaction leaves the folder's listing unchanged, while the deletions stand and
    // the database stays open.
    EXPECT_EQ(filesInFolder(), before) << "no half-written copy is left";

    EXPECT_TRUE(common::bdd().isOpen());
    EXPECT_EQ(countRows("Concours"), 0);
    EXPECT_EQ(addTournament(), 1);
}

struct StoredDrawsCase {
    const char* name;
    // Answering Yes to a question ends the questions, so a case lists only the answers to the
    // questions that are asked.
    std::vector<int> answers;  // to the three questions, as far as they are asked
    QString result;
    bool melee2Emptied, melee3Emptied;
};

void PrintTo(const StoredDrawsCase& answers, std::ostream* out) { *out << answers.name; }

class StoredDrawsTest : public DeleteAllTest, public ::testing::WithParamInterface<StoredDrawsCase> {};

TEST_P(StoredDrawsTest, EmptiesWhatTheAnswersChose)
{
    const StoredDrawsCase& c = GetParam();
    fillTournaments();
    // The questions come in this order: all draws, the triplette draws, the doublette draws.
    const QString questions[] = {QStringLiteral("Voulez-vous réinitialiser la totalité des tirages?"),
                                 QStringLiteral("Voulez-vous réinitialiser tous les tirages triplettes?"),
                                 QStringLiteral("Voulez-vous réinitialiser tous les tirages doublettes?")};
    for (std::size_t i = 0; i < c.answers.size(); ++i)
        box(questions[i], vbYesNo + vbQuestion, c.answers[i]);
    box(c.result, vbOKOnly + vbInformation);

    // This command needs no window, and it leaves the tournaments in place.
    app::effacerMesTirages();

    EXPECT_EQ(countRows("melee2") == 0, c.melee2Emptied);
    EXPECT_EQ(countRows("melee3") == 0, c.melee3Emptied);
    EXPECT_EQ(countRows("Concours"), 2);
}

// Yes empties both tables, No then Yes empties melee3 only, No twice then Yes empties melee2 only,
// and three Noes empty nothing.
INSTANTIATE_TEST_SUITE_P(
    Answers, StoredDrawsTest,
    ::testing::Values(
        StoredDrawsCase{"Yes", {vbYes}, "Suppression de la totalité des tirages existants réalisée?", true, true},
        StoredDrawsCase{"NoYes", {vbNo, vbYes}, "Suppression des tirages triplettes réalisée?", false, true},
        StoredDrawsCase{"NoNoYes", {vbNo, vbNo, vbYes}, "Suppression des tirages doublettes réalisée?", true, false},
        StoredDrawsCase{"NoNoNo", {vbNo, vbNo, vbNo}, "Aucune suppression effectuée?", false, false}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
