/*
 * Holds the shared sort code in one file-level variable, which is read and written through the
 * reference that ordretri() returns.
 */
#include "SortOrder.h"

namespace qv::common {

namespace {
std::int16_t sharedSortCode = 0;
}

std::int16_t& ordretri() { return sharedSortCode; }

void resetOrdretri() { sharedSortCode = 0; }

}  // namespace qv::common
