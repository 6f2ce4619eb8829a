#pragma once
// Tournaments of formed doublettes and formed triplettes, entered but not drawn: their labels
// are one a member, two or three an entry, as many as a mêlée of that many players prints.

#include "BenchData.h"

#include <vector>

namespace qv::bench {

// One tournament of each at every size, written before the known players are added.
std::vector<BenchCase> addFormedLabelCases(db::Database& db, const std::vector<int>& sizes);

}  // namespace qv::bench
