/*
 * Computes a whole draw in memory. The verdict and sizes come first, and a refused plan carries
 * nothing else. Draw codes are then dealt by brassage, and exactly one way of building the rounds
 * is chosen: stored rows, teams of varying size, the super-mêlée planner, or round-by-round teams
 * and byes. An extra round for the players who sat out is added only after the super-mêlée and
 * round-by-round paths. Rounds work on draw codes, so the shooter flags are re-indexed by code
 * before they are passed on.
 */
#include "DrawPlan.h"

#include "draws/engine/Brassage.h"
#include "draws/engine/ExtraRound.h"
#include "draws/engine/FixedTeams.h"
#include "draws/engine/StoredRounds.h"
#include "draws/engine/SuperMeleePlan.h"
#include "draws/engine/VaryingTeams.h"

namespace qv::draws {

namespace {

std::vector<bool> shootersByCode(const DrawInput& input, const DrawPlan& plan)
{
    // Indexed by draw code, so slot 0 stays false; .at throws if a code falls outside 0 to nbj.
    std::vector<bool> tireur(input.entries.size() + 1, false);
    for (std::size_t i = 0; i < input.entries.size(); ++i)
        tireur.at(static_cast<std::size_t>(plan.codtirage[i])) = input.entries[i].tireur;
    return tireur;
}

// `tirtourcompl`, over the rounds planned, when the tournament wants it and there are byes to
// gather in a draw of more than one round.
void addExtraRound(DrawPlan& plan, const DrawInput& input)
{
    // No extra round when it is not asked for, when nothing is left over (r = 0), when round 1 had
    // no bye, or when there is only one round.
    if (!input.tourcompl || plan.sizes.r == 0 || plan.firstBye() == 0 || input.nbparties <= 1)
        return;
    const ExtraRoundInput extra{input.nbparties + 1, input.nbparequipe,
                                input.nbterrains != 0 ? input.nbterrains : plan.sizes.nbrencontres,
                                shootersByCode(input, plan)};
    ExtraRound round = tirtourcompl(plan.rounds, extra);
    plan.rounds.push_back(std::move(round.round));
    // apparies is replaced, not merged, by the codes the extra round placed.
    plan.apparies = std::move(round.placed);
}

}  // namespace

DrawPlan planDraw(const DrawInput& input, RandomSource& random)
{
    DrawPlan plan;
    plan.verdict = checkDraw(input);
    plan.sizes = drawSizes(input);
    if (!plan.verdict.ok())
        return plan;

    plan.codtirage = brassage(input.entries, plan.sizes.nbrencontres, random);
    if (input.tirage == DrawStyle::tirageperso) {  // never an extra round
        plan.rounds = storedRounds(input.storedRows, plan.sizes.nbj, input.nbparequipe, input.nbparties);
        return plan;
    }
    if (drawsVaryingTeams(input, plan.sizes)) {  // nobody sits out: no extra round either
        plan.rounds = varyingTeamsRounds(plan.sizes, input.nbparties, input.nbterrains);
        return plan;
    }
    if (input.tirage == DrawStyle::tiragesuper) {
        planSuperMelee(plan, input, shootersByCode(input, plan));
        // The super-mêlée planner can turn the verdict into a failure; in that case no extra round
        // is added to a plan that will not be written.
        if (!plan.verdict.ok())
            return plan;
    } else {
        for (int t = 1; t <= input.nbparties; ++t) {
            DrawnRound round;
            round.tour = t;
            round.rencontres = tirequipes(t, plan.sizes, input.nbterrains);
            // plan.exempts is passed to every round, so each round's byes are placed with the byes
            // of the earlier rounds in view.
            round.exempts = tirexempts(t, plan.sizes, round.rencontres, plan.exempts);
            plan.rounds.push_back(std::move(round));
        }
    }
    addExtraRound(plan, input);
    return plan;
}

}  // namespace qv::draws
