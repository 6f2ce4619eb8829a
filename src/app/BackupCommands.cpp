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
    QString failure;
    withBddReleased([&] {
        try {
            db::CompactDatabase(programFile(common::databaseFileName), backup, password);
        } catch (const db::DbError& e) {
            failure = e.message();
        }
    });
    if (failure.isEmpty()) {
        ui::MsgBox(QStringLiteral("Opération terminée"));
        return;
    }
    QString text = QStringLiteral("La sauvegarde a échoué :\r\n") + failure;
    if (db::FileExists(backup))
        text += QStringLiteral("\r\nLa sauvegarde précédente est conservée.");
    ui::MsgBox(text, ui::vbExclamation);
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
    withBddReleased([&] { db::CopyFile(backup, programFile(common::databaseFileName)); });
    forgetTournamentsOnScreen(main);
    // The restored file says which language is active: a choice made since the backup is gone.
    common::chargelangue();
    common::tradmenu(main);
    ui::MsgBox(QStringLiteral("Opération terminée avec succes"));
}

}  // namespace qv::app
