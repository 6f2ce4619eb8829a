#pragma once
// The windows of the other areas, which the main window opens and closes by name (a test
// checks that each is registered). A window still being built is not registered yet: it is
// never open, and showing one does nothing.

#include <QString>
#include <QStringList>

namespace qv::app {

enum class Area {
    Concours,
    Equipes,
    Tirages,
    Resultats,
    Accueil
};

// The windows an area button closes, in order; the result window in use as it is now.
QStringList windowsClosedBy(Area area);

// The windows the shut-down closes first, in order.
QStringList windowsClosedAtShutDown();

// The result window in use (fresultats).
QString resultWindowInUse();

void closeWindow(const QString& name);  // nothing when it is not loaded
void closeWindows(const QStringList& names);
void showWindow(const QString& name);  // loads it when needed; nothing for a window not built in

// Every loaded window but the given one, in the order they were loaded.
void closeEveryWindowBut(const QString& kept);

}  // namespace qv::app
