/*
 * Keeps the one current tournament in a function-local static created on first use.
 * currentTournament() hands it out by reference, and resetCurrentTournament() overwrites it with
 * default values.
 */
#include "TournamentContext.h"

namespace qv::common {

namespace {
TournamentContext& context()
{
    static TournamentContext shared;
    return shared;
}
}  // namespace

QString windowName(ResultWindow window)
{
    // Any value other than EResultats_treize names the vespor window.
    return window == ResultWindow::EResultats_treize ? QStringLiteral("EResultats_treize")
                                                     : QStringLiteral("EResultats_vespor");
}

TournamentContext& currentTournament() { return context(); }

void resetCurrentTournament() { context() = TournamentContext{}; }

}  // namespace qv::common
