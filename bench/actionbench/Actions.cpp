/*
 * Holds the bench actions' constructor and two helpers the action files use. timed wraps an
 * action's preparation so that pending events drain before each run, then passes the action and
 * its optional floor to bestInTurn for runs_ runs. closeWorkWindows leaves no result, entry or
 * ranking window open before an action opens its own.
 */
#include "Actions.h"

#include "app/AreaNavigation.h"
#include "common/Bdd.h"

#include <QCoreApplication>

namespace qv::bench {

Actions::Actions(app::Roruri& main, BenchBoxes& boxes, const QString& folder, int runs)
    : main_(main), boxes_(boxes), db_(common::bdd()), folder_(folder), runs_(runs)
{}

BestTimes Actions::timed(const Timed& action, const std::optional<Timed>& floor) const
{
    // Only the preparation is replaced. After it, three turns of sending posted events and
    // processing events let the paints and queued calls it caused run outside the timed part.
    const Timed quietFirst{action.run,
                           [&action] {
                               action.prepare();
                               for (int turn = 0; turn < 3; ++turn) {
                                   QCoreApplication::sendPostedEvents();
                                   QCoreApplication::processEvents();
                               }
                           },
                           action.finish};
    return bestInTurn(runs_, quietFirst, floor);
}

void Actions::closeWorkWindows()
{
    for (const app::Area area : {app::Area::Resultats, app::Area::Equipes})
        app::closeWindows(app::windowsClosedBy(area));
    // These windows are not covered by the two areas, so they are closed by name.
    app::closeWindows(
        {QStringLiteral("EResultats_treize"), QStringLiteral("EResultats_vespor"), QStringLiteral("Palmares")});
    QCoreApplication::processEvents();
}

}  // namespace qv::bench
