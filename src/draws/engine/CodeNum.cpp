/*
 * Packs a number as two characters, quotient and remainder by 112, and back: 250 becomes character
 * codes 20 and 42.
 */
#include "CodeNum.h"

namespace qv::draws {

std::string codenum(int n) { return {static_cast<char>(n / 112 + 18), static_cast<char>(n % 112 + 16)}; }

int decodenum(std::string_view packed)
{
    const auto code = [](char c) { return static_cast<int>(static_cast<unsigned char>(c)); };
    return (code(packed.front()) - 18) * 112 + (code(packed.back()) - 16);
}

}  // namespace qv::draws
