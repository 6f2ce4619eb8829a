#pragma once
// The rounds of a stored draw ("Mon tirage"): checked whole before anything is written, then
// turned into the draw's rounds.

#include "draws/engine/Rencontres.h"
#include "draws/engine/StoredDrawFile.h"

#include <vector>

namespace qv::draws {

// Only teams of two and of three have stored draws (`melee2`, `melee3`).
inline bool hasStoredDraws(int nbparequipe) { return nbparequipe == 2 || nbparequipe == 3; }

// The first round of 1 to nbparties that has no stored row, and the first that is not a
// complete round: every code 1 to nbj once across its games and byes, each team of
// nbparequipe codes (a game's second team may be all 0: its first team has a bye). 0: none.
struct StoredRoundsCheck {
    int missing = 0;
    int broken = 0;

    bool ok() const { return missing == 0 && broken == 0; }
};

// `rows` are the stored rows for nbj entries in their stored order; nbparequipe is 2 or 3.
StoredRoundsCheck checkStoredRounds(const std::vector<StoredRow>& rows, int nbj, int nbparequipe, int nbparties);

// Rounds 1 to nbparties of checked rows, each game and bye in its stored order: a team is
// numbered by its first code, and a game's pitch is written as stored.
std::vector<DrawnRound> storedRounds(const std::vector<StoredRow>& rows, int nbj, int nbparequipe, int nbparties);

}  // namespace qv::draws
