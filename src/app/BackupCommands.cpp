// "&Sauvegarder-Réparer" and "Restaurer la dernière sauvegarde".
#include "app/MaintenanceCommands.h"

#include "app/MaintenanceSteps.h"
#include "app/Roruri.h"
#include "common/Bdd.h"
#include "common/Messages.h"
#include "common/captions/Captions.h"
#include "platform/db/Database.h"
#include "platform/ui/Busy.h"
#include "platform/ui/Dialogs.h"

namespace qv::app {

// The compaction writes a new copy under a temporary name, checks it and only then renames
// it over the previous backup: a failed backup keeps the one made before.
void sauvegarderReparer(Roruri& main)
{
    const QString password = databasePassword();
    const QString backup = programFile(backupFileName);
    ui::BusyScope busy;
    OverlayShown overlay(main, 3);
    const ReleasedWork done =
        withBddReleased([&] { db::CompactDatabase(programFile(common::databaseFileName), backup, password); });
    if (done.failure.isEmpty()) {
        tellOutcome(QStringLiteral("Opération terminée"), ui::vbOKOnly, done);
        return;
    }
    QString text = QStringLiteral("La sauvegarde a échoué :\r\n") + done.failure;
    if (db::FileExists(backup))
        text += QStringLiteral("\r\nLa sauvegarde précédente est conservée.");
    tellOutcome(text, ui::vbExclamation, done);
}

// Only a backup that opens and checks out is copied, under a temporary name renamed over
// the database; the database is open again, and read, before success is announced.
void restaurerSauvegarde(Roruri& main)
{
    const QString password = databasePassword();
    const QString backup = programFile(backupFileName);
    ui::BusyScope busy;
    OverlayShown overlay(main, 3);
    if (const auto problem = databaseCopyProblem(backup, password)) {
        QString text = QStringLiteral("Il n'existe aucune sauvegarde valide");
        if (!problem->isEmpty())
            text += QStringLiteral("\r\n") + *problem;
        ui::MsgBox(text);
        return;
    }
    if (ui::MsgBox(
            QStringLiteral("Attention vous allez utiliser la dernière sauvegarde réalisée\r\nConfirmez votre choix"),
            ui::vbYesNo + ui::vbExclamation)
        != ui::vbYes) {
        ui::MsgBox(QStringLiteral("Opération annulée"));
        return;
    }
    const ReleasedWork done = withBddReleased([&] { db::CopyFile(backup, programFile(common::databaseFileName)); });
    if (!done.failure.isEmpty()) {
        tellOutcome(QStringLiteral("La restauration a échoué, la base de données n'a pas changé :\r\n") + done.failure,
                    ui::vbExclamation, done);
        return;
    }
    forgetTournamentsOnScreen(main);
    // The restored file says which language is active: a choice made since the backup is gone.
    common::chargelangue();
    common::tradmenu(main);
    tellOutcome(QStringLiteral("Opération terminée avec succes"), ui::vbOKOnly, done);
}

}  // namespace qv::app
