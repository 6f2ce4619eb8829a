#pragma once
// Reads the stored super-mêlée schedules of one number of games from usys_t2 (teams of two)
// or usys_t3 (of three), for the rounds of a draw, checked before anything is drawn.

#include "draws/engine/SuperRound.h"
#include "platform/db/Database.h"

namespace qv::draws {

struct StoredSchedules {
    SuperSchedules rounds;    // the rounds whose key is stored
    int brokenRound = 0;      // the first round whose key breaks the rules, or 0
    ScheduleProblem problem;  // and why
};

// Each key (games, t) for t = 1 to nbparties is read alone, its games in order; a key whose
// rows are not exactly `games` sound games is a problem, and nothing is read after it.
StoredSchedules readSuperSchedules(db::Database& db, int nbparequipe, int games, int nbparties);

}  // namespace qv::draws
