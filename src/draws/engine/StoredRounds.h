#pragma once
// The rounds of a stored draw ("Mon tirage"): checked whole before anything is written, then
// turned into the draw's rounds.

#include "draws/engine/Rencontres.h"
#include "draws/engine/StoredRow.h"

#include <cstddef>
#include <span>
#include <vector>

namespace qv::draws {

// Only teams of two and of three have stored draws (`melee2`, `melee3`).
inline bool hasStoredDraws(int nbparequipe) { return nbparequipe == 2 || nbparequipe == 3; }

// What keeps one stored round from being drawn. A complete round is numbered from 1 and places
// every code 1 to nbj once across its games and byes, each team of nbparequipe codes (a game's
// second team may be all 0: its first team has a bye).
struct StoredRoundFault {
    enum class Kind {
        None,
        RoundBelowOne,   // numbered 0 or below: no draw reaches it
        CodeOutOfRange,  // a code of a team or of the byes is not one of 1 to nbj
        CodeTwice,       // a code already placed in the round
        CodeMissing,     // every row sound, but a code is placed nowhere
    };
    Kind kind = Kind::None;
    std::size_t row = 0;  // the row at fault, in stored order (not for CodeMissing)
    int code = 0;         // the code at fault; for CodeMissing the lowest one missing

    bool ok() const { return kind == Kind::None; }
};

// One round's rows in their stored order, all of one round (nbparequipe is 2 or 3); the rows
// are read in that order and the first fault found is given.
StoredRoundFault checkStoredRound(std::span<const StoredRow* const> rows, int nbj, int nbparequipe);

// The first round of 1 to nbparties that has no stored row, and the first that is not a
// complete round (checkStoredRound). 0: none.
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
