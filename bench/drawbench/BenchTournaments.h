#pragma once
// The tournaments the benchmark draws, written straight into its working database.

#include "platform/db/Database.h"

#include <QString>
#include <cstdint>

namespace qv::bench {

struct BenchStyle {
    const char* name;
    std::int16_t tirage;  // Concours.tirage
    const char* type;     // Concours.type: code, " - ", label
    int nbparequipe;
};

// Mêlée doublettes and triplettes, and formed teams.
inline constexpr BenchStyle benchStyles[] = {
    {"doublettes", 1, "1 - Doublette", 2},
    {"triplettes", 1, "2 - Triplette", 3},
    {"equipes", 0, "3 - Tête à tête", 1},
};

// A tournament of `entries` entries (every fourth a designated shooter in a mêlée) with some
// games left without a pitch of their own; returns its number.
std::int32_t addBenchTournament(db::Database& db, const BenchStyle& style, int entries, std::int16_t nbparties);

}  // namespace qv::bench
