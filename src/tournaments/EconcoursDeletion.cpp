// The tournament window's delete and list buttons.
#include "tournaments/Econcours.h"
#include "tournaments/Ejoueurs.h"
#include "tournaments/Listco.h"

#include "tournaments/TournamentStore.h"

#include "common/Bdd.h"
#include "common/Messages.h"
#include "common/TournamentContext.h"
#include "common/helpers/ZeroPadding.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Forms.h"

namespace qv::tournaments {

using common::bdd;
using common::mes;

void Econcours::Supprimer_Click()
{
    // Only a number shown in a visible box can be deleted. A hidden box, or a number for which
    // tournamentProgress gives nothing, only resets the form.
    const auto number = référence.Visible() ? numberShown() : std::nullopt;
    if (!number || !tournamentProgress(bdd(), *number)) {
        resetForm();
    } else {
        if (ui::MsgBox(mes(54) + QStringLiteral(" ") + mes(55) + QStringLiteral("\r\n") + mes(96), ui::vbYesNo,
                       QStringLiteral("Quirvane"))
            != ui::vbYes)
            return;
        deleteTournament(bdd(), *number);
        // No window may go on naming a tournament that is gone: each falls back to the highest.
        auto& context = common::currentTournament();
        if (context.numconcours == *number)
            context.numconcours = 0;
        resetForm();

        // The box is refilled from storage. With none left, majrefconcours sets it up. Otherwise
        // it shows refsuivante padded to six digits, e.g. 12 gives 000012.
        const auto numbers = tournamentNumbers(bdd());
        référence.Clear();
        if (numbers.empty()) {
            majrefconcours();
        } else {
            for (const std::int32_t n : numbers)
                référence.AddItem(common::cadrezero(n, 6));
            référence.Text(common::cadrezero(refsuivante, 6));
        }
    }
    Text2.SetFocus();
    // Unloading resets the entry window's activjoueurs, so its next opening rebuilds on a
    // tournament that exists.
    ui::forms().Unload<Ejoueurs>();
}

void Econcours::Command1_Click() { ui::forms().Show<Listco>(); }

}  // namespace qv::tournaments
