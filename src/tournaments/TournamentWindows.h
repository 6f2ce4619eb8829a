#pragma once

namespace qv::tournaments {

// Makes the tournament, entry and list windows known to the window registry.
void registerTournamentWindows();

}  // namespace qv::tournaments
