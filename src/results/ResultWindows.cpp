/*
 * Registers the result windows and the windows they open with the window registry, and has
 * closeRankingOfAnotherTournament called after each tournament load. The two result windows share
 * one class: each is built by its own factory, which passes it its rule, and is known by the name
 * that rule gives.
 */
#include "ResultWindows.h"

#include "common/LoadTournament.h"
#include "platform/ui/Forms.h"
#include "results/Palmares.h"
#include "results/ResultWindow.h"
#include "results/listequipe.h"
#include "results/manqres.h"
#include "results/valresu.h"

#include <memory>

namespace qv::results {

void registerResultWindows()
{
    ui::forms().Register<Palmares>(QStringLiteral("Palmares"));
    common::afterTournamentLoaded(closeRankingOfAnotherTournament);
    // One class for the two rules: the registry knows each window by its name.
    for (const auto rule : {common::ResultWindow::EResultats_treize, common::ResultWindow::EResultats_vespor})
        ui::forms().registerFactory(common::windowName(rule), typeid(ResultWindow),
                                    [rule] { return std::make_unique<ResultWindow>(rule); });
    ui::forms().Register<manqres>(QStringLiteral("manqres"));
    ui::forms().Register<valresu>(QStringLiteral("valresu"));
    ui::forms().Register<listequipe>(QStringLiteral("listequipe"));
}

}  // namespace qv::results
