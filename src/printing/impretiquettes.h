#pragma once
#include "platform/print/PrintOutcome.h"

#include <cstdint>

namespace qv::printing {

// Prints the labels of the current tournament's entries numbered debut to fin (0: no bound on
// that side), nblignes x nbcolonnes labels a sheet, in entry-number order. Nothing is printed
// when no entry lies in the range. Returns where the printout went.
print::PrintOutcome impretiquettes(std::int16_t nblignes, std::int16_t nbcolonnes, std::int16_t debut,
                                   std::int16_t fin);

}  // namespace qv::printing
