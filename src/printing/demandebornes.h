#pragma once
#include "LabelRange.h"

#include <optional>

namespace qv::printing {

// Asks which entry numbers to print labels for, proposing 1 to proposedLast. The question
// comes back while the answer holds no "-" or a bound that is no 16-bit number; an empty
// answer (cancelled or cleared) gives no range.
std::optional<LabelRange> demandebornes(int proposedLast);

}  // namespace qv::printing
