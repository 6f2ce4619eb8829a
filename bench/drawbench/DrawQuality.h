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
    // The extra round: a player who never sat out, or twice in it; a place of whole games not
    // filled from the players who sat out; a bye whose `aparié` is not 1 exactly when its
    // player is placed.
    int extraWrong = 0;
    int wrongSides = 0;    // a team of the rounds with fewer or more players than the draw gives
    int wrongPitches = 0;  // a game of the rounds off the pitches 1 to N and not minus its number, or two on one

    int invalid() const
    {
        return codeTwice + codeMissing + wrongByes + duplicateTeams + scoresMismatch + badCodes + extraWrong
               + wrongSides + wrongPitches;
    }
};

struct DrawShape {
    int nbj = 0;
    int nbparties = 0;
    int nbparequipe = 1;
    int r = -1;               // byes in every round; -1: any number (a stored draw)
    bool extraRound = false;  // the round nbparties + 1 gathers the byes
    int nbterrains = 0;
    int fewestPlayers = 1;  // a team's players in the rounds 1 to nbparties
    int mostPlayers = 3;
};

DrawQuality measureDraw(db::Database& db, std::int32_t concours, const DrawShape& shape);

}  // namespace qv::bench
