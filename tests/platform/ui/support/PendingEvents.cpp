/*
 * Runs the event loop at least 3 turns and at most 100, and stops after the third turn once the
 * focus model reports nothing queued.
 */
#include "platform/ui/support/PendingEvents.h"

#include "platform/ui/FocusModel.h"

#include <QCoreApplication>

namespace qv::ui::testing {

void letPendingEventsRun()
{
    constexpr int kFewestTurns = 3;
    constexpr int kMostTurns = 100;
    for (int turn = 0; turn < kMostTurns && (turn < kFewestTurns || !focusModel().nothingQueued()); ++turn)
        QCoreApplication::processEvents();
}

}  // namespace qv::ui::testing
