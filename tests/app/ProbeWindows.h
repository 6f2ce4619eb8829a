#pragma once
// Stand-ins for the windows of the other subsystems, under their names: each notes its
// loading, activation and closing, and whether the database was open at that moment.

#include "platform/ui/Form.h"

#include <QString>
#include <QStringList>

namespace qv::app::testing {

class ProbeWindow : public ui::Form {
public:
    explicit ProbeWindow(const QString& name) : Form(name) { designSize(2400, 1200); }
    void Form_Load() override;
    void Form_Activate() override;
    void Form_Unload(int& Cancel) override;
};

// Registers a stand-in for each of these names.
void registerProbeWindows(const QStringList& names);

// Every window of the other areas, as the main window knows them.
QStringList otherAreaWindows();

// What the stand-ins noted, in order ("Load Econcours", "Unload Tirages" ...), and the
// events that came while the database was closed.
QStringList& probeLog();
QStringList& eventsWithoutDatabase();
void clearProbeLog();

// The names of the windows loaded now, sorted.
QStringList loadedWindows();

}  // namespace qv::app::testing
