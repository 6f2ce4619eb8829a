/*
 * Turns the counted sizes and the tournament's codes into yes/no answers for the draw window,
 * mostly from sizes.r, the players left over.
 */
#include "DrawWindowRules.h"

#include "common/TournamentCodes.h"

namespace qv::draws {

bool byesChoiceApplies(const DrawSizes& sizes, std::int16_t tirage)
{
    return sizes.r > 0 && tirage == common::tiragemelee;
}

bool offersByesChoice(const DrawSizes& sizes, std::int16_t tirage, bool alreadyOffered)
{
    return !alreadyOffered && byesChoiceApplies(sizes, tirage);
}

bool byesHelpApplies(const DrawSizes& sizes, std::int16_t tirage)
{
    return sizes.r > 0 && tirage != common::tirageperso;
}

bool refusesVaryingTeams(const DrawSizes& sizes, std::int16_t gererompus, std::int16_t nbparties)
{
    // The choice counts only for a tournament that leaves players over.
    return gererompus == common::rompusequipes && sizes.r > 0 && nbparties > sizes.nbrencontres && nbparties > 1;
}

bool asksByesQuestion(const DrawSizes& sizes, std::int16_t gererompus, std::int16_t nbparties)
{
    // For pairs players is 4: r 2 over 3 rounds gives 6, not a multiple of 4, so the question is
    // asked; over 2 rounds 4 divides evenly, and it is not asked.
    const int players = 2 * sizes.nbparequipe;
    return sizes.r != 0 && players > 0 && (sizes.r * nbparties) % players != 0 && gererompus == common::rompustours
           && nbparties > 1;
}

}  // namespace qv::draws
