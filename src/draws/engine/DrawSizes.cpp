#include "DrawSizes.h"

#include <algorithm>

namespace qv::draws {

DrawSizes drawSizes(int nbj, int nbt, int nbparequipe)
{
    DrawSizes sizes;
    sizes.nbj = nbj;
    sizes.nbt = nbt;
    sizes.nbparequipe = nbparequipe;
    if (nbparequipe < 1 || nbj < 0)
        return sizes;
    sizes.nbequipes = nbj / nbparequipe;
    sizes.nbrencontres = sizes.nbequipes / 2;
    sizes.r = nbj % (2 * nbparequipe);
    return sizes;
}

SuperFeasibility superFeasibility(const DrawSizes& sizes, int nbparties)
{
    if (sizes.nbt <= 0)
        return SuperFeasibility::Feasible;
    // The shooters beyond one per team hold the highest codes; only those among the r leftover
    // codes sit out, so no more than r of them per round (none when nothing is left over).
    const int x = std::min(std::max(sizes.nbt - 2 * sizes.nbrencontres, 0), sizes.r);
    if ((sizes.r - x) * nbparties > sizes.nbj - sizes.nbt)
        return SuperFeasibility::TooManyPointersOut;
    if (x * nbparties > sizes.nbt)
        return SuperFeasibility::TooManyShootersOut;
    return SuperFeasibility::Feasible;
}

}  // namespace qv::draws
