#pragma once
// The games of a tournament as the ranking counts them, read from the database.

#include "platform/db/Database.h"
#include "results/ranking/RankingTotals.h"

#include <cstdint>
#include <vector>

namespace qv::results {

// Every game seen from each entry of each side: an entry registered after the draw (no
// draw code), an entry deleted since, and the missing side of a bye are left out.
std::vector<GameSeen> readRankingGames(db::Database& db, std::int32_t numconcours);

// The tournament's results rule as the ranking reads it: any value but 0 counts games.
bool readModeparties(db::Database& db, std::int32_t numconcours);

}  // namespace qv::results
