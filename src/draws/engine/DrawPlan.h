#pragma once
// The whole draw of a tournament, computed in memory before anything is written.

#include "draws/engine/DrawInput.h"
#include "draws/engine/DrawSizes.h"
#include "draws/engine/DrawVerdict.h"
#include "draws/engine/RandomSource.h"
#include "draws/engine/Rencontres.h"

#include <vector>

namespace qv::draws {

struct DrawPlan {
    DrawVerdict verdict;
    DrawSizes sizes;
    std::vector<int> codtirage;      // the draw code of each entry, in the order of the input
    std::vector<DrawnRound> rounds;  // rounds 1 to nbparties, then the extra round when there is one
    std::vector<int> exempts;        // every bye of the draw in the order placed
    std::vector<int> apparies;       // the codes placed in the extra round: their byes are marked `aparié`

    // 0 when nobody sat out in round 1: then there are no byes to gather in an extra round.
    int firstBye() const { return exempts.empty() ? 0 : exempts.front(); }
};

// Nothing but the verdict (and the sizes) unless the verdict is Ok.
DrawPlan planDraw(const DrawInput& input, RandomSource& random);

}  // namespace qv::draws
