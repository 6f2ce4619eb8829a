#pragma once
// `brassage`: every entry's draw code, 1 to nbj, each given once.

#include "draws/engine/DrawInput.h"
#include "draws/engine/RandomSource.h"

#include <vector>

namespace qv::draws {

// The first shooters by entry number, one per team at most (all of them when every entry is a
// shooter), get the codes 1 to k at random; the pointers the following codes at random; any
// further shooters the highest codes, the highest to the lowest entry number. The result is
// in the order of `entries`.
std::vector<int> brassage(const std::vector<DrawEntry>& entries, int nbrencontres, RandomSource& random);

}  // namespace qv::draws
