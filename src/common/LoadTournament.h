#pragma once
#include <cstdint>

namespace qv::common {

// Loads the tournament of that number into the current-tournament context. A number with no
// row changes nothing; a row that cannot be read raises and also leaves the context as it was.
void chargeconcours(std::int32_t number);

}  // namespace qv::common
