/*
 * Lists by name the windows each area closes, and closes or shows windows through the shared
 * registry. The result window's name is read from the current tournament on each call, so the
 * lists follow whichever tournament is in use.
 */
#include "app/AreaNavigation.h"

#include "common/TournamentContext.h"
#include "platform/ui/Form.h"
#include "platform/ui/Forms.h"

namespace qv::app {

QString resultWindowInUse() { return common::windowName(common::currentTournament().fresultats); }

QStringList windowsClosedBy(Area area)
{
    // The Resultats area is the only one whose list leaves the result window open.
    const QString fresultats = resultWindowInUse();
    switch (area) {
    case Area::Concours:
        return {"Ejoueurs", fresultats, "listequipe", "manqres", "TabParties", "Tirages", "Grompus", "valresu"};
    case Area::Equipes:
        return {"Econcours", fresultats, "listequipe", "manqres", "TabParties", "Tirages", "Grompus", "valresu"};
    case Area::Tirages:
        return {"Econcours", "Ejoueurs", fresultats, "listequipe", "manqres", "TabParties", "valresu"};
    case Area::Resultats:
        return {"Econcours", "Ejoueurs", "listequipe", "manqres", "TabParties", "Tirages", "Grompus", "valresu"};
    case Area::Accueil:
        return {"Econcours",  "Ejoueurs", fresultats, "listequipe", "manqres",
                "TabParties", "Tirages",  "Grompus",  "valresu"};
    }
    // Reached only for a value outside the enumeration.
    return {};
}

QStringList windowsClosedAtShutDown()
{
    return {"Econcours",  "Ejoueurs", resultWindowInUse(), "listequipe", "manqres",
            "TabParties", "Tirages",  "Grompus",           "valresu",    "Accueil"};
}

void closeWindow(const QString& name) { ui::forms().Unload(name); }

void closeWindows(const QStringList& names)
{
    for (const QString& name : names)
        closeWindow(name);
}

void showWindow(const QString& name)
{
    // A name that is not registered is skipped without error.
    if (ui::forms().isRegistered(name))
        ui::forms().Show(name);
}

void closeEveryWindowBut(const QString& kept)
{
    QStringList names;
    // The names are gathered first and closed afterwards, so no window is unloaded while loaded()
    // is being walked.
    for (const ui::Form* form : ui::forms().loaded())
        if (form->Name() != kept)
            names << form->Name();
    closeWindows(names);
}

}  // namespace qv::app
