/*
 * Registers the five tournament windows with the window registry, each under its class name.
 */
#include "tournaments/TournamentWindows.h"

#include "tournaments/Econcours.h"
#include "tournaments/Ejoueurs.h"
#include "tournaments/Listco.h"
#include "tournaments/listengag.h"
#include "tournaments/listjo.h"

#include "platform/ui/Forms.h"

namespace qv::tournaments {

// These names are the ones used elsewhere to find windows, such as ownedBy("Ejoueurs") in the list
// windows. A class registered under a different string would not be found that way.
void registerTournamentWindows()
{
    ui::forms().Register<Econcours>(QStringLiteral("Econcours"));
    ui::forms().Register<Ejoueurs>(QStringLiteral("Ejoueurs"));
    ui::forms().Register<Listco>(QStringLiteral("Listco"));
    ui::forms().Register<listengag>(QStringLiteral("listengag"));
    ui::forms().Register<listjo>(QStringLiteral("listjo"));
}

}  // namespace qv::tournaments
