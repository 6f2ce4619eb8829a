#include "platform/ui/support/PendingEvents.h"

#include <QCoreApplication>

namespace qv::ui::testing {

void letPendingEventsRun()
{
    for (int turn = 0; turn < 3; ++turn)
        QCoreApplication::processEvents();
}

}  // namespace qv::ui::testing
