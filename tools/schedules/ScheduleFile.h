#pragma once
// The stored schedules as the generator writes them into data/: "usys_t2.tsv" and
// "usys_t3.tsv", tab-separated, decimal. One line per game: the number of games G, the round
// t, the game's number in its round, then the draw codes by round-table column (c1 c2 c4 c5
// for teams of two, c1 to c6 for teams of three). mkdb packs them into the installed tables.

#include "draws/engine/Rencontres.h"

#include <ostream>
#include <vector>

namespace qv::schedules {

void writeScheduleHeader(std::ostream& out, int nbparequipe);
void writeSchedule(std::ostream& out, int games, int nbparequipe, const std::vector<draws::Rencontres>& rounds);

}  // namespace qv::schedules
