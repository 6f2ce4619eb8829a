#pragma once

namespace qv::draws {

// Makes the draw window, the byes windows and the table of games known to the window registry.
void registerDrawWindows();

}  // namespace qv::draws
