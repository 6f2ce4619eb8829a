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
    // x: the shooters beyond one per team, who hold the highest codes.
    const int x = std::max(sizes.nbt - 2 * sizes.nbrencontres, 0);
    if ((sizes.r - x) * nbparties > sizes.nbj - sizes.nbt)
        return SuperFeasibility::TooManyPointersOut;
    // Nobody sits out when nothing is left over, so no shooter can be out too often.
    if (sizes.r > 0 && x * nbparties > sizes.nbt)
        return SuperFeasibility::TooManyShootersOut;
    return SuperFeasibility::Feasible;
}

}  // namespace qv::draws
