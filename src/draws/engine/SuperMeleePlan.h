#pragma once
// The rounds and byes of a super mêlée, planned once the draw codes are given.

#include "draws/engine/DrawInput.h"
#include "draws/engine/DrawPlan.h"

#include <vector>

namespace qv::draws {

// Fills every round from the stored schedules or the formula, then places the byes, `tireur`
// telling by draw code who is a shooter; when no player is left to sit out for a leftover,
// the plan's verdict becomes that failure.
void planSuperMelee(DrawPlan& plan, const DrawInput& input, const std::vector<bool>& tireur);

}  // namespace qv::draws
