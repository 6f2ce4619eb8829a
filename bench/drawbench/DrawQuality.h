#pragma once
// The quality figures of a drawn tournament, read back from the rows the draw wrote.

#include "platform/db/Database.h"

#include <cstdint>

namespace qv::bench {

struct DrawQuality {
    // Repeats: a pair of players together in a team, or facing each other, once more.
    int repeatedMates = 0;
    int repeatedOpponents = 0;
    int byesMin = 0;  // byes of the player who sat out least, and most
    int byesMax = 0;

    // Validity: every count must be 0.
    int codeTwice = 0;       // a code placed twice in one round (playing or sitting out)
    int codeMissing = 0;     // a code neither playing nor sitting out in a round
    int wrongByes = 0;       // rounds whose number of byes is not r
    int duplicateTeams = 0;  // a team number in two games of one round
    int scoresMismatch = 0;  // a team of Evolution without its game in scores, or the reverse
    int badCodes = 0;        // entries whose codes are not exactly 1 to nbj

    int invalid() const
    {
        return codeTwice + codeMissing + wrongByes + duplicateTeams + scoresMismatch + badCodes;
    }
};

DrawQuality measureDraw(db::Database& db, std::int32_t concours, int nbj, int nbparties, int r);

}  // namespace qv::bench
