// "Effacer tous les concours".
#include "app/MaintenanceCommands.h"

#include "app/MaintenanceSteps.h"
#include "app/Roruri.h"
#include "common/Bdd.h"
#include "common/helpers/AnonymousPlayer.h"
#include "platform/db/Database.h"
#include "platform/ui/Busy.h"
#include "platform/ui/Dialogs.h"

namespace qv::app {
namespace {

// Every deletion in one transaction: a failure part-way deletes nothing.
void deleteEveryTournament(Roruri& main, OverlayShown& overlay)
{
    db::Database& bdd = common::bdd();
    auto transaction = bdd.BeginTrans();
    bdd.Execute("delete from evolution");
    main.SetFocus();
    overlay.dots(4);
    bdd.Execute("delete from scores");
    overlay.dots(5);
    bdd.Execute("delete from tabexempts");
    overlay.dots(5);
    bdd.Execute("delete from Engages");
    overlay.dots(5);
    bdd.Execute(db::Sql("delete from joueurs where ") << common::anonymousPlayerSqlCondition);
    overlay.dots(5);
    bdd.Execute("delete from concours");
    // The compaction of the original engine started the auto-numbers again after the highest
    // number left: the next tournament and entry are number 1 again.
    bdd.Execute("delete from sqlite_sequence where name in ('Concours', 'Engages')");
    bdd.Execute("update sqlite_sequence set seq = (select ifnull(max(codeJ), 0) from Joueurs) where name = 'Joueurs'");
    transaction.commit();
}

}  // namespace

void effacerTousLesConcours(Roruri& main)
{
    if (ui::MsgBox(QStringLiteral("Attention cette opération est irréversible\r\n"
                                  "Il est prudent de faire une sauvegarde au préalable\r\n"
                                  "Voulez vous continuer?"),
                   ui::vbYesNo + ui::vbQuestion)
        != ui::vbYes) {
        ui::MsgBox(QStringLiteral("opération annulée"), ui::vbInformation);
        return;
    }
    const QString password = databasePassword();
    ui::BusyScope busy;
    OverlayShown overlay(main, 3);
    main.SetFocus();
    try {
        deleteEveryTournament(main, overlay);
    } catch (const db::DbError& e) {
        ui::MsgBox(QStringLiteral("L'effacement a échoué, rien n'a été effacé :\r\n") + e.message(), ui::vbExclamation);
        return;
    }
    forgetTournamentsOnScreen(main);
    overlay.dots(7);

    // The compacted copy is checked and renamed into place; the work file stays.
    const QString database = programFile(common::databaseFileName);
    const QString workFile = programFile(deleteAllWorkFileName);
    const ReleasedWork done = withBddReleased([&] {
        db::CompactDatabase(database, workFile, password);
        db::CopyFile(workFile, database);
    });
    if (!done.failure.isEmpty()) {
        tellOutcome(QStringLiteral("Les concours sont effacés, mais la base n'a pas pu être compactée :\r\n")
                        + done.failure,
                    ui::vbExclamation, done);
        return;
    }
    tellOutcome(QStringLiteral("Opération terminée avec succes"), ui::vbOKOnly, done);
}

}  // namespace qv::app
