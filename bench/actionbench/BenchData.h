#pragma once
// The tournaments the action bench works on, written into its program folder's database: in
// each style and at each size one drawn as the draw button draws it, every round but the last
// scored, and one with the same entries left for the draw button.

#include "BenchTournaments.h"
#include "platform/db/Database.h"

#include <QString>
#include <cstdint>
#include <string>
#include <vector>

namespace qv::bench {

struct BenchCase {
    const BenchStyle* style = nullptr;
    bool byPoints = false;  // results typed as both scores (EResultats_vespor), not won at 13
    // As asked; two more with the extra round, so that some sit out and their byes work out
    // evenly over the rounds (one more would bring the byes question).
    int entries = 0;
    std::int32_t concours = 0;
    std::int32_t toDraw = 0;  // the same entries, not drawn yet

    std::string name() const;  // the style's, "doub-pts" for doublettes by points
    int players() const { return entries + (style->tourcompl ? 2 : 0); }
};

inline constexpr std::int16_t benchRounds = 10;

// Mêlée doublettes at 13 and by points, triplettes, formed teams, super mêlée, stored draws
// and doublettes with the extra round, each at every size. Stored draws are imported from
// files of our own written into `folder`.
std::vector<BenchCase> addBenchCases(db::Database& db, const QString& folder, const std::vector<int>& sizes);

int knownPlayers(db::Database& db);  // the rows of Joueurs
int entriesHeld(db::Database& db);   // the rows of Engages

}  // namespace qv::bench
