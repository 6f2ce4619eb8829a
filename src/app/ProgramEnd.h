#pragma once
// Ends the program's event loop: the program then leaves with exit code 0. Windows still
// loaded at that point go without running their closing steps.

namespace qv::app {

void endProgram();

}  // namespace qv::app
