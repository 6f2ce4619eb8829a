/*
 * Hands the registry to each subsystem in turn: application, tournaments, draws, then results.
 */
#include "ProgramWindows.h"

#include "app/AppWindows.h"
#include "draws/DrawWindows.h"
#include "results/ResultWindows.h"
#include "tournaments/TournamentWindows.h"

namespace qv {

void registerProgramWindows()
{
    app::registerAppWindows();
    tournaments::registerTournamentWindows();
    draws::registerDrawWindows();
    results::registerResultWindows();
}

}  // namespace qv
