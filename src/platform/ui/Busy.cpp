#include "platform/ui/Busy.h"

#include "platform/ui/AppHooks.h"

#include <QApplication>
#include <QCoreApplication>
#include <QEventLoop>

namespace qv::ui {

namespace {
int busyCount = 0;
}

BusyScope::BusyScope()
{
    installAppHooks();
    ++busyCount;
}

BusyScope::~BusyScope() { --busyCount; }

bool isBusy() { return busyCount > 0; }

void DoEvents()
{
    // While busy, user input is let through to the gate, which refuses it, rather than
    // being queued and run once the operation ends.
    QCoreApplication::processEvents(isBusy() ? QEventLoop::AllEvents : QEventLoop::ExcludeUserInputEvents);
}

}  // namespace qv::ui
