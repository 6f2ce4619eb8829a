/*
 * Checks the qv::vb text helpers on edge cases. Trimming removes spaces only, and Left, Right and
 * Mid give an empty or whole result for counts and positions out of range instead of failing.
 * Padding fills up to a width and returns longer text whole.
 */
#include "platform/vb/Texts.h"

#include "support/QStringPrinter.h"

#include <gtest/gtest.h>

using namespace qv::vb;

TEST(Trim, RemovesSpacesOnly)
{
    EXPECT_EQ(Trim("  2 - Triplette  "), "2 - Triplette");
    EXPECT_EQ(LTrim("  a b  "), "a b  ");
    EXPECT_EQ(RTrim("  a b  "), "  a b");
    // Tabs are not spaces, so Trim returns "\tx\t" unchanged.
    EXPECT_EQ(Trim("\tx\t"), "\tx\t");
    EXPECT_EQ(Trim("     "), "");
    EXPECT_EQ(Trim(""), "");
}

TEST(LeftRightMid, NeverFailOnShortTexts)
{
    const QString t = QStringLiteral("Pétanque");
    EXPECT_EQ(Left(t, 3), "Pét");
    EXPECT_EQ(Left(t, 50), t);
    EXPECT_EQ(Left(t, 0), "");
    EXPECT_EQ(Left(t, -2), "");
    EXPECT_EQ(Right(t, 3), "que");
    EXPECT_EQ(Right(t, 50), t);
    EXPECT_EQ(Right(t, -1), "");
    // Positions are 1-based: in "Pétanque" position 2 is "é", so three characters from there give
    // "éta", and Mid(t, 5) gives "nque".
    EXPECT_EQ(Mid(t, 2, 3), "éta");
    EXPECT_EQ(Mid(t, 5), "nque");
    // A length past the end stops at the eighth and last character, so only "ue" remains from
    // position 7.
    EXPECT_EQ(Mid(t, 7, 10), "ue");
    EXPECT_EQ(Mid(t, 9), "");
    EXPECT_EQ(Mid(t, 100, 2), "");
    // Position 0 behaves like position 1.
    EXPECT_EQ(Mid(t, 0, 2), "Pé");
    EXPECT_EQ(Mid(t, 3, 0), "");
    EXPECT_EQ(Left("", 4), "");
    EXPECT_EQ(Mid("", 1, 1), "");
}

TEST(Padding, FillsUpToTheWidthAndNeverCuts)
{
    EXPECT_EQ(Space(3), "   ");
    EXPECT_EQ(Space(-1), "");
    EXPECT_EQ(String(4, QLatin1Char('0')), "0000");
    EXPECT_EQ(PadLeft("12", 5), "   12");
    EXPECT_EQ(PadLeft("12", 5, QLatin1Char('0')), "00012");
    EXPECT_EQ(PadRight("ab", 4), "ab  ");
    // A text longer than the width comes back uncut, on either side.
    EXPECT_EQ(PadRight("abcdef", 4), "abcdef");
    EXPECT_EQ(PadLeft("abcdef", 4), "abcdef");
}
