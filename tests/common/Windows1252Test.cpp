// Windows-1252 bytes of a text, "?" where the code page has no character.

#include "common/Windows1252.h"

#include <gtest/gtest.h>

namespace qv::common {
namespace {

TEST(Windows1252, MapsLatinOneTheHighRangeAndNothingElse)
{
    struct Case {
        const char* text;  // UTF-8
        QByteArray bytes;
    } cases[] = {
        {"Gagnés;Dif.\r\n", QByteArray("Gagn\xE9s;Dif.\r\n")},
        {"Élise Ça ÿ ñ", QByteArray("\xC9lise \xC7\x61 \xFF \xF1")},
        {"€ „ … ‰ Š Œ Ž ‘ ’ “ ” • – — ˜ ™ š œ ž Ÿ ƒ ˆ ‹ ›",
         QByteArray("\x80 \x84 \x85 \x89 \x8A \x8C \x8E \x91 \x92 \x93 \x94 \x95 \x96 \x97 \x98 \x99 \x9A \x9C \x9E "
                    "\x9F \x83 \x88 \x8B \x9B")},
        {"Łódź", QByteArray("?\xF3\x64?")},
        {"a😀b", QByteArray("a?b")},     // one character outside the basic plane, one "?"
        {"\xC2\x81", QByteArray("?")},  // a C1 control has no place either
        {"", QByteArray()},
    };
    for (const Case& c : cases)
        EXPECT_EQ(toWindows1252(QString::fromUtf8(c.text)), c.bytes) << c.text;
}

}  // namespace
}  // namespace qv::common
