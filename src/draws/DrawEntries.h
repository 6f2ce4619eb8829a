#pragma once
// The entries of a tournament as the draw reads them, counted afresh at every use.

#include "draws/engine/DrawInput.h"
#include "platform/db/Database.h"

#include <cstdint>
#include <vector>

namespace qv::draws {

// The two counts of the draw window: the tournament's entries and its designated shooters.
struct EntryCounts {
    int nbj = 0;
    int nbt = 0;
};
EntryCounts countEntries(db::Database& db, std::int32_t numconcours);

// The tournament's entries in entry-number order, each with its row's key.
struct TournamentEntries {
    std::vector<std::int64_t> codeeng;
    std::vector<DrawEntry> entries;
};
TournamentEntries readTournamentEntries(db::Database& db, std::int32_t numconcours);

}  // namespace qv::draws
