#pragma once
// Reads a tournament's draw for the table of games: its drawn players, its games and its byes.

#include "draws/TableOfGames.h"
#include "platform/db/Database.h"

#include <cstdint>

namespace qv::draws {

// A drawn entry whose player row is missing raises: the table cannot be shown.
TableOfGames readTableOfGames(db::Database& db, std::int32_t numconcours, int nbterrains, int nbparequipe);

}  // namespace qv::draws
