// Opening and closing, compaction, file helpers and the installation settings.

#include "DbTestFixture.h"
#include "FlushCountingVfs.h"

#include "platform/db/DiskCalls.h"
#include "platform/db/InstallSettings.h"
#include "support/FileModes.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <functional>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using qv::db::Database;
using qv::db::DbError;
using qv::db::InstallSettings;
using qv::db::Recordset;
using qv::db::Transaction;

namespace {

using ConnectionTest = DbTest;

TEST_F(ConnectionTest, OpenRefusesAMissingFileAWrongPasswordAndOtherFiles)
{
    // A path that does not exist must be refused, not created empty by the open.
    const QString missing = folder.file("absent.mde");
    EXPECT_THROW(Database::Open(missing, folder.password()), DbError);
    EXPECT_FALSE(QFile::exists(missing)) << "a missing file is never created";

    // The refusal of a wrong password must not echo the password in its message.
    try {
        Database::Open(folder.databasePath(), "wrong-password-123");
        ADD_FAILURE() << "a wrong password opened the file";
    } catch (const DbError& e) {
        EXPECT_FALSE(e.message().contains("wrong-password-123"));
    }
    // An empty password is refused like a wrong one.
    EXPECT_THROW(Database::Open(folder.databasePath(), ""), DbError);
    // The text is long enough to look like a file of some size, yet it is still refused for having
    // no database in it.
    qv::test::writeFile(folder.file("text.mde"), "not a database at all, just some text that is long enough");
    EXPECT_THROW(Database::Open(folder.file("text.mde"), folder.password()), DbError);
}

TEST_F(ConnectionTest, TheFileIsEncryptedAndTheConnectionSetUpForSafeCopies)
{
    // A plain SQLite file begins with this header, so its absence shows the bytes on disk are not
    // stored in the plain format.
    EXPECT_FALSE(qv::test::readFile(folder.databasePath()).startsWith("SQLite format 3"));
    // In delete mode the rollback journal is removed at the end of each transaction, so between
    // transactions the database is this one file; temp_store 2 keeps temporary tables in memory.
    EXPECT_EQ(bdd.OpenSnapshot("PRAGMA journal_mode")[0].toText(), "delete");
    EXPECT_EQ(bdd.OpenSnapshot("PRAGMA temp_store")[0].toLong(), 2);  // memory
    EXPECT_GT(bdd.OpenSnapshot("PRAGMA busy_timeout")[0].toLong(), 0);
    EXPECT_EQ(bdd.OpenSnapshot("PRAGMA foreign_keys")[0].toLong(), 0);
}

TEST_F(ConnectionTest, CloseMakesEveryRecordsetUnusable)
{
    Recordset table = bdd.OpenTable("traduc");
    Recordset snapshot = bdd.OpenSnapshot("SELECT * FROM traduc");
    Recordset dynaset = bdd.OpenDynaset("SELECT * FROM traduc");
    auto prepared = bdd.Prepare("DELETE FROM Joueurs WHERE codeJ = ?");
    // A table, a snapshot, a dynaset and a prepared statement are all made before Close. After it,
    // every use of each of them throws DbError, and so do new opens, Execute and starting a
    // Transaction on the closed database.
    bdd.Close();
    EXPECT_FALSE(bdd.isOpen());
    EXPECT_FALSE(table.isOpen());
    EXPECT_THROW(table.EOF(), DbError);
    EXPECT_THROW(table["designation"].toText(), DbError);
    EXPECT_THROW(table.AddNew(), DbError);
    EXPECT_THROW(snapshot["designation"].toText(), DbError);
    EXPECT_THROW(dynaset.MoveNext(), DbError);
    EXPECT_THROW(bdd.OpenTable("traduc"), DbError);
    EXPECT_THROW(bdd.Execute("DELETE FROM Joueurs"), DbError);
    EXPECT_THROW(prepared.run({1}), DbError);
    EXPECT_THROW(Transaction{bdd}, DbError);

    // Giving bdd a fresh connection does not revive recordsets made on the old one.
    bdd = folder.openDatabase();  // a new connection; the old recordsets stay dead
    EXPECT_THROW(table.EOF(), DbError);
    EXPECT_FALSE(bdd.OpenTable("traduc").EOF());
}

TEST_F(ConnectionTest, CompactionKeepsThePasswordAndTheData)
{
    // The template's Joueurs table holds no rows, as the count of 2 below shows. The inserts get
    // codeJ 1, 2 and 3, and Durand, 3, is deleted.
    bdd.Execute("INSERT INTO Joueurs (Nom) VALUES ('Dupont'), ('Martin'), ('Durand')");
    bdd.Execute("DELETE FROM Joueurs WHERE Nom = 'Durand'");
    bdd.Close();
    const QString backup = folder.file("myTmpDB.mde");
    // The target already holds a file, which compaction must replace.
    qv::test::writeFile(backup, "an older backup");
    qv::db::CompactDatabase(folder.databasePath(), backup, folder.password());

    EXPECT_THROW(Database::Open(backup, "wrong-password-123"), DbError);
    Database copy = Database::Open(backup, folder.password());
    EXPECT_EQ(copy.OpenSnapshot("SELECT count(*) FROM Joueurs")[0].toLong(), 2);
    // The language rows come from the template and must all survive the copy, as must
    // user_version.
    EXPECT_EQ(copy.OpenSnapshot("SELECT count(*) FROM langues")[0].toLong(), 181);
    EXPECT_EQ(copy.OpenSnapshot("PRAGMA user_version")[0].toLong(), 1);
    Recordset players = copy.OpenTable("Joueurs");
    players.AddNew();
    // Two rows are left, yet the next number is 4 and not 3: the copy keeps the record of numbers
    // already given out.
    EXPECT_EQ(players["codeJ"].toLong(), 4) << "numbers of deleted rows stay used";
    EXPECT_TRUE(copy.CheckIndexCatalogue().isEmpty());
    // No ".compact" file is left beside the target once compaction succeeds.
    EXPECT_FALSE(QFile::exists(backup + ".compact"));
    EXPECT_NO_THROW(qv::db::VerifyDatabase(backup, folder.password(), qv::db::installedTables()));
}

TEST_F(ConnectionTest, TheCompactedCopyIsFlushedOnceWholeNotAtEachOfTheExportsStatements)
{
    bdd.Close();
    const QString backup = folder.file("myTmpDB.mde");
    // The fsync replacement is a lambda without captures, so the counter it raises needs static
    // storage. It is reset because a static keeps its value from one run of the test to the next.
    static int writerFlushes = 0;
    writerFlushes = 0;
    // A copy of the disk call table is taken before fsync is replaced, and is put back after the
    // compaction so later tests use the real calls.
    const qv::db::DiskCalls kept = qv::db::diskCalls();
    qv::db::diskCalls().fsync = [](int fd) {
        ++writerFlushes;
        return ::fsync(fd);
    };
    {
        // Only files whose names contain ".myTmpDB.mde." are counted. The engine must make no
        // xSync on them, while the program's own fsync, counted in writerFlushes, runs exactly
        // once.
        const FlushCountingVfs engine(QStringLiteral(".myTmpDB.mde."));  // the temporary and its journal
        qv::db::CompactDatabase(folder.databasePath(), backup, folder.password());
        EXPECT_EQ(engine.flushes(), 0) << "the engine flushed the copy while it was written";
    }
    qv::db::diskCalls() = kept;
    EXPECT_EQ(writerFlushes, 1) << "the copy is flushed once, whole, before it is renamed";
    EXPECT_NO_THROW(qv::db::VerifyDatabase(backup, folder.password(), qv::db::installedTables()));
}

TEST_F(ConnectionTest, CompactionOfAnUnreadableSourceLeavesTheTargetAlone)
{
    const QString backup = folder.file("myTmpDB.mde");
    qv::test::writeFile(backup, "the last good backup");
    // With the wrong password the source cannot be read, so the compaction throws before it
    // touches the earlier backup.
    EXPECT_THROW(qv::db::CompactDatabase(folder.databasePath(), backup, "wrong-password-123"), DbError);
    EXPECT_EQ(qv::test::readFile(backup), "the last good backup");
}

TEST_F(ConnectionTest, OpenedReadOnlyItReadsAndRefusesEveryChangeLeavingTheFileAsItWas)
{
    // bdd is closed first, so the bytes read next are not changed afterwards by the test's own
    // open connection.
    bdd.Close();
    const QString path = folder.databasePath();
    const QByteArray before = qv::test::readFile(path);
    Database db = Database::Open(path, folder.password(), Database::Access::ReadOnly);
    EXPECT_TRUE(db.ReadOnly());
    EXPECT_GT(db.OpenSnapshot("select count(*) from traduc")[0].toLong(), 0);
    db.CreateQueryDef("essai", "select 1 as un");  // the session's own query definitions still work
    EXPECT_EQ(db.OpenSnapshot("select un from essai")[0].toLong(), 1);

    // Each refused change must carry exactly this message, with the database path filled in.
    const QString refusal = QStringLiteral("La base de données %1 est en lecture seule : cette modification n'est pas "
                                           "enregistrée.\r\nDonnez le droit d'écriture sur ce fichier et sur son "
                                           "dossier, puis relancez Quirvane.")
                                .arg(path);
    // There are three routes to a write: plain SQL, a recordset's AddNew and Update, and a
    // statement inside a transaction that is then committed.
    const std::function<void()> changes[] = {
        [&] { db.Execute("insert into Concours (lieu) values ('Agen')"); },
        [&] {
            auto rs = db.OpenTable("Joueurs");
            rs.AddNew();
            rs["Nom"] = QString("Dupont");
            rs.Update();
        },
        [&] {
            auto transaction = db.BeginTrans();
            db.Execute("update traduc set actif = 1");
            transaction.commit();
        },
    };
    // A change that goes through is a failure. A change that throws any type other than
    // ReadOnlyError escapes the catch and fails the test.
    for (const auto& change : changes) {
        try {
            change();
            ADD_FAILURE() << "a change went through";
        } catch (const qv::db::ReadOnlyError& e) {
            EXPECT_EQ(e.message(), refusal);
        }
    }
    db.Close();
    // Once the database is closed, the file must hold the same bytes as before, and no journal may
    // be left beside it.
    EXPECT_EQ(qv::test::readFile(path), before);
    EXPECT_FALSE(QFile::exists(path + "-journal"));
}

TEST(FileHelpersTest, CopyReplaceAndDelete)
{
    QTemporaryDir dir;
    const QString a = dir.filePath("a"), b = dir.filePath("b");
    qv::test::writeFile(a, "new");
    qv::test::writeFile(b, "old");
    // A stale journal beside the target must go with the old content, because it belongs to the
    // file that is being replaced.
    qv::test::writeFile(b + "-journal", "a journal of the old file");
    qv::db::CopyFile(a, b);
    EXPECT_EQ(qv::test::readFile(b), "new");
    EXPECT_FALSE(QFile::exists(b + "-journal"));
    EXPECT_TRUE(qv::db::FileExists(a));
    EXPECT_FALSE(qv::db::FileExists(dir.path()));  // a folder is not a file
    qv::db::DeleteFile(a);
    // Deleting a file that is already gone must not throw.
    qv::db::DeleteFile(a);  // already gone
    EXPECT_FALSE(qv::db::FileExists(a));
    // Copying from a missing source throws and leaves the target as it was.
    EXPECT_THROW(qv::db::CopyFile(a, b), DbError);
    EXPECT_EQ(qv::test::readFile(b), "new");
    // Hidden files are listed too, so any temporary named with a leading dot would show up here.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"b"});  // no temporary left
}

// Whether an ordinary user may write: the superuser writes anywhere, so the check runs as
// "nobody" in a child process when the tests run as root.
bool canWriteAsAUser(const QString& path)
{
    if (::geteuid() != 0)
        return qv::db::CanWriteInPlace(path);
    // setgid comes before setuid, because once the user is no longer root the process cannot
    // change its group. The child leaves with _exit, so it runs none of the parent's exit handlers
    // or test teardown.
    const pid_t child = ::fork();
    if (child == 0) {
        const bool writable = ::setgid(65534) == 0 && ::setuid(65534) == 0 && qv::db::CanWriteInPlace(path);
        ::_exit(writable ? 0 : 1);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    // A child that was killed, or that exits with a nonzero code, counts as "cannot write".
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

TEST(FileHelpersTest, CanWriteInPlaceNeedsTheFileAndItsFolder)
{
    QTemporaryDir dir;
    const QString folder = dir.filePath("folder"), file = folder + "/melees.mde";
    ASSERT_TRUE(QDir().mkpath(folder));
    qv::test::writeFile(file, "x");
    const auto allow = [](const QString& path, mode_t mode) { ASSERT_EQ(::chmod(QFile::encodeName(path), mode), 0); };
    // The temporary folder is opened to everyone, so that the unprivileged child can reach the
    // folder inside it.
    allow(dir.path(), 0755);
    struct Case {
        mode_t folder, file;
        bool writable;
    };
    // Three cases are checked. A writable file in a writable folder can be written. A read-only
    // file cannot. A folder without the write right forbids writing even a writable file.
    for (const Case c : {Case{0777, 0666, true}, Case{0777, 0444, false}, Case{0555, 0666, false}}) {
        allow(folder, c.folder);
        allow(file, c.file);
        EXPECT_EQ(canWriteAsAUser(file), c.writable) << std::oct << c.folder << " " << c.file;
    }
    // The folder is made writable again, since a folder set to 0555 would keep QTemporaryDir from
    // deleting the file in it.
    allow(folder, 0755);
}

TEST(InstallSettingsTest, CreatedOnceWithARandomPasswordReadableOnlyByItsOwner)
{
    QTemporaryDir one, two;
    // Reading before anything has been created throws, rather than giving empty settings.
    EXPECT_THROW(InstallSettings::read(one.path()), DbError);
    EXPECT_TRUE(InstallSettings::createIfMissing(one.path()));
    EXPECT_TRUE(InstallSettings::createIfMissing(two.path()));
    const QString path = InstallSettings::pathIn(one.path());
    EXPECT_EQ(QFile(path).permissions(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadUser
                                             | QFileDevice::WriteUser);  // 0600
    const InstallSettings settings = InstallSettings::read(one.path());
    // The generated password is 32 lowercase hexadecimal characters, and two installations get
    // different ones.
    EXPECT_TRUE(QRegularExpression("^[0-9a-f]{32}$").match(settings.password).hasMatch());
    EXPECT_NE(settings.password, InstallSettings::read(two.path()).password);
    EXPECT_EQ(settings.footer, "");

    const QByteArray before = qv::test::readFile(path);
    // When the file already exists, createIfMissing returns false and ignores the given password:
    // the bytes stay the same.
    EXPECT_FALSE(InstallSettings::createIfMissing(one.path(), QString("given")));
    EXPECT_EQ(qv::test::readFile(path), before);
}

// The umask may take away rights, never give them: a mask that also takes the owner's right to
// write leaves the file 0600 all the same.
TEST(InstallSettingsTest, CreatedForItsOwnerAloneWhateverTheUmask)
{
    // A mask of 0277 takes away even the owner's right to write, yet the file must still come out
    // as 0600.
    for (const mode_t mask : {0000, 0022, 0277}) {
        SCOPED_TRACE(::testing::Message() << std::oct << mask);
        QTemporaryDir dir;
        {
            // The umask is restored when this block ends, before the mode is checked.
            const qv::test::Umask umask(mask);
            ASSERT_TRUE(InstallSettings::createIfMissing(dir.path()));
        }
        EXPECT_EQ(qv::test::modeOf(InstallSettings::pathIn(dir.path())), 0600u);
    }
}

TEST(InstallSettingsTest, ReadsTheGivenPasswordAndTheFooter)
{
    QTemporaryDir dir;
    // The spaces, the "=" and the accented letter in the given value all come back unchanged.
    EXPECT_TRUE(InstallSettings::createIfMissing(dir.path(), QString("mot de passe=é")));
    EXPECT_EQ(InstallSettings::read(dir.path()).password, "mot de passe=é");
    // This file is written by hand. The comment line is skipped and the CRLF ending is dropped
    // from the password, while the footer keeps its trailing spaces.
    qv::test::writeFile(InstallSettings::pathIn(dir.path()),
                        "# settings\npassword=abc\r\nfooter=Club de Saint-Jean  \n");
    const InstallSettings settings = InstallSettings::read(dir.path());
    EXPECT_EQ(settings.password, "abc");
    EXPECT_EQ(settings.footer, "Club de Saint-Jean  ");
    // A file without a password line is refused.
    qv::test::writeFile(InstallSettings::pathIn(dir.path()), "footer=x\n");
    EXPECT_THROW(InstallSettings::read(dir.path()), DbError);
}

TEST(InstallSettingsTest, AnEditedFileKeepsItsPasswordAndGoesBackToItsOwnerAlone)
{
    QTemporaryDir dir;
    const QString path = InstallSettings::pathIn(dir.path());
    // The password is trimmed of surrounding spaces and tabs, and a UTF-8 byte order mark and a
    // CRLF ending are ignored, so each of the three edits reads as "abc".
    for (const char* content : {"password = abc  \n", "\xEF\xBB\xBFpassword=abc\r\n", "password=\tabc\t\n"}) {
        qv::test::writeFile(path, content);
        EXPECT_EQ(InstallSettings::read(dir.path()).password, "abc") << content;
    }
    // The file is opened to the group and others; the read that follows must narrow it back to the
    // owner alone.
    QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup
                                    | QFileDevice::ReadOther);  // 0644
    InstallSettings::read(dir.path());
    // The User bits report the current user's own rights and follow the Owner bits, so they are
    // masked off before the comparison.
    EXPECT_EQ(QFile(path).permissions() & ~(QFileDevice::ReadUser | QFileDevice::WriteUser),
              QFileDevice::ReadOwner | QFileDevice::WriteOwner);  // 0600
}

}  // namespace
