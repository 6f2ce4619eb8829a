#pragma once
// The tournaments the action bench works on, written into its program folder's database:
// drawn as the draw button draws them, every round but the last scored.

#include "BenchTournaments.h"
#include "platform/db/Database.h"

#include <cstdint>
#include <vector>

namespace qv::bench {

struct BenchCase {
    const BenchStyle* style = nullptr;
    int entries = 0;
    std::int32_t concours = 0;
};

inline constexpr std::int16_t benchRounds = 10;

// Mêlée doublettes, formed teams and super mêlée, each at every size; won at 13 points.
std::vector<BenchCase> addDrawnTournaments(db::Database& db, const std::vector<int>& sizes);

int knownPlayers(db::Database& db);  // the rows of Joueurs

}  // namespace qv::bench
