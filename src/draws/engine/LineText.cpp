/*
 * Counts, cuts and pads UTF-8 text by characters, telling a character's lead byte from its
 * continuation bytes (10xxxxxx), and pads numbers with zeros.
 */
#include "LineText.h"

namespace qv::draws {

namespace {

bool continuesCharacter(char byte) { return (static_cast<unsigned char>(byte) & 0xC0) == 0x80; }

}  // namespace

std::string cadrezero(long long value, int width)
{
    if (width <= 0)
        return {};
    const std::string padded = std::string(static_cast<std::size_t>(width), '0') + std::to_string(value);
    return padded.substr(padded.size() - static_cast<std::size_t>(width));
}

std::size_t characterCount(std::string_view text)
{
    std::size_t count = 0;
    for (const char byte : text)
        count += continuesCharacter(byte) ? 0 : 1;
    return count;
}

std::string firstCharacters(std::string_view text, std::size_t count)
{
    std::size_t end = 0;
    // end stops at the lead byte of character count + 1, so a character keeps its continuation
    // bytes: cutting "éa" to 1 keeps both bytes of "é".
    for (std::size_t started = 0; end < text.size(); ++end) {
        if (!continuesCharacter(text[end]) && started++ == count)
            break;
    }
    return std::string(text.substr(0, end));
}

std::string padRight(std::string text, std::size_t width)
{
    const std::size_t count = characterCount(text);
    if (count < width)
        text.append(width - count, ' ');
    return text;
}

}  // namespace qv::draws
