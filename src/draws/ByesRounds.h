#pragma once
// The byes-rounds help: of which number the number of rounds must be a multiple, so that the
// byes of all rounds add up to whole games that an extra round can gather, and the check of a
// number of rounds typed against it.

#include <QString>
#include <cstdint>
#include <optional>

namespace qv::draws {

enum class ByesCase {
    FormedTeams,
    Doublettes,
    Triplettes
};

// Formed teams by their draw style; otherwise doublettes when the discipline's code reads 1.
ByesCase byesCase(std::int16_t tirage, const QString& typeconcours);

// `tour_exempt`: 2 for formed teams whatever is left over; for doublettes (r from 1 to 3) and
// triplettes (r from 1 to 5) the smallest t for which r × t fills whole games, 2P / gcd(r, 2P).
// Nothing for any other r.
std::optional<std::int16_t> tourExempt(ByesCase byesCase, int r);

// What the multiple asks of the number of rounds.
QString roundsSentence(std::int16_t tourExempt);

// A typed number of rounds: a whole number above 0 that a round count holds (16 bits) and a
// multiple of tourExempt (any number when there is no multiple yet).
std::optional<std::int16_t> validRounds(const QString& typed, std::int16_t tourExempt);

// The refusal of any other typed text, with the first three multiples; a whole number beyond
// what a round count holds is told the range as well.
QString roundsRefusal(const QString& typed, std::int16_t tourExempt);

}  // namespace qv::draws
