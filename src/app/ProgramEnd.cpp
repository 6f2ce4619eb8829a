#include "app/ProgramEnd.h"

#include <QCoreApplication>

namespace qv::app {

void endProgram() { QCoreApplication::exit(0); }

}  // namespace qv::app
