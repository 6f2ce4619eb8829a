// Numbers read from the result windows' boxes.

#include "results/BoxNumbers.h"
#include "support/QStringPrinter.h"

#include <gtest/gtest.h>

namespace qv::results {
namespace {

// The cases expect spaces to be dropped, the leading number to be taken before letters, empty or
// digitless text to read as 0, a fraction to be refused unless it is zero, negatives to be
// refused, and 32767, the top of the range here, to be accepted while one more is refused.
TEST(BoxNumbers, AWholeNumberInRangeByItsLeadingNumber)
{
    struct Case {
        const char* text;
        std::optional<std::int32_t> value;
    };
    for (const Case& c : std::initializer_list<Case>{{"12", 12},
                                                     {" 1 2", 12},
                                                     {"12abc", 12},
                                                     {"", 0},
                                                     {"abc", 0},
                                                     {"007", 7},
                                                     {"2.0", 2},
                                                     {"2.5", std::nullopt},
                                                     {"-1", std::nullopt},
                                                     {"32767", 32767},
                                                     {"32768", std::nullopt}})
        EXPECT_EQ(wholeNumber(QString::fromUtf8(c.text), 0, highestTeamNumber), c.value) << c.text;
}

// The cases expect leading zeros to be dropped, and 0 for empty text, a fraction, a negative or
// 40000.
TEST(BoxNumbers, ARoundThatIsNoWholeRoundIsRoundZero)
{
    EXPECT_EQ(roundOf(QStringLiteral("003")), 3);
    EXPECT_EQ(roundOf(QStringLiteral("2")), 2);
    EXPECT_EQ(roundOf(QString()), 0);
    EXPECT_EQ(roundOf(QStringLiteral("1.5")), 0);
    EXPECT_EQ(roundOf(QStringLiteral("-2")), 0);
    EXPECT_EQ(roundOf(QStringLiteral("40000")), 0);
}

}  // namespace
}  // namespace qv::results
