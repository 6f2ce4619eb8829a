#pragma once

namespace qv::app {

// Makes the main, about and language windows known to the window registry.
void registerAppWindows();

}  // namespace qv::app
