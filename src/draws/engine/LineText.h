#pragma once
// Text helpers for the fixed-width lines of the table of games, on UTF-8 text counted in
// characters rather than bytes.

#include <cstddef>
#include <string>
#include <string_view>

namespace qv::draws {

// The value's decimal text behind `width` zeros, keeping the last `width` characters:
// 7 gives "007", 1005 gives "005", -5 gives "0-5". The same rule as common's QString
// cadrezero, kept here so that the table's lines are built, and tested, without Qt.
std::string cadrezero(long long value, int width);

std::size_t characterCount(std::string_view text);
std::string firstCharacters(std::string_view text, std::size_t count);

// Blanks added on the right up to `width` characters; a longer text is kept whole.
std::string padRight(std::string text, std::size_t width);

}  // namespace qv::draws
