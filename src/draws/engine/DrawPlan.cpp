#include "DrawPlan.h"

#include "draws/engine/Brassage.h"
#include "draws/engine/FixedTeams.h"

namespace qv::draws {

DrawPlan planDraw(const DrawInput& input, RandomSource& random)
{
    DrawPlan plan;
    plan.verdict = checkDraw(input);
    plan.sizes = drawSizes(input);
    if (!plan.verdict.ok())
        return plan;

    plan.codtirage = brassage(input.entries, plan.sizes.nbrencontres, random);
    for (int t = 1; t <= input.nbparties; ++t) {
        DrawnRound round;
        round.tour = t;
        round.rencontres = tirequipes(t, plan.sizes, input.nbterrains);
        round.exempts = tirexempts(t, plan.sizes, round.rencontres, plan.exempts);
        plan.rounds.push_back(std::move(round));
    }
    return plan;
}

}  // namespace qv::draws
