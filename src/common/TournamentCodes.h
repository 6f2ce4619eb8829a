#pragma once
// The codes stored in a tournament's row and in the byes option.

#include <cstdint>

namespace qv::common {

// Concours.tirage: the draw style.
inline constexpr std::int16_t tirageequipes = 0;
inline constexpr std::int16_t tiragemelee = 1;
inline constexpr std::int16_t tiragesuper = 2;
inline constexpr std::int16_t tirageperso = 3;

// Concours.avancement: how far the draw has gone.
inline constexpr std::int16_t aucuntirage = 0;
inline constexpr std::int16_t tiragedebute = 1;
inline constexpr std::int16_t tirageencours = 2;
inline constexpr std::int16_t tiragetermine = 3;

// Concours.resultats_13: games won at 13 points, or both scores typed.
inline constexpr std::int16_t modeparties = 1;
inline constexpr std::int16_t modepoints = 0;

// gererompus: leftover players take byes round by round, or form teams of varying size.
inline constexpr std::int16_t rompustours = 0;
inline constexpr std::int16_t rompusequipes = 1;

}  // namespace qv::common
