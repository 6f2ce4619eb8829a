#pragma once
#include "TournamentLines.h"

namespace qv::printing {

// The footer of every printed page and label: the installation's "footer" setting.
QString piedpage();

// The current tournament's date (in the format of message 117), place and organiser, and
// the footer.
TournamentLines currentTournamentLines();

}  // namespace qv::printing
