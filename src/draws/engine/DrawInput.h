#pragma once
// What a draw is made from: the tournament's entries and its settings.

#include "draws/engine/StoredRow.h"
#include "draws/engine/SuperRound.h"

#include <vector>

namespace qv::draws {

// `Concours.tirage`.
enum class DrawStyle : int {
    tirageequipes = 0,  // formed teams: one entry is one team
    tiragemelee = 1,
    tiragesuper = 2,
    tirageperso = 3,  // rounds taken from the stored draws
};

// `gererompus`: what becomes of the players left over when the entries do not fill whole games.
enum class ByesOption : int {
    rompustours = 0,    // they play in the places of players who sit out, round by round
    rompusequipes = 1,  // they are built once into teams of varying size
};

struct DrawEntry {
    int numengag = 0;
    bool tireur = false;  // designated shooter
};

struct DrawInput {
    std::vector<DrawEntry> entries;  // the tournament's entries, in any order
    int nbparequipe = 1;             // players per team: 1 for formed teams
    DrawStyle tirage = DrawStyle::tiragemelee;
    ByesOption gererompus = ByesOption::rompustours;
    int nbparties = 0;                  // rounds
    int nbterrains = 0;                 // pitches, 0 when they are not numbered
    bool tourcompl = false;             // an extra round gathers the players who sat out
    std::vector<StoredRow> storedRows;  // tirageperso: the stored rows for this number of entries, in stored order
    SuperSchedules superSchedules;      // super mêlée: the stored rounds of its number of games
};

}  // namespace qv::draws
