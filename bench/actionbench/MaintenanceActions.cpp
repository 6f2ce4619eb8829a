// The maintenance menu's backup and restore of the whole database, beside what they cannot
// avoid, through bare connections: sqlcipher_export into a new file and the integrity check of
// the copy; the integrity check of the backup, its copy over the database and the database
// opened again.

#include "ActionSupport.h"
#include "Actions.h"

#include "BareConnection.h"
#include "app/Roruri.h"
#include "platform/db/Files.h"
#include "platform/db/InstallSettings.h"

#include <QFile>

namespace qv::bench {

namespace {

void checkIntegrity(BareConnection& db)
{
    if (db.firstValue("PRAGMA integrity_check") != QLatin1String("ok"))
        throw std::runtime_error("a floor's copy fails its integrity check");
}

}  // namespace

ActionFigures Actions::backUp()
{
    closeWorkWindows();
    // The menu ends with a box whose text starts with "Opération terminée". Answering it with OK
    // keeps the bench from stopping on it.
    const BenchBoxes::Answering answers(boxes_, {{QStringLiteral("Opération terminée"), ui::vbOK, QString()}});
    const QString database = folder_ + QStringLiteral("/melees.mde");
    // The menu's backup is judged by this file existing after each run.
    const QString backup = folder_ + QStringLiteral("/myTmpDB.mde");
    const QString exported = folder_ + QStringLiteral("/bench-export.mde");
    const QString password = db::InstallSettings::read(folder_).password;
    const Timed backUp{[&] { main_.mnu_compact_Click(); }, [] {},
                       [&] {
                           if (!db::FileExists(backup))
                               throw std::runtime_error("the backup was not made");
                       }};
    const Timed floor{[&] {
                          {
                              BareConnection source(database, password);
                              // ?1 is the export path and ?2 the same password, so the copy is
                              // keyed like the database.
                              source.firstValue("ATTACH DATABASE ?1 AS compacted KEY ?2", {exported, password});
                              // Journal and sync are turned off on the attached copy;
                              // sqlcipher_export then copies the main database's schema and rows
                              // into it.
                              source.exec("PRAGMA compacted.journal_mode = OFF; PRAGMA compacted.synchronous = OFF;"
                                          " SELECT sqlcipher_export('compacted'); DETACH DATABASE compacted");
                          }
                          BareConnection copy(exported, password);
                          checkIntegrity(copy);
                      },
                      [&] {
                          // Connections create no file: the copy is attached as an empty one, as the backup's is.
                          if (!QFile(exported).open(QIODevice::WriteOnly))
                              throw std::runtime_error("the floor cannot make its copy");
                      },
                      [&] { QFile::remove(exported); }};
    return {timed(backUp, floor)};
}

ActionFigures Actions::restore()
{
    closeWorkWindows();
    const BenchBoxes::Answering answers(
        boxes_, {{QStringLiteral("Attention vous allez utiliser la dernière sauvegarde"), ui::vbYes, QString()},
                 {QStringLiteral("Opération terminée"), ui::vbOK, QString()}});
    const QString backup = folder_ + QStringLiteral("/myTmpDB.mde");
    const QString copied = folder_ + QStringLiteral("/bench-restored.mde");
    const QString password = db::InstallSettings::read(folder_).password;
    // A restore needs the backup file; if none exists yet, the menu's backup makes one before
    // timing starts.
    if (!db::FileExists(backup))
        main_.mnu_compact_Click();
    const Timed restore{[&] { main_.mnu_restaure_Click(); }, [] {},
                        [&] {
                            if (!db_.isOpen())
                                throw std::runtime_error("the database is not open again after the restore");
                        }};
    const Timed floor{[&] {
                          {
                              // The backup's connection is closed by its scope before the file is
                              // copied.
                              BareConnection saved(backup, password);
                              checkIntegrity(saved);
                          }
                          // QFile::copy does not overwrite an existing file, so the finish removes
                          // the copy after each run; a leftover copy would make the next run
                          // throw.
                          if (!QFile::copy(backup, copied))
                              throw std::runtime_error("the floor cannot copy the backup");
                          // Opening the copy and reading sqlite_master stand for the database
                          // opened again; the temporary connection closes at the end of the
                          // statement.
                          BareConnection(copied, password).firstValue("SELECT count(*) FROM sqlite_master");
                      },
                      [] {}, [&] { QFile::remove(copied); }};
    return {timed(restore, floor)};
}

}  // namespace qv::bench
