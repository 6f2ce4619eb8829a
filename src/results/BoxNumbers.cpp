/*
 * Reads numbers typed in result-window boxes with vb::Val; wholeNumber refuses fractions and
 * out-of-range values, and roundOf turns any refusal into round 0.
 */
#include "BoxNumbers.h"

#include "platform/vb/Numbers.h"

#include <cmath>

namespace qv::results {

std::optional<std::int32_t> wholeNumber(const QString& text, std::int32_t low, std::int32_t high)
{
    const double value = vb::Val(text);
    if (value != std::floor(value) || value < low || value > high)
        return std::nullopt;
    return static_cast<std::int32_t>(value);
}

std::int16_t roundOf(const QString& text) { return static_cast<std::int16_t>(wholeNumber(text, 0, 32767).value_or(0)); }

}  // namespace qv::results
