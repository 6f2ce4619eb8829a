#include "tournaments/TournamentWindows.h"

#include "tournaments/Econcours.h"
#include "tournaments/Ejoueurs.h"

#include "platform/ui/Forms.h"

namespace qv::tournaments {

void registerTournamentWindows()
{
    ui::forms().Register<Econcours>(QStringLiteral("Econcours"));
    ui::forms().Register<Ejoueurs>(QStringLiteral("Ejoueurs"));
}

}  // namespace qv::tournaments
