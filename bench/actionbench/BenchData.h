#pragma once
// The tournaments the action bench works on, written into its program folder's database:
// drawn as the draw button draws them, every round but the last scored, and as many known
// players as the bench asks for.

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

// Named players until `Joueurs` holds `total` rows, spread over surnames, licences and clubs.
void addKnownPlayers(db::Database& db, int total);

int knownPlayers(db::Database& db);

}  // namespace qv::bench
