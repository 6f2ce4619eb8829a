#include "tournaments/TournamentWindows.h"

#include "tournaments/Econcours.h"

#include "platform/ui/Forms.h"

namespace qv::tournaments {

void registerTournamentWindows()
{
    ui::forms().Register<Econcours>(QStringLiteral("Econcours"));
}

}  // namespace qv::tournaments
