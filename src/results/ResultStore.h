#pragma once
// Reads of the result windows and lists, as bound snapshots of the current connection.

#include "platform/db/Database.h"

#include <cstdint>

namespace qv::results {

// Games of the round still without a result; a bye (no second team) never counts.
int missingResultCount(db::Database& db, std::int32_t concours, std::int32_t tour);

}  // namespace qv::results
