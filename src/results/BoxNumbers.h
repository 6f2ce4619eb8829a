#pragma once
// Numbers typed in the result windows' boxes, read by their leading number. A value that is
// not a whole number within the range the lookups take is refused (nullopt), without a box.

#include <QString>
#include <cstdint>
#include <optional>

namespace qv::results {

std::optional<std::int32_t> wholeNumber(const QString& text, std::int32_t low, std::int32_t high);

// The round named by a round box: 0 (no round) when it is not a whole number 0..32767.
std::int16_t roundOf(const QString& text);

// Team, entry and draw-code numbers of a round.
inline constexpr std::int32_t highestTeamNumber = 32767;

}  // namespace qv::results
