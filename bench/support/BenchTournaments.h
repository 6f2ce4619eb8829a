#pragma once
// The tournaments the benchmark draws, written straight into its working database.

#include "draws/DrawnTournament.h"
#include "platform/db/Database.h"

#include <QString>
#include <cstdint>

namespace qv::bench {

struct BenchStyle {
    const char* name;
    std::int16_t tirage;  // Concours.tirage
    const char* type;     // Concours.type: code, " - ", label
    int nbparequipe;
    bool tourcompl = false;  // the extra round gathers the byes; one entry more, so that some are left over
};

// Mêlée doublettes and triplettes, and formed teams, then with the extra round (super mêlée
// too), then stored draws ("Mon tirage") of teams of two and of three, from stored files of
// our own, then super mêlée without the extra round.
inline constexpr BenchStyle benchStyles[] = {
    {"doublettes", 1, "1 - Doublette", 2},      {"triplettes", 1, "2 - Triplette", 3},
    {"equipes", 0, "3 - Tête à tête", 1},       {"doub+tc", 1, "1 - Doublette", 2, true},
    {"trip+tc", 1, "2 - Triplette", 3, true},   {"equip+tc", 0, "3 - Tête à tête", 1, true},
    {"super2+tc", 2, "1 - Doublette", 2, true}, {"super3+tc", 2, "2 - Triplette", 3, true},
    {"stored-2", 3, "1 - Doublette", 2},        {"stored-3", 3, "2 - Triplette", 3},
    {"super-2", 2, "1 - Doublette", 2},         {"super-3", 2, "2 - Triplette", 3},
};

inline bool isStoredDraw(const BenchStyle& style) { return style.tirage == 3; }

// Mêlées whose leftover players are built once into teams of varying size, drawn at sizes
// that leave players over (20 doublettes leave none: fixed teams all the same).
inline constexpr BenchStyle varyingTeamsStyles[] = {
    {"rompus-2", 1, "1 - Doublette", 2},
    {"rompus-3", 1, "2 - Triplette", 3},
};
inline constexpr int varyingTeamsEntries[] = {11, 13, 15, 20, 25, 1021};
inline constexpr int varyingTeamsRounds[] = {1, 3, 5};

// A tournament of `entries` entries (every fourth a designated shooter in a mêlée) with some
// games left without a pitch of their own; returns its number.
std::int32_t addBenchTournament(db::Database& db, const BenchStyle& style, int entries, std::int16_t nbparties);

int pitchesOf(db::Database& db, std::int32_t concours);  // Concours.nbterrains

// What the draw button hands the engine for a bench tournament of that style.
test::DrawSettings drawSettingsOf(const BenchStyle& style, std::int16_t rounds, int nbterrains,
                                  draws::ByesOption byes = draws::ByesOption::rompustours);

}  // namespace qv::bench
