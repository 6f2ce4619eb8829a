/*
 * Builds every super mêlée round with tirsuper, then lets exemptsuper place the leftover codes. On
 * success each bye is filed under its round and, in the order given, into the plan's exempts.
 */
#include "SuperMeleePlan.h"

#include "draws/engine/SuperByes.h"
#include "draws/engine/SuperRound.h"

namespace qv::draws {

void planSuperMelee(DrawPlan& plan, const DrawInput& input, const std::vector<bool>& tireur)
{
    const DrawSizes& sizes = plan.sizes;
    for (int t = 1; t <= input.nbparties; ++t)
        plan.rounds.push_back(
            {t, tirsuper(t, sizes.nbrencontres, sizes.nbparequipe, input.nbterrains, input.superSchedules), {}});

    // The rounds must all exist first, because exemptsuper swaps leftovers into their teams in
    // place.
    const SuperByes byes = exemptsuper(plan.rounds, tireur, sizes.nbj, sizes.r);
    if (byes.failed()) {
        // As every plan that is not Ok: nothing but the verdict and the sizes.
        plan.codtirage.clear();
        plan.rounds.clear();
        plan.verdict = DrawVerdict::failed(byes.failedShooter ? Failure::NoByeForShooter : Failure::NoByeForPointer);
        return;
    }
    for (const SuperBye& bye : byes.byes) {
        // A bye's tour runs from 1 to the number of rounds, so tour - 1 indexes a round pushed
        // above.
        plan.rounds[static_cast<std::size_t>(bye.tour - 1)].exempts.push_back(bye.exempt);
        plan.exempts.push_back(bye.exempt);
    }
}

}  // namespace qv::draws
