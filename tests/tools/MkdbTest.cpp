// The installed database as mkdb builds it: the template validates and needs its password,
// the program folder is filled once and never overwritten, and bad languages are refused.

#include "mkdb/BuildDatabase.h"
#include "mkdb/MessageRules.h"
#include "mkdb/Validation.h"
#include "platform/db/InstallSettings.h"
#include "support/FileContents.h"
#include "support/QStringPrinter.h"
#include "support/TempProgramFolder.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>
#include <map>

using qv::db::Database;
using qv::db::DbError;
using qv::db::Recordset;

namespace {

// The repository's data folder, given at build time; writeData copies the schema and the
// disciplines from it.
const QString sourceData = QStringLiteral(QV_SOURCE_DATA);

// A usable language: the texts the rules look at, every other number empty.
std::map<int, QString> usableMessages()
{
    std::map<int, QString> mes;
    // Every number from 0 to 180 is present, 181 in all, so only the changes a case makes can
    // break the set: the "missing message" case erases number 100 and must be refused.
    for (int n = 0; n <= 180; ++n)
        mes[n] = QString();
    // Each text below is one a rule checks, as the refusal cases show: 0 a menu text, 7 a grid
    // heading, 24 a short team heading, 42 the bye word, 43 to 45 the special score words, 117 a
    // date format with a four-digit year.
    mes[0] = "A propos";
    mes[1] = "Concours";
    mes[7] = "Date";
    mes[24] = "Equipe 1";
    mes[42] = "Exempt";
    mes[43] = "Forfait";
    mes[44] = "Absent";
    mes[45] = "Abandon";
    mes[117] = "dd/mm/yyyy";
    return mes;
}

// The map is ordered by number, so the rows come out in ascending order and rows[5] holds message
// 5.
std::vector<qv::mkdb::MessageRow> rowsOf(const std::map<int, QString>& mes)
{
    std::vector<qv::mkdb::MessageRow> rows;
    for (const auto& [n, text] : mes)
        rows.push_back({n, text});
    return rows;
}

TEST(MkdbTest, TheTemplateValidatesAndHoldsTheReferenceRows)
{
    qv::test::TempProgramFolder folder;
    Database db = folder.openDatabase();
    // validateDatabase returns the problems it finds, so an empty list means the template passed
    // every check.
    EXPECT_EQ(qv::mkdb::validateDatabase(db), QStringList());
    // 181 rows: messages 0 to 180 of language 1, the same set usableMessages builds.
    EXPECT_EQ(db.OpenSnapshot("SELECT count(*) FROM langues WHERE lang = 1")[0].toLong(), 181);
    Recordset language = db.OpenSnapshot("SELECT * FROM traduc");
    EXPECT_EQ(language["designation"].toText(), "Français");
    // The empty translator is stored as Null, not as an empty text.
    EXPECT_EQ(language["traducteur"].optText(), std::nullopt);
    EXPECT_EQ(language["icone"].toText(), "1.ico");
    EXPECT_TRUE(language["actif"].toBool());
    std::vector<QString> disciplines;
    for (Recordset rs = db.OpenSnapshot("SELECT type || ' ' || Libelle FROM typconcours WHERE lang = 1 ORDER BY type");
         !rs.EOF(); rs.MoveNext())
        disciplines.push_back(rs[0].toText());
    EXPECT_EQ(disciplines, (std::vector<QString>{"1 Doublette", "2 Triplette", "3 Tête à tête"}));
    for (const char* table :
         {"Concours", "Joueurs", "Engages", "Evolution", "scores", "tabexempts", "melee2", "melee3", "tbclass"})
        EXPECT_EQ(db.OpenTable(table).RecordCount(), 0) << table;
    // A schedule for every number of games from 1 to 64 and every round from 1 to 10, each
    // key with its games; validateDatabase has checked their rules.
    for (const bool doublettes : {true, false}) {
        // For G games a key holds G rows, so one round over G = 1 to 64 holds 64 * 65 / 2 = 2080
        // rows; 10 rounds make 20800 rows under 640 distinct keys.
        Recordset rs = doublettes ? db.OpenSnapshot("SELECT count(*), count(DISTINCT cle) FROM usys_t2")
                                  : db.OpenSnapshot("SELECT count(*), count(DISTINCT cle) FROM usys_t3");
        EXPECT_EQ(rs[0].toLong(), 10 * (64 * 65 / 2));
        EXPECT_EQ(rs[1].toLong(), 64 * 10);
    }
}

TEST(MkdbTest, TheTemplateOpensOnlyWithItsPassword)
{
    qv::test::TempProgramFolder folder;
    // The raw bytes of the file do not contain the schema's text, so it cannot be read without
    // opening it.
    EXPECT_FALSE(qv::test::readFile(folder.databasePath()).contains("CREATE TABLE"));
    EXPECT_THROW(Database::Open(folder.databasePath(), "another-password"), DbError);
    // An empty password is refused like a wrong one.
    EXPECT_THROW(Database::Open(folder.databasePath(), ""), DbError);
    // openDatabase opens with the password the folder was set up with.
    EXPECT_NO_THROW(folder.openDatabase());
}

TEST(MkdbTest, FillsTheProgramFolderOnceAndNeverReplacesTheDatabase)
{
    QTemporaryDir dir;
    const QString folder = dir.filePath("bin");
    const auto first = qv::mkdb::installProgramFolder(sourceData, folder);
    EXPECT_TRUE(first.settingsCreated);
    EXPECT_TRUE(first.databaseBuilt);
    // The settings hold the database password, read back below through InstallSettings::read, so
    // only the owner may read or write them.
    EXPECT_EQ(QFile(qv::db::InstallSettings::pathIn(folder)).permissions(),
              QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadUser | QFileDevice::WriteUser);
    const QString database = QDir(folder).filePath("melees.mde");
    {
        // The connection lives only in this block, so the database is closed before its bytes are
        // copied into userData below.
        Database db = Database::Open(database, qv::db::InstallSettings::read(folder).password);
        EXPECT_EQ(qv::mkdb::validateDatabase(db), QStringList());
        // A row standing for the user's data, which a rebuild would lose.
        db.Execute("INSERT INTO Concours (\"date\") VALUES ('2024-06-01')");  // the user's tournament
    }
    const QByteArray settings = qv::test::readFile(qv::db::InstallSettings::pathIn(folder));
    const QByteArray userData = qv::test::readFile(database);

    // A second install over a filled folder must create, build and copy nothing.
    const auto second = qv::mkdb::installProgramFolder(sourceData, folder);
    EXPECT_FALSE(second.settingsCreated);
    EXPECT_FALSE(second.databaseBuilt);
    EXPECT_FALSE(second.iconCopied);
    EXPECT_EQ(qv::test::readFile(qv::db::InstallSettings::pathIn(folder)), settings);
    EXPECT_EQ(qv::test::readFile(database), userData);
    // Building straight over an existing database is refused with DbError, and the file keeps
    // every byte.
    EXPECT_THROW(qv::mkdb::buildDatabase(sourceData, database, "x"), DbError);
    EXPECT_EQ(qv::test::readFile(database), userData);
}

TEST(MkdbTest, ADatabaseWhoseSettingsAreLostStopsTheBuildAndNothingIsWritten)
{
    QTemporaryDir dir;
    const QString folder = dir.filePath("bin");
    qv::mkdb::installProgramFolder(sourceData, folder);
    const QString settings = qv::db::InstallSettings::pathIn(folder);
    ASSERT_TRUE(QFile::remove(settings));
    // The icon is removed too, so a build that went on would have something to write; the listing
    // compared below proves nothing was added.
    QFile::remove(QDir(folder).filePath("1.ico"));
    const QStringList before = QDir(folder).entryList(QDir::Files);
    const QByteArray userData = qv::test::readFile(QDir(folder).filePath("melees.mde"));
    try {
        qv::mkdb::installProgramFolder(sourceData, folder);
        ADD_FAILURE() << "built without the settings of the database";
    } catch (const DbError& e) {
        // The message must name the lost settings file and say that nothing was written.
        EXPECT_TRUE(e.message().contains("quirvane.conf a disparu")) << e.message().toStdString();
        EXPECT_TRUE(e.message().contains("Rien n'a été écrit")) << e.message().toStdString();
    }
    EXPECT_EQ(QDir(folder).entryList(QDir::Files), before);
    EXPECT_EQ(qv::test::readFile(QDir(folder).filePath("melees.mde")), userData);
}

TEST(MkdbTest, MessageRulesAcceptAUsableLanguage)
{
    // An empty list means language 1 passes every rule.
    EXPECT_EQ(qv::mkdb::checkMessages(1, rowsOf(usableMessages())), QStringList());
}

TEST(MkdbTest, MessageRulesRefuseWhatTheProgramCannotUse)
{
    using Change = std::function<void(std::map<int, QString>&)>;
    // Each case makes one change to the usable set and must be refused on its own; "forfait"
    // against "Forfait" shows that words differing only in letter case count as alike, and a
    // single space counts as empty.
    const std::pair<const char*, Change> cases[] = {
        {"special score words alike", [](auto& m) { m[44] = "forfait"; }},
        {"empty special score word", [](auto& m) { m[45] = " "; }},
        {"numeric special score word", [](auto& m) { m[43] = "13"; }},
        {"empty bye word", [](auto& m) { m[42] = ""; }},
        {"long team heading", [](auto& m) { m[24] = "Equipe numéro un du jeu"; }},
        {"grid heading with a bar", [](auto& m) { m[7] = "Date|Jour"; }},
        {"grid heading with a semicolon", [](auto& m) { m[21] = "Licence;"; }},
        {"menu text with an ampersand", [](auto& m) { m[0] = "&A propos"; }},
        {"two-digit years", [](auto& m) { m[117] = "dd/mm/yy"; }},
        {"date format with names", [](auto& m) { m[117] = "d mmmm yyyy"; }},
        {"not a date format", [](auto& m) { m[117] = "Date"; }},
        {"missing message", [](auto& m) { m.erase(100); }},
    };
    for (const auto& [what, change] : cases) {
        std::map<int, QString> mes = usableMessages();
        change(mes);
        EXPECT_FALSE(qv::mkdb::checkMessages(1, rowsOf(mes)).isEmpty()) << what;
    }
    auto rows = rowsOf(usableMessages());
    // 181 lies beyond the numbers 0 to 180 a language may use.
    rows.push_back({181, "hors limites"});
    EXPECT_FALSE(qv::mkdb::checkMessages(1, rows).isEmpty()) << "number 181";
    rows = rowsOf(usableMessages());
    // Message 5 becomes Null; an empty text is accepted, a Null one is not.
    rows[5].mes.reset();
    EXPECT_FALSE(qv::mkdb::checkMessages(1, rows).isEmpty()) << "Null message";
}

class MkdbBuildTest : public ::testing::Test {
protected:
    // The data folder and the target both sit in this directory; the data folder is a directory,
    // so a listing of files there shows only what the build left.
    QTemporaryDir dir;
    const QString data = dir.filePath("data");
    const QString target = dir.filePath("melees.mde");

    // A data folder of the repository's schema and disciplines with these languages.
    void writeData(const std::map<int, QString>& mes, const QByteArray& traduc)
    {
        QDir().mkpath(data);
        // Only the schema and the disciplines are taken from the repository; the languages are
        // written from the arguments.
        for (const char* name : {"schema.sql", "typconcours.tsv"})
            ASSERT_TRUE(QFile::copy(QDir(sourceData).filePath(name), QDir(data).filePath(name)));
        // langues.tsv is tab-separated with a header row; every message belongs to language 1 and
        // is written in UTF-8.
        QByteArray langues = "lang\tnum\tmes\n";
        for (const auto& [n, text] : mes)
            langues += "1\t" + QByteArray::number(n) + "\t" + text.toUtf8() + "\n";
        qv::test::writeFile(QDir(data).filePath("langues.tsv"), langues);
        qv::test::writeFile(QDir(data).filePath("traduc.tsv"), traduc);
    }
    static QByteArray oneLanguage()
    {
        // One active language, number 1, with an empty translator cell.
        return "numero\tdesignation\ttraducteur\ticone\tactif\n1\tFrançais\t\t1.ico\t1\n";
    }
};

TEST_F(MkdbBuildTest, BuildsFromAMinimalLanguage)
{
    writeData(usableMessages(), oneLanguage());
    qv::mkdb::buildDatabase(data, target, "build-test-password");
    Database db = Database::Open(target, "build-test-password");
    EXPECT_EQ(qv::mkdb::validateDatabase(db), QStringList());
    // The built database is the only file left, so the build leaves no temporary file beside it.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"melees.mde"});
}

TEST_F(MkdbBuildTest, RefusesABadDataFolderAndLeavesNoFile)
{
    struct Case {
        // The error message must contain this text.
        const char* reason;  // found in the error
        std::function<void()> prepare;
    };
    const Case cases[] = {
        {"messages 43 and 44",
         [&] {
             auto mes = usableMessages();
             // Messages 43 and 44 become the same word, which the rules refuse.
             mes[43] = mes[44];
             writeData(mes, oneLanguage());
         }},
        {"2 active languages", [&] { writeData(usableMessages(), oneLanguage() + "2\tAutre\t\t1.ico\t1\n"); }},
        {"numero",
         [&] {
             // The numero cell "un" is not a number.
             writeData(usableMessages(), "numero\tdesignation\ttraducteur\ticone\tactif\nun\tFrançais\t\t1.ico\t1\n");
         }},
        {"2 cells for 5 columns", [&] { writeData(usableMessages(), oneLanguage() + "2\tAutre\n"); }},
        {"langues.tsv is missing",
         [&] {
             writeData(usableMessages(), oneLanguage());
             QFile::remove(QDir(data).filePath("langues.tsv"));
         }},
    };
    for (const Case& c : cases) {
        // Each case starts from a fresh data folder, so no file of an earlier case takes part.
        QDir(data).removeRecursively();
        c.prepare();
        try {
            qv::mkdb::buildDatabase(data, target, "build-test-password");
            ADD_FAILURE() << "built despite " << c.reason;
        } catch (const DbError& e) {
            EXPECT_TRUE(e.message().contains(QString::fromUtf8(c.reason))) << e.message().toStdString();
        }
        // A refused build leaves no file at all, not even a partial database.
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList()) << c.reason;
    }
}

// Schedules of two games of teams of two, round 1: codes 1 to 4 lead, 5 to 8 follow.
QByteArray scheduleOf(const QByteArray& games) { return "G\tt\tpartie\tc1\tc2\tc4\tc5\n" + games; }

TEST_F(MkdbBuildTest, PacksTheSchedulesThroughBoundValues)
{
    writeData(usableMessages(), oneLanguage());
    // Stored in game order whatever the file's; every packed character a control character.
    qv::test::writeFile(QDir(data).filePath("usys_t2.tsv"), scheduleOf("2\t1\t2\t2\t6\t4\t8\n2\t1\t1\t1\t5\t3\t7\n"));
    qv::mkdb::buildDatabase(data, target, "build-test-password");
    Database db = Database::Open(target, "build-test-password");
    EXPECT_EQ(qv::mkdb::validateDatabase(db), QStringList());
    // The key is passed as a bound value rather than written into the SQL text, since its
    // characters are control characters.
    Recordset rs = db.OpenSnapshot("SELECT cle, premier, suite FROM usys_t2 WHERE cle = ? ORDER BY partie",
                                   {QString::fromLatin1("\x12\x12\x12\x11")});
    ASSERT_FALSE(rs.EOF());
    // The first row read is game 1, although the file gave it second.
    EXPECT_EQ(rs["premier"].toText(), QString::fromLatin1("\x12\x11"));
    EXPECT_EQ(rs["suite"].toText(), QString::fromLatin1("\x12\x15\x12\x13\x12\x17"));
    rs.MoveNext();
    ASSERT_FALSE(rs.EOF());
    // The second row is game 2.
    EXPECT_EQ(rs["premier"].toText(), QString::fromLatin1("\x12\x12"));
}

TEST_F(MkdbBuildTest, RefusesBrokenSchedules)
{
    const struct {
        const char* reason;
        QByteArray games;
    } cases[] = {
        {"usys_t2 key G=2 t=1: 1 games instead of 2", "2\t1\t1\t1\t5\t3\t7\n"},
        {"usys_t2 key G=2 t=1: code 5 is placed twice", "2\t1\t1\t1\t5\t3\t7\n2\t1\t2\t2\t5\t4\t8\n"},
        {"usys_t2 key G=2 t=1: code 5 leads a team", "2\t1\t1\t5\t1\t3\t7\n2\t1\t2\t2\t6\t4\t8\n"},
        {"usys_t2 key G=2 t=1: its games are not numbered 1 on", "2\t1\t1\t1\t5\t3\t7\n2\t1\t3\t2\t6\t4\t8\n"},
        {"schedule row 1: \"x\" is not a number", "2\t1\t1\tx\t5\t3\t7\n"},
    };
    for (const auto& c : cases) {
        // Each case writes a fresh data folder, so the broken schedule is the only fault in it.
        QDir(data).removeRecursively();
        writeData(usableMessages(), oneLanguage());
        qv::test::writeFile(QDir(data).filePath("usys_t2.tsv"), scheduleOf(c.games));
        try {
            qv::mkdb::buildDatabase(data, target, "build-test-password");
            ADD_FAILURE() << "built despite " << c.reason;
        } catch (const DbError& e) {
            EXPECT_TRUE(e.message().contains(QString::fromUtf8(c.reason))) << e.message().toStdString();
        }
        // A refused schedule leaves no database file behind.
        EXPECT_FALSE(QFile::exists(target)) << c.reason;
    }
}

}  // namespace
