#pragma once
// The sizes of a draw, worked out from the counts of entries and shooters alone.

namespace qv::draws {

struct DrawSizes {
    int nbj = 0;           // entries
    int nbt = 0;           // designated shooters
    int nbparequipe = 1;   // players per team (P)
    int nbequipes = 0;     // nbj \ P
    int nbrencontres = 0;  // games of a round (G), nbequipes \ 2
    int r = 0;             // players left over in a round, nbj Mod 2P
};

// A team size below 1 gives no team and no game.
DrawSizes drawSizes(int nbj, int nbt, int nbparequipe);

enum class SuperFeasibility {
    Feasible,
    TooManyPointersOut,  // more pointers would sit out than there are pointers
    TooManyShootersOut,  // more shooters would sit out than there are shooters
};

// Whether the byes of a super mêlée of `nbparties` rounds can fall on distinct players of each kind.
SuperFeasibility superFeasibility(const DrawSizes& sizes, int nbparties);

}  // namespace qv::draws
