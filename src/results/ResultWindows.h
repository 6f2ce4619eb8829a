#pragma once

namespace qv::results {

// Makes the result windows and their lists known to the window registry.
void registerResultWindows();

}  // namespace qv::results
