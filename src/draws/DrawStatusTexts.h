#pragma once
// The status line of the draw window while a draw runs.

namespace qv::draws::status {

inline constexpr char brassage[] = "Brassage des inscrits";
inline constexpr char codesGiven[] = "Composition des équipes....Patientez";
inline constexpr char roundComposed[] = "Composition des équipes";
inline constexpr char roundGames[] = "Patientez, tirage en cours";
inline constexpr char drawComplete[] = "Tirage Terminé";
inline constexpr char drawAbandoned[] = "Tirage abandonné";
inline constexpr char drawFailed[] = "Echec du tirage";

}  // namespace qv::draws::status
