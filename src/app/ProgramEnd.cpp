#include "app/ProgramEnd.h"

#include <QCoreApplication>
#include <QThread>

namespace qv::app {

// Outside the event loop (a start-up that failed) there is nothing to end: exit() would only
// make the next event loop return at once.
void endProgram()
{
    if (QThread::currentThread()->loopLevel() > 0)
        QCoreApplication::exit(0);
}

}  // namespace qv::app
