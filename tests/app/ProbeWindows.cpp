/*
 * Stands in for other areas' windows so tests can see their effects. Each ProbeWindow logs its
 * load, activation and unload into one process-wide list, and events seen while the database is
 * closed also go into a second list. Unloading a window listed in the companion table also unloads
 * its companions. Tests call clearProbeLog between runs.
 */
#include "ProbeWindows.h"

#include "common/Bdd.h"
#include "platform/ui/Forms.h"

#include <QMap>
#include <memory>
#include <typeindex>

namespace qv::app::testing {
namespace {

void note(const QString& event)
{
    probeLog() << event;
    // Every event goes to probeLog; only those noted while the database is closed are copied here.
    if (!common::bdd().isOpen())
        eventsWithoutDatabase() << event;
}

}  // namespace

void ProbeWindow::Form_Load() { note(QStringLiteral("Load ") + Name()); }

void ProbeWindow::Form_Activate() { note(QStringLiteral("Activate ") + Name()); }

// Closing a window closes its own companions, as the real windows do.
void ProbeWindow::Form_Unload(int&)
{
    note(QStringLiteral("Unload ") + Name());
    static const QMap<QString, QStringList> companions = {
        {"Econcours", {"Listco"}},
        {"Ejoueurs", {"listjo", "listengag"}},
        {"EResultats_treize", {"manqres", "valresu"}},
        {"EResultats_vespor", {"manqres", "valresu"}},
    };
    // value() returns an empty list for names outside the table, so those windows unload alone.
    for (const QString& companion : companions.value(Name()))
        ui::forms().Unload(companion);
}

void registerProbeWindows(const QStringList& names)
{
    // The lambda captures name by value, so each factory builds a window under its own name.
    for (const QString& name : names)
        ui::forms().registerFactory(name, typeid(ProbeWindow), [name] { return std::make_unique<ProbeWindow>(name); });
}

QStringList otherAreaWindows()
{
    return {"Econcours",         "Listco",  "Ejoueurs",    "listjo",     "listengag",
            "Tirages",           "Grompus", "helpexempts", "TabParties", "EResultats_treize",
            "EResultats_vespor", "manqres", "valresu",     "listequipe", "Palmares"};
}

QStringList& probeLog()
{
    static QStringList log;
    return log;
}

QStringList& eventsWithoutDatabase()
{
    static QStringList events;
    return events;
}

void clearProbeLog()
{
    probeLog().clear();
    eventsWithoutDatabase().clear();
}

QStringList loadedWindows()
{
    QStringList names;
    for (const ui::Form* form : ui::forms().loaded())
        names << form->Name();
    // Sorting makes the result independent of load order.
    names.sort();
    return names;
}

}  // namespace qv::app::testing
