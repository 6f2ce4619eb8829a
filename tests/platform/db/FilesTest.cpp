// Files written whole or left untouched, and what stopped writes leave behind.

#include "platform/db/Files.h"
#include "platform/db/DiskCalls.h"
#include "support/FileContents.h"
#include "support/FileModes.h"
#include "support/FileSizeLimit.h"
#include "support/QStringPrinter.h"
#include "support/ReadOnlyFolder.h"

#include <QDir>
#include <QTemporaryDir>
#include <cerrno>
#include <functional>
#include <gtest/gtest.h>
#include <unistd.h>

using qv::db::FileError;
using qv::db::WholeFileWriter;
using qv::db::WriteFileWhole;

namespace {

// Each test gets its own temporary folder and the target path inside it, along with the bytes used
// as the earlier content.
class WholeFileTest : public ::testing::Test {
protected:
    QString file(const QString& name) const { return QDir(dir.path()).filePath(name); }
    QStringList filesInFolder() const
    {
        // Hidden entries are listed too, so a temporary whose name starts with a dot would show
        // up; sorting by name makes the lists comparable.
        return QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
    }

    QTemporaryDir dir;
    const QString target = file(QStringLiteral("palmares.csv"));
    const QByteArray earlier = "Clt;Equipe\r\n1;earlier\r\n";
};

TEST_F(WholeFileTest, TheNewFileTakesTheEarliersPlaceAndNothingIsLeftBeside)
{
    qv::test::writeFile(target, earlier);
    // The new bytes replace the earlier content outright.
    WriteFileWhole(target, "Clt;Equipe\r\n1;new\r\n2;new\r\n");
    EXPECT_EQ(qv::test::readFile(target), "Clt;Equipe\r\n1;new\r\n2;new\r\n");
    // Even empty content creates the file. The folder then holds exactly the two files, so no
    // temporary is left.
    WriteFileWhole(file(QStringLiteral("doublons.csv")), QByteArray());
    EXPECT_EQ(filesInFolder(), QStringList({"doublons.csv", "palmares.csv"}));
}

TEST_F(WholeFileTest, AWriterStoppedBeforeItsCommitLeavesTheFileAsItWas)
{
    qv::test::writeFile(target, earlier);
    {
        WholeFileWriter writer(target);
        writer.write("Clt;Equipe\r\n1;half");
        // While the writer is open, its temporary exists, and it sits in the target's own folder.
        EXPECT_TRUE(QFile::exists(writer.temporaryPath()));
        EXPECT_EQ(QFileInfo(writer.temporaryPath()).absolutePath(), QDir(dir.path()).absolutePath());
    }
    // The writer is destroyed without a commit: the temporary is gone and the target keeps its
    // earlier bytes.
    EXPECT_EQ(qv::test::readFile(target), earlier);
    EXPECT_EQ(filesInFolder(), QStringList{"palmares.csv"});
}

// A list the owner keeps to himself stays his alone once printed again; a restored database
// keeps the rights given to it.
TEST_F(WholeFileTest, ARewrittenOrCopiedFileKeepsItsRightsAndANewOneTakesThoseOfTheUmask)
{
    const qv::test::Umask umask(022);
    const QString source = file(QStringLiteral("myTmpDB.mde"));
    qv::test::writeFile(source, "the backup");
    // Both WriteFileWhole and CopyFile must keep the target's mode, even a read-only 0444 one.
    for (const mode_t mode : {0600, 0640, 0444, 0755}) {
        SCOPED_TRACE(::testing::Message() << std::oct << mode);
        qv::test::writeFile(target, earlier);
        qv::test::setMode(target, mode);
        WriteFileWhole(target, "Clt;Equipe\r\n");
        EXPECT_EQ(qv::test::modeOf(target), mode);
        qv::db::CopyFile(source, target);
        EXPECT_EQ(qv::test::modeOf(target), mode);
        EXPECT_EQ(qv::test::readFile(target), "the backup");
    }
    WriteFileWhole(file(QStringLiteral("doublons.csv")), "1;2;3\r\n");
    // A file that did not exist before gets 0644, which is 0666 with the umask of 022 removed.
    EXPECT_EQ(qv::test::modeOf(file(QStringLiteral("doublons.csv"))), 0644u);
}

// A disk that takes every write and fails only when the file is flushed, or closed.
class FailingAtTheEnd {
public:
    // kept_ holds the whole disk call table before one call in it is replaced; the destructor puts
    // it back.
    FailingAtTheEnd(bool atTheFlush, int error) : kept_(qv::db::diskCalls())
    {
        // The replacements are lambdas without captures, so the errno they report is read from a
        // static member.
        failure = error;
        if (atTheFlush)
            qv::db::diskCalls().fsync = [](int) {
                errno = failure;
                return -1;
            };
        else
            qv::db::diskCalls().close = [](int fd) {
                ::close(fd);
                // The descriptor really is closed, so none leaks, and only then is the failure
                // reported.
                errno = failure;
                return -1;
            };
    }
    ~FailingAtTheEnd() { qv::db::diskCalls() = kept_; }
    // Copies are refused, so the table is put back exactly once.
    FailingAtTheEnd(const FailingAtTheEnd&) = delete;
    FailingAtTheEnd& operator=(const FailingAtTheEnd&) = delete;

private:
    static inline int failure = 0;
    const qv::db::DiskCalls kept_;
};

// name becomes the test's name. failing sets the expected message pattern, and sets skip when the
// failure cannot be arranged.
struct FailedWrite {
    const char* name;
    // Makes the writes of the test fail; the object it gives lives as long as the write.
    std::function<std::shared_ptr<void>(const QString& folder, QString& skip, QString& why)> failing;
};

class WholeFileFailureTest : public WholeFileTest, public ::testing::WithParamInterface<FailedWrite> {};

TEST_P(WholeFileFailureTest, KeepsTheEarlierFileLeavesNothingAndSaysWhichFileAndWhy)
{
    qv::test::writeFile(target, earlier);
    const QStringList before = filesInFolder();
    QString skip, why;
    {
        // failing lives until this block ends, so the checks after it run with the real disk
        // calls, and the folder's rights, back in place.
        const auto failing = GetParam().failing(dir.path(), skip, why);
        if (!skip.isEmpty())
            GTEST_SKIP() << skip.toStdString();
        try {
            // The content is 64 KiB of one byte, so that a limit set to 20000 cuts it off part
            // way.
            WriteFileWhole(target, QByteArray(64 * 1024, 'x'));
            ADD_FAILURE() << "the write succeeded";
        } catch (const FileError& e) {
            // Only the first line of the message is compared, the part before the first CRLF, with
            // the target path filled in.
            EXPECT_EQ(e.message().section(QStringLiteral("\r\n"), 0, 0), why.arg(target));
        }
    }
    EXPECT_EQ(qv::test::readFile(target), earlier);
    EXPECT_EQ(filesInFolder(), before);
}

INSTANTIATE_TEST_SUITE_P(
    Failures, WholeFileFailureTest,
    ::testing::Values(FailedWrite{"DiskFillingUpPartWay",
                                  [](const QString&, QString&, QString& why) -> std::shared_ptr<void> {
                                      why = QStringLiteral("Le disque où se trouve %1 est plein.");
                                      return std::make_shared<qv::test::FileSizeLimit>(20000);
                                  }},
                      FailedWrite{"DiskFullReportedAtTheFlush",
                                  [](const QString&, QString&, QString& why) -> std::shared_ptr<void> {
                                      why = QStringLiteral("Le disque où se trouve %1 est plein.");
                                      return std::make_shared<FailingAtTheEnd>(true, ENOSPC);
                                  }},
                      FailedWrite{"DiskErrorReportedAtTheClose",
                                  [](const QString&, QString&, QString& why) -> std::shared_ptr<void> {
                                      why = QStringLiteral("Erreur de lecture ou d'écriture sur le disque pour %1.");
                                      return std::make_shared<FailingAtTheEnd>(false, EIO);
                                  }},
                      FailedWrite{"ReadOnlyFolder",
                                  [](const QString& folder, QString& skip, QString& why) -> std::shared_ptr<void> {
                                      auto readOnly = std::make_shared<qv::test::ReadOnlyFolder>(folder);
                                      // When the folder cannot be made read-only here, the message
                                      // from how() is kept and the test is skipped.
                                      if (!readOnly->made())
                                          skip = readOnly->how();
                                      // A read-only file system (EROFS) gets its own message; any
                                      // other refusal is reported as a missing right.
                                      why = readOnly->writeError() == EROFS
                                                ? QStringLiteral(
                                                    "Le disque où se trouve %1 est en lecture seule : rien ne peut y "
                                                    "être écrit.")
                                                : QStringLiteral(
                                                    "Quirvane n'a pas le droit d'utiliser le fichier %1 ou son "
                                                    "dossier.");
                                      return readOnly;
                                  }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(WholeFileTest, AFolderInTheFilesPlaceIsNamedAndStays)
{
    // A folder with something inside sits where the file should be; the write must name it and
    // leave it and its content in place.
    ASSERT_TRUE(QDir().mkpath(target + QStringLiteral("/inside")));
    try {
        WriteFileWhole(target, "Clt;Equipe\r\n");
        ADD_FAILURE() << "the write succeeded";
    } catch (const FileError& e) {
        EXPECT_EQ(e.message(), QStringLiteral("À la place du fichier %1 se trouve un dossier.\r\nDéplacez ce dossier, "
                                              "puis recommencez.")
                                   .arg(target));
    }
    EXPECT_EQ(filesInFolder(), QStringList{"palmares.csv"});
    EXPECT_TRUE(QDir(target).exists(QStringLiteral("inside")));
}

TEST_F(WholeFileTest, OneFileIsTheSameFileByEveryWayToItOnly)
{
    WriteFileWhole(target, earlier);
    const QString copy = file(QStringLiteral("copie.csv"));
    qv::db::CopyFile(target, copy);
    const QString link = file(QStringLiteral("lien.csv"));
    ASSERT_TRUE(QFile::link(target, link));
    const QString secondName = file(QStringLiteral("second.csv"));
    ASSERT_EQ(::link(QFile::encodeName(target).constData(), QFile::encodeName(secondName).constData()), 0);
    const QString throughAFolder = file(QStringLiteral("dossier")) + QStringLiteral("/../palmares.csv");
    ASSERT_TRUE(QDir().mkpath(file(QStringLiteral("dossier"))));

    // A path is the same file as itself, and so is a symbolic link to it, a second hard link, and
    // a path through "..".
    EXPECT_TRUE(qv::db::SameFile(target, target));
    EXPECT_TRUE(qv::db::SameFile(link, target));
    EXPECT_TRUE(qv::db::SameFile(target, secondName));
    EXPECT_TRUE(qv::db::SameFile(throughAFolder, link));
    // A copy is a different file. A missing file matches nothing, not even itself.
    EXPECT_FALSE(qv::db::SameFile(copy, target)) << "a copy is another file";
    EXPECT_FALSE(qv::db::SameFile(file(QStringLiteral("absent.csv")), target));
    EXPECT_FALSE(qv::db::SameFile(file(QStringLiteral("absent.csv")), file(QStringLiteral("absent.csv"))));
}

TEST_F(WholeFileTest, StoppedWritesLeaveNothingOnceRemovedAndEveryOtherFileStays)
{
    // The hidden ".part" temporaries, their journal, and names that match the patterns given must
    // go.
    const QStringList leftovers = {".palmares.csv.Ab12Cd.part", ".myTmpDB.mde.x9Y8z7.part",
                                   ".myTmpDB.mde.x9Y8z7.part-journal", "palmares.csv.Q1w2E3", "melees.mde.copy"};
    // Ordinary files must stay, including "notes.part", which has no leading dot, and names close
    // to the patterns.
    const QStringList kept = {".config",
                              "Classement 2026-06-15 17h40.pdf",
                              "melees.mde",
                              "notes.part",
                              "palmares.csv",
                              "palmares.csv.backup",
                              "palmares.csv.bak"};
    for (const QString& name : leftovers + kept)
        qv::test::writeFile(file(name), "x");
    qv::db::RemoveStoppedWrites(dir.path(), {QStringLiteral("palmares.csv.??????"), QStringLiteral("melees.mde.copy")});
    EXPECT_EQ(filesInFolder(), kept);
}

}  // namespace
