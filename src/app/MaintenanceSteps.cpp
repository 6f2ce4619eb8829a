/*
 * Provides the steps the maintenance commands share: finding files in the program folder, removing
 * what a write stopped half-way left there, refusing changes while the connection is read-only,
 * checking that a copy can replace the database, and showing the waiting overlay. withBddReleased
 * in the header reports a ReleasedWork, and tellOutcome turns it into the command's last box,
 * adding readOnlyWarning when the database came back read-only. OverlayShown shows its text when
 * it is built and hides the overlay in its destructor, so the overlay goes away on any exit from
 * the scope that holds it, an exception included.
 */
#include "app/MaintenanceSteps.h"

#include "app/AreaNavigation.h"
#include "app/Roruri.h"
#include "common/ProgramFolder.h"
#include "common/TournamentContext.h"
#include "platform/db/Database.h"
#include "platform/db/FailureText.h"
#include "platform/db/InstallSettings.h"
#include "platform/db/InstalledTables.h"
#include "platform/ui/Busy.h"
#include "platform/ui/Dialogs.h"

namespace qv::app {
QString programFile(const char* name) { return common::ProgramFolder::file(QString::fromUtf8(name)); }

void removeStoppedWrites()
{
    // What earlier versions left: copies beside the databases, Qt's temporaries of the text
    // files, the PDF being written.
    QStringList older;
    // Each of the three database file names gets each of the three suffixes, giving nine names;
    // the two text-file patterns and the printout pattern follow.
    for (const char* name : {common::databaseFileName, backupFileName, deleteAllWorkFileName})
        for (const char* suffix : {".copy", ".compact", ".compact-journal"})
            older << QString::fromUtf8(name) + QString::fromLatin1(suffix);
    older << QStringLiteral("palmares.csv.??????") << QStringLiteral("doublons.csv.??????")
          << QStringLiteral(".impression-??????.pdf.part");
    db::RemoveStoppedWrites(common::ProgramFolder::path(), older);
}

bool refusedWhileReadOnly()
{
    // A writable connection returns false with no message, and the command goes on.
    if (!common::bdd().ReadOnly())
        return false;
    const QString database = programFile(common::databaseFileName);
    ui::MsgBox(db::readOnlyRefusalText(database, db::OnReadOnlyDisk(database)), ui::vbExclamation);
    return true;
}

QString databasePassword() { return db::InstallSettings::read(common::ProgramFolder::path()).password; }

// The checks run in order (the file is there, it is not the database itself, it passes
// verification), and the first one that fails gives the text.
std::optional<QString> databaseCopyProblem(const QString& path, const QString& password)
{
    // When the file is missing, the text is whatever stands in its place; the header says it is
    // empty when nothing is there.
    if (!db::FileExists(path))
        return db::WhatStandsInPlaceOfFile(path);
    // Copied over itself, the database would be "restored" with nothing restored.
    if (const QString database = programFile(common::databaseFileName); db::SameFile(path, database))
        return QStringLiteral("Le fichier %1 n'est pas une copie de la base de données %2 : c'est ce même fichier, "
                              "sous un autre nom.\r\nFaites une sauvegarde par « Sauvegarder-Réparer », qui met une "
                              "copie à sa place, puis recommencez.")
            .arg(path, database);
    try {
        // Against the database it is to replace rather than a fixed list: an installation made
        // by an older build restores its own backups, which lack what it lacks.
        db::VerifyDatabase(path, password, db::installedTables(), &common::bdd());
        return std::nullopt;
    } catch (const db::DbError& e) {
        return e.message();
    }
}

QString readOnlyWarning()
{
    const QString database = programFile(common::databaseFileName);
    return db::readOnlyOpenedText(database, db::OnReadOnlyDisk(database));
}

void tellOutcome(const QString& text, int icon, const ReleasedWork& done)
{
    // nowReadOnly overrides the icon the caller chose: the box is then always an exclamation.
    if (done.nowReadOnly)
        ui::MsgBox(text + QStringLiteral("\r\n\r\n") + readOnlyWarning(), ui::vbExclamation);
    else
        ui::MsgBox(text, icon);
}

void forgetTournamentsOnScreen(Roruri& main)
{
    // The windows are closed first, and only then is the tournament number set to 0, so no window
    // still open is left holding a number that has been reset.
    closeEveryWindowBut(main.Name());
    common::currentTournament().numconcours = 0;
}

// The constructor shows the first text at once through dots(), so the overlay is up before the
// command's work begins.
OverlayShown::OverlayShown(Roruri& main, int dots) : main_(main) { this->dots(dots); }

OverlayShown::~OverlayShown() { main_.hideOverlay(); }

void OverlayShown::dots(int count)
{
    // For example, dots(3) shows the fixed text followed by three periods; DoEvents then lets the
    // overlay paint before the caller's blocking work goes on.
    main_.showOverlay(QStringLiteral("Opération en cours...Patientez") + QString(count, QLatin1Char('.')));
    ui::DoEvents();
}

}  // namespace qv::app
