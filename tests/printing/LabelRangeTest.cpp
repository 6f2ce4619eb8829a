/*
 * Tests readLabelRange, which turns a typed answer into a range, a request to ask again, or a
 * cancel. Also tests proposedLabelRange, which formats the default answer.
 */
#include "printing/LabelRange.h"

#include <gtest/gtest.h>

namespace qv::printing {
namespace {

using Kind = LabelRangeAnswer::Kind;

TEST(LabelRange, AnswersReadAsTheBoundsOnEachSideOfTheFirstDash)
{
    // Only the text on either side of the first dash counts ("3-5-7" reads 3 to 5). Each side is
    // trimmed and rounded, halves going to even (2.5 → 2, 3.5 → 4), and an unreadable or empty
    // side reads 0. No dash, blank text, or a side outside 16 bits asks again. Only the empty
    // answer cancels.
    const struct {
        const char* answer;
        Kind kind;
        LabelRange range;
    } cases[] = {
        {"1-22", Kind::Range, {1, 22}},
        {"5-", Kind::Range, {5, 0}},
        {"-10", Kind::Range, {0, 10}},
        {"-", Kind::Range, {0, 0}},
        {"3-5-7", Kind::Range, {3, 5}},
        {"1--1", Kind::Range, {1, -1}},
        {" 3 - 7 ", Kind::Range, {3, 7}},
        {"2.5-3.5", Kind::Range, {2, 4}},  // halves to the even neighbour
        {"abc-x", Kind::Range, {0, 0}},
        {"32767-40000", Kind::AskAgain, {}},  // no 16-bit bound: the question comes back
        {"-32769", Kind::AskAgain, {}},
        {"1-99999999999", Kind::AskAgain, {}},
        {"7", Kind::AskAgain, {}},
        {" ", Kind::AskAgain, {}},
        {"", Kind::Cancelled, {}},
    };
    for (const auto& c : cases) {
        const LabelRangeAnswer read = readLabelRange(QString::fromUtf8(c.answer));
        EXPECT_EQ(read.kind, c.kind) << c.answer;
        // Bounds are compared only for answers that read as a range.
        if (c.kind == Kind::Range) {
            EXPECT_EQ(read.range.debut, c.range.debut) << c.answer;
            EXPECT_EQ(read.range.fin, c.range.fin) << c.answer;
        }
    }
}

TEST(LabelRange, TheProposedAnswerRunsFromOneToTheProposedLastNumber)
{
    EXPECT_EQ(proposedLabelRange(22), QStringLiteral("1-22"));
    // A negative last number is formatted as is, giving "1--1", which reads back as {1, -1}.
    EXPECT_EQ(proposedLabelRange(-1), QStringLiteral("1--1"));
}

}  // namespace
}  // namespace qv::printing
