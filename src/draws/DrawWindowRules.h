#pragma once
// What the draw window decides about the byes before any draw, from the sizes it counted.

#include "draws/engine/DrawSizes.h"

#include <cstdint>

namespace qv::draws {

// The byes choice is a mêlée's whose entries leave players over.
bool byesChoiceApplies(const DrawSizes& sizes, std::int16_t tirage);

// The byes-choice window is offered once per loading of the draw window (and once per
// tournament chosen in its box) where the choice applies.
bool offersByesChoice(const DrawSizes& sizes, std::int16_t tirage, bool alreadyOffered);

// The byes-rounds help tells of a tournament whose entries leave some over in every round;
// stored draws bring their own byes.
bool byesHelpApplies(const DrawSizes& sizes, std::int16_t tirage);

// Teams of varying size cannot avoid repeated pairings over more rounds than a round has games;
// the choice counts only when players are left over.
bool refusesVaryingTeams(const DrawSizes& sizes, std::int16_t gererompus, std::int16_t nbparties);

// With byes, the rounds must add up to whole games for the extra round to gather them.
bool asksByesQuestion(const DrawSizes& sizes, std::int16_t gererompus, std::int16_t nbparties);

}  // namespace qv::draws
