#pragma once
// The number held by a text that is wholly a number in the sense of IsNumeric.

#include <QString>
#include <optional>

namespace qv::db {

// std::nullopt for any text that is not wholly a number.
std::optional<double> numberFromText(const QString& text);

// Whole numbers from such a text, exact beyond the precision of a double.
std::optional<long long> wholeNumberFromText(const QString& text);

}  // namespace qv::db
