#pragma once
// The super mêlée's own figures: the rules a planned draw must keep, the repeats of the stored
// schedules against the formula's, and what the byes step makes of them.

#include "draws/engine/DrawPlan.h"
#include "platform/db/Database.h"

namespace qv::bench {

// Broken rules of a planned super mêlée; every count must be 0.
struct SuperChecks {
    int satOutTwice = 0;         // a player with two byes or more
    int leftoversMisplaced = 0;  // a leftover code not out in round 1, or out in a later round
    int crossKind = 0;           // rounds whose byes are not of the leftovers' kinds
    int leadersNotShooters = 0;  // rounds where a pointer leads a team while a shooter plays behind
};
SuperChecks checkSuperMelee(const draws::DrawInput& input, const draws::DrawPlan& plan);

// Cumulative repeated opponents [team-mates] over rounds 1..t, t = 3 to 10, of the installed
// schedules and of the formula, for every number of games from 1 to 64.
void printScheduleFigures(db::Database& db);

// Sizes of 8 to 64 players, 3 to 6 rounds, no shooter, a quarter or half shooters: the draws
// the counts allow, how many of them the byes step fails, the repeated pairings of the
// schedules alone and with the byes placed, the draws whose byes add repeats, and the slowest
// byes step in CPU milliseconds.
void printByesFigures(db::Database& db);

}  // namespace qv::bench
