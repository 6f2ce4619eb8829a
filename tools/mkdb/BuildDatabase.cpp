/*
 * Builds an encrypted database from a data folder and installs it, with its settings and icon, in
 * a program folder. buildDatabase works on a ".building" file: it runs the schema, loads the
 * reference and schedule rows in one transaction and validates the result. Only then does it
 * rename the file onto the target, without ever replacing it; any failure deletes the temporary
 * file. installProgramFolder makes the folder and refuses to go on when a database exists without
 * its settings file. It then creates the settings if needed, builds the database with their
 * password only when it is absent, and copies the icon when its contents differ. InstallReport
 * records which of these three steps wrote something.
 */
#include "BuildDatabase.h"

#include "ReferenceRows.h"
#include "ScheduleRows.h"
#include "Validation.h"
#include "platform/db/Database.h"
#include "platform/db/InstallSettings.h"

#include <QDir>
#include <QFile>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>

namespace qv::mkdb {
namespace {

using db::DbError;

// Tables filled from "<table>.tsv" when the file exists; the first three must.
const char* const referenceTables[] = {"typconcours", "traduc", "langues", "melee2", "melee3"};
// typconcours, traduc and langues must have a file; melee2 and melee3 are loaded only when their
// file is present.
constexpr int requiredTables = 3;

QString readSchema(const QString& dataDir)
{
    QFile f(QDir(dataDir).filePath(QStringLiteral("schema.sql")));
    if (!f.open(QIODevice::ReadOnly))
        throw DbError(QStringLiteral("cannot read %1: %2").arg(f.fileName(), f.errorString()));
    return QString::fromUtf8(f.readAll());
}

void loadReferenceRows(db::Database& db, const QString& dataDir)
{
    // Every row of every file goes in through this one transaction, committed after the last
    // schedule file; an exception on the way skips the commit.
    db::Transaction transaction(db);
    for (int i = 0; i < static_cast<int>(std::size(referenceTables)); ++i) {
        const QString table = QString::fromLatin1(referenceTables[i]);
        const QString path = QDir(dataDir).filePath(table + QStringLiteral(".tsv"));
        if (!QFile::exists(path)) {
            if (i < requiredTables)
                throw DbError(QStringLiteral("%1 is missing").arg(path));
            continue;
        }
        loadRows(db, table, readTsv(path));
    }
    // Schedules for teams of two and of three are each optional, and they load after the reference
    // tables.
    for (const int nbparequipe : {2, 3}) {
        const QString path = QDir(dataDir).filePath(QStringLiteral("usys_t%1.tsv").arg(nbparequipe));
        if (QFile::exists(path))
            loadSchedules(db, nbparequipe, readTsv(path));
    }
    transaction.commit();
}

// Moves tmp to target unless target exists, in one step.
void moveIntoPlace(const QString& tmp, const QString& target)
{
    // RENAME_NOREPLACE makes the rename fail when target already exists, so a file that appears
    // after the check in buildDatabase is still never overwritten.
    if (::renameat2(AT_FDCWD, QFile::encodeName(tmp).constData(), AT_FDCWD, QFile::encodeName(target).constData(),
                    RENAME_NOREPLACE)
        != 0)
        throw DbError(
            QStringLiteral("cannot move %1 to %2: %3").arg(tmp, target, QString::fromLocal8Bit(std::strerror(errno))));
}

}  // namespace

void buildDatabase(const QString& dataDir, const QString& target, const QString& password)
{
    // This early check gives a clear message before any work; moveIntoPlace still refuses an
    // existing target.
    if (db::FileExists(target))
        throw DbError(QStringLiteral("%1 exists already: it is never replaced").arg(target));
    const QString tmp = target + QStringLiteral(".building");
    // A leftover file with the temporary name is removed so that Create starts from no file.
    db::DeleteFile(tmp);
    try {
        {
            // The database object goes out of scope at the end of this block, before the file is
            // renamed. Validation problems are joined one per indented line.
            db::Database db = db::Database::Create(tmp, password, readSchema(dataDir));
            loadReferenceRows(db, dataDir);
            const QStringList problems = validateDatabase(db);
            if (!problems.isEmpty())
                throw DbError(QStringLiteral("the database does not validate:\n  ")
                              + problems.join(QStringLiteral("\n  ")));
        }
        moveIntoPlace(tmp, target);
    } catch (...) {
        // Any exception, including a failed validation, removes the temporary file and then
        // propagates unchanged.
        db::DeleteFile(tmp);
        throw;
    }
}

InstallReport installProgramFolder(const QString& dataDir, const QString& folder)
{
    if (!QDir().mkpath(folder))
        throw DbError(QStringLiteral("cannot make the folder %1").arg(folder));
    const QString database = QDir(folder).filePath(QString::fromLatin1(databaseFileName));
    // A new password would lock the tournaments of the existing database for good.
    if (db::FileExists(database) && !QFile::exists(db::InstallSettings::pathIn(folder)))
        throw DbError(
            QStringLiteral("%1 existe mais son fichier de paramètres %2 a disparu. Rien n'a été écrit.\n"
                           "La base ne s'ouvre qu'avec le mot de passe de son quirvane.conf : remettez ce fichier "
                           "(celui gardé avec les sauvegardes) dans %3, puis relancez la construction.")
                .arg(database, db::InstallSettings::pathIn(folder), folder));
    InstallReport report;
    // Settings are created before they are read, so read finds a file even on a first install. An
    // existing settings file keeps its password.
    report.settingsCreated = db::InstallSettings::createIfMissing(folder);
    const db::InstallSettings settings = db::InstallSettings::read(folder);

    // An existing database is left untouched, whatever the settings say.
    if (!db::FileExists(database)) {
        buildDatabase(dataDir, database, settings.password);
        report.databaseBuilt = true;
    }

    const QString icon = QDir(dataDir).filePath(QString::fromLatin1(iconFileName));
    const QString installedIcon = QDir(folder).filePath(QString::fromLatin1(iconFileName));
    if (db::FileExists(icon)) {
        QFile source(icon), installed(installedIcon);
        // The installed icon is opened first, so a missing installed icon skips reading the
        // source. Same is false when either file cannot be opened or their bytes differ, and
        // either case leads to a copy.
        const bool same = installed.open(QIODevice::ReadOnly) && source.open(QIODevice::ReadOnly)
                          && installed.readAll() == source.readAll();
        if (!same) {
            db::CopyFile(icon, installedIcon);
            report.iconCopied = true;
        }
    }
    return report;
}

}  // namespace qv::mkdb
