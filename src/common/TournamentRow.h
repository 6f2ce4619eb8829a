#pragma once
// The Concours row of a tournament and the rows of its draw, which the tournament window, the
// draw, the stored draws and the results all read or reset.

#include "platform/db/Database.h"

#include <cstdint>
#include <optional>

namespace qv::common {

// The tournament's row sought on its number: NoMatch when there is none.
db::Recordset seekTournament(db::Database& db, std::int32_t number);

// The progress of the draw of a tournament, or nullopt when there is no such tournament.
std::optional<std::int16_t> tournamentProgress(db::Database& db, std::int32_t number);

// Raises when the tournament is gone.
void setTournamentProgress(db::Database& db, std::int32_t number, std::int16_t avancement);

// Its Evolution, scores (results included) and tabexempts rows.
void deleteDraw(db::Database& db, std::int32_t number);

}  // namespace qv::common
