#pragma once
// The fixed texts of the result windows and lists, and the ones built from the messages.

#include <QString>
#include <cstdint>
#include <optional>

namespace qv::results {

// The count line of a round's missing results: " <109> n <4 or 108>".
QString countLine(int count);

// The header of the two team boxes, by discipline: players for a tête-à-tête (code 3).
QString teamsHeader(const QString& typeconcours);

// Heading of column 0 or 1 of the result lists ("Equipe 1" and 7 blanks...).
QString teamHeading(const QString& typeconcours, int team);

// A stored score as the recorded list shows it: the special words for -1, -2 and -3.
QString scoreText(std::int16_t score);

}  // namespace qv::results
