/*
 * Pins down the numeric conversions: how Val reads the leading number of a text, how CInt and CLng
 * round and where they stop with a VbError, and which texts IsNumeric accepts.
 */
#include "platform/vb/Numbers.h"
#include "platform/vb/VbError.h"

#include "support/QStringPrinter.h"

#include <gtest/gtest.h>

using namespace qv::vb;

TEST(Val, ReadsTheLeadingNumber)
{
    // Val skips blanks anywhere, tabs and newlines included, so "1 2 3" gives 123. It takes one
    // sign and one point and stops at the first other character, so "1,5" and "1e3" give 1 and
    // "--5" gives 0.
    const struct {
        const char* text;
        double value;
    } cases[] = {
        {"", 0},       {"abc", 0},     {"12", 12},     {"  42  ", 42}, {"0012", 12},
        {"12abc", 12}, {"1 2 3", 123}, {"\t7\n8", 78}, {"-5", -5},     {"+5", 5},
        {" - 5", -5},  {"--5", 0},     {"5-3", 5},     {"3.25", 3.25}, {".5", 0.5},
        {"-.5", -0.5}, {"7.", 7},      {"1.2.3", 1.2}, {".", 0},       {"-", 0},
        {"1,5", 1},    {"1e3", 1},     {"Dupont", 0},  {"0", 0},       {"99999999999", 99999999999.0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_DOUBLE_EQ(Val(QString::fromUtf8(c.text)), c.value);
    }
}

TEST(Val, IgnoresDigitsOtherThanAscii)
{
    EXPECT_EQ(Val(QString::fromUtf8("\u0661\u0662")), 0);  // Arabic-Indic digits
    EXPECT_EQ(Val(QString::fromUtf8("\u00A012")), 0);      // a no-break space is not a blank
}

TEST(CIntCLng, RoundHalvesToEven)
{
    // Halves go to the even neighbour: 2.5 gives 2, 3.5 gives 4 and -2.5 gives -2.
    const struct {
        double in;
        int out;
    } cases[] = {
        {0.5, 0},   {1.5, 2},       {2.5, 2},         {3.5, 4},         {-0.5, 0},
        {-1.5, -2}, {-2.5, -2},     {2.4, 2},         {2.6, 3},         {-2.6, -3},
        {7, 7},     {32767, 32767}, {-32768, -32768}, {32767.4, 32767}, {-32768.5, -32768},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.in);
        EXPECT_EQ(CInt(c.in), c.out);
        EXPECT_EQ(CLng(c.in), c.out);
    }
}

TEST(CIntCLng, OutOfRangeIsAnError)
{
    // The range is checked after rounding: 32767.5 rounds to 32768 and throws, while -32768.5
    // rounds to the even -32768 and fits. FitsCInt agrees with the throw each time.
    for (double v : {32767.5, 32768.0, -32768.6, -40000.0, 1e300}) {
        EXPECT_THROW(CInt(v), VbError) << v;
        EXPECT_FALSE(FitsCInt(v)) << v;
    }
    for (double v : {32767.4, -32768.4, 0.0})
        EXPECT_TRUE(FitsCInt(v)) << v;
    EXPECT_EQ(CLng(40000), 40000);
    EXPECT_EQ(CLng(2147483647.0), 2147483647);
    // Writing the value as -2147483647 - 1 keeps the expected value an int.
    EXPECT_EQ(CLng(-2147483648.0), -2147483647 - 1);
    EXPECT_TRUE(FitsCLng(-2147483648.0));
    for (double v : {2147483647.5, 2147483648.0, -2147483649.0, 99999999999.0}) {
        EXPECT_THROW(CLng(v), VbError) << v;
        EXPECT_FALSE(FitsCLng(v)) << v;
    }
    // NaN fails both the conversion and the range test.
    EXPECT_THROW(CInt(std::nan("")), VbError);
    EXPECT_FALSE(FitsCInt(std::nan("")));
}

TEST(CIntCLng, TheMessageNamesTheValue)
{
    try {
        CInt(40000);
        FAIL();
    } catch (const VbError& e) {
        EXPECT_NE(std::string(e.what()).find("40000"), std::string::npos) << e.what();
    }
}

TEST(IsNumeric, AcceptsWholeNumbersOnly)
{
    // Unlike Val, IsNumeric needs the whole text, apart from surrounding blanks, to be one number.
    // An exponent is accepted ("1e3", "1E-3"), but inner blanks, a comma or trailing letters are
    // not.
    const struct {
        const char* text;
        bool numeric;
    } cases[] = {
        {"", false},    {"   ", false}, {"12", true},      {" 12 ", true},   {"\t12\t", true},
        {"0012", true}, {"-5", true},   {"+5", true},      {"1.5", true},    {".5", true},
        {"5.", true},   {".", false},   {"-", false},      {"1.2.3", false}, {"1e3", true},
        {"1E-3", true}, {"1e+3", true}, {"1e", false},     {"e3", false},    {"12abc", false},
        {"1 2", false}, {"--5", false}, {"Dupont", false}, {"1,5", false},   {"0", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(IsNumeric(QString::fromUtf8(c.text)), c.numeric);
    }
}
