#pragma once

namespace qv {

// Makes every window of the program known to the window registry, subsystem by subsystem.
void registerProgramWindows();

}  // namespace qv
