#pragma once
// The packing of the stored super-mêlée schedules: a number as two characters of a single-byte
// character set. Numbers up to 109 x 112 + 111 give two 7-bit characters, some of them control
// characters, quotes or backslashes: packed values are only ever bound, never written into SQL.

#include <string>
#include <string_view>

namespace qv::draws {

inline constexpr int largestSevenBitPacked = 109 * 112 + 111;

// The character n \ 112 + 18 followed by the character n Mod 112 + 16.
std::string codenum(int n);

// The number packed in the first and last characters of `packed`, which is not empty.
int decodenum(std::string_view packed);

}  // namespace qv::draws
