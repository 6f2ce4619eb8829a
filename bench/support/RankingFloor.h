#pragma once
// The floor of a ranking: one SQL aggregate over the tournament's games, each player's games,
// wins and points scored in one statement.

#include "platform/db/Database.h"

#include <cstdint>

namespace qv::bench {

int aggregateRanking(db::Database& db, std::int32_t concours);  // the players aggregated

}  // namespace qv::bench
