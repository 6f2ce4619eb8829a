#pragma once
#include "LabelRange.h"
#include "LabelTexts.h"
#include "platform/db/Database.h"

#include <vector>

namespace qv::printing {

// The tournament's entries with their player, in entry-number order, within the range (a
// bound of 0 leaves its side open). An entry whose player row is missing is left out.
std::vector<LabelEntry> readLabelEntries(db::Database& database, std::int32_t numconcours, LabelRange range);

}  // namespace qv::printing
