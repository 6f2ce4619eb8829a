/*
 * Decides whether a draw may be made, using only the entries and settings. checkDraw runs its
 * checks in a fixed order, and the first one that fails gives the verdict: entries present, a
 * known style, a valid team size, at least one game, then the super-mêlée feasibility checks. For
 * a custom draw it checks the stored rounds and returns before the varying-teams check. The sizes
 * come from the same count of shooters used by DrawSizes.
 */
#include "DrawVerdict.h"

#include "draws/engine/StoredRounds.h"
#include "draws/engine/VaryingTeams.h"

#include <algorithm>

namespace qv::draws {

namespace {

bool isKnownStyle(DrawStyle style)
{
    // The style is cast from a stored integer, so a value outside the four enumerators is possible
    // and falls through to false.
    switch (style) {
    case DrawStyle::tirageequipes:
    case DrawStyle::tiragemelee:
    case DrawStyle::tiragesuper:
    case DrawStyle::tirageperso:
        return true;
    }
    return false;
}

bool isValidTeamSize(const DrawInput& input)
{
    if (input.tirage == DrawStyle::tirageequipes)
        return input.nbparequipe == 1;
    // A custom draw is valid only for team sizes that have stored draws.
    if (input.tirage == DrawStyle::tirageperso)
        return hasStoredDraws(input.nbparequipe);
    // Super-mêlée rounds are made for teams of two and of three.
    if (input.tirage == DrawStyle::tiragesuper)
        return input.nbparequipe == 2 || input.nbparequipe == 3;
    // An ordinary mêlée accepts 1 to 3 players per team.
    return input.nbparequipe >= 1 && input.nbparequipe <= 3;
}

}  // namespace

DrawSizes drawSizes(const DrawInput& input)
{
    const auto shooters =
        std::count_if(input.entries.begin(), input.entries.end(), [](const DrawEntry& entry) { return entry.tireur; });
    return drawSizes(static_cast<int>(input.entries.size()), static_cast<int>(shooters), input.nbparequipe);
}

DrawVerdict checkDraw(const DrawInput& input)
{
    if (input.entries.empty())
        return DrawVerdict::refused(Refusal::NoEntries);
    if (!isKnownStyle(input.tirage))
        return DrawVerdict::notSupported(Unsupported::UnknownStyle);
    if (!isValidTeamSize(input))
        return DrawVerdict::refused(Refusal::BadTeamSize);
    const DrawSizes sizes = drawSizes(input);
    // Example: 3 entries in teams of 2 give 1 team and 0 games, so NoGame; 3 entries in singles
    // give 1 game.
    if (sizes.nbrencontres < 1)
        return DrawVerdict::refused(Refusal::NoGame);
    if (input.tirage == DrawStyle::tiragesuper) {
        switch (superFeasibility(sizes, input.nbparties)) {
        case SuperFeasibility::TooManyPointersOut:
            return DrawVerdict::refused(Refusal::TooManyPointersOut);
        case SuperFeasibility::TooManyShootersOut:
            return DrawVerdict::refused(Refusal::TooManyShootersOut);
        case SuperFeasibility::Feasible:
            break;
        }
    }
    if (input.tirage == DrawStyle::tirageperso) {
        const auto stored = checkStoredRounds(input.storedRows, sizes.nbj, input.nbparequipe, input.nbparties);
        // A missing round is reported before a broken one, and the readStoredDraw import offer
        // depends on StoredRoundMissing coming first.
        if (stored.missing != 0)
            return DrawVerdict::refused(Refusal::StoredRoundMissing, stored.missing);
        if (stored.broken != 0)
            return DrawVerdict::refused(Refusal::StoredRoundBroken, stored.broken);
        return DrawVerdict::accepted();
    }
    // Only a draw that would build teams of varying size is checked for whether its leftover
    // players fit.
    if (drawsVaryingTeams(input, sizes) && !varyingTeamsFit(sizes))
        return DrawVerdict::refused(Refusal::LeftoversWithoutPlace);
    return DrawVerdict::accepted();
}

}  // namespace qv::draws
