#pragma once
#include <cstdint>
#include <optional>

namespace qv::db { class Database; }

namespace qv::common {

// Loads the tournament of that number into the current-tournament context. A number with no
// row changes nothing; a row that cannot be read raises and also leaves the context as it was.
void chargeconcours(std::int32_t number);

// The progress of the draw of a tournament, or nullopt when there is no such tournament.
std::optional<std::int16_t> tournamentProgress(db::Database& db, std::int32_t number);

}  // namespace qv::common
