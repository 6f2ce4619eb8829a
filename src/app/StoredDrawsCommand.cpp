// "Effacer mes tirages": empties the stored draws, both or those of one team size.
#include "app/MaintenanceCommands.h"

#include "common/Bdd.h"
#include "platform/db/Database.h"
#include "platform/ui/Dialogs.h"

namespace qv::app {
namespace {

// True only when the user answers Yes.
bool asked(const QString& question) { return ui::MsgBox(question, ui::vbYesNo + ui::vbQuestion) == ui::vbYes; }

}  // namespace

void effacerMesTirages()
{
    db::Database& bdd = common::bdd();
    QString result;
    // Each No leads to a narrower question and the first Yes decides, so at most one deletion
    // runs; answering No three times deletes nothing.
    if (asked(QStringLiteral("Voulez-vous réinitialiser la totalité des tirages?"))) {
        // Both tables are emptied inside one transaction, so the two deletions are committed
        // together.
        auto transaction = bdd.BeginTrans();
        bdd.Execute("delete from [melee3]");
        bdd.Execute("delete from [melee2]");
        transaction.commit();
        result = QStringLiteral("Suppression de la totalité des tirages existants réalisée?");
    } else if (asked(QStringLiteral("Voulez-vous réinitialiser tous les tirages triplettes?"))) {
        // A single table is emptied with no transaction of its own.
        bdd.Execute("delete from [melee3]");
        result = QStringLiteral("Suppression des tirages triplettes réalisée?");
    } else if (asked(QStringLiteral("Voulez-vous réinitialiser tous les tirages doublettes?"))) {
        bdd.Execute("delete from [melee2]");
        result = QStringLiteral("Suppression des tirages doublettes réalisée?");
    } else {
        result = QStringLiteral("Aucune suppression effectuée?");
    }
    // The closing box always appears, including when nothing was deleted.
    ui::MsgBox(result, ui::vbInformation);
}

}  // namespace qv::app
