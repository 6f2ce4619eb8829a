/*
 * cadrezero pads a number with zeros to a width and keeps only its last width characters, so -123
 * in 3 gives "123" and a width of 0 gives an empty string. The text helpers count UTF-8
 * characters, not bytes, and padRight never shortens a longer text.
 */
#include "draws/engine/LineText.h"

#include <gtest/gtest.h>

namespace qv::draws {
namespace {

TEST(Cadrezero, PadsWithZerosAndKeepsTheLastCharacters)
{
    struct Case { long long value; int width; const char* text; };
    const Case cases[] = {
        {7, 3, "007"}, {12345, 3, "345"}, {1005, 3, "005"}, {12, 6, "000012"},
        {-5, 3, "0-5"}, {-123, 3, "123"}, {0, 3, "000"}, {7, 0, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(cadrezero(c.value, c.width), c.text) << c.value << " in " << c.width;
}

TEST(LineText, CountsCharactersNotBytes)
{
    EXPECT_EQ(characterCount("Hélène"), 6u);
    EXPECT_EQ(firstCharacters("Hélène Müller", 4), "Hélè");
    EXPECT_EQ(firstCharacters("Zoé", 10), "Zoé");
    EXPECT_EQ(padRight("Zoé", 5), "Zoé  ");
    EXPECT_EQ(padRight("Anne-Sophie", 4), "Anne-Sophie");
}

}  // namespace
}  // namespace qv::draws
