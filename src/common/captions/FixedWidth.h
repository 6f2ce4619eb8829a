#pragma once
// A grid heading of an exact width: a format string sets each column's width from the
// length of its heading text.

#include <QString>

namespace qv::common {

// The text followed by blanks and cut to exactly width characters.
QString fixedWidth(const QString& text, int width);

}  // namespace qv::common
