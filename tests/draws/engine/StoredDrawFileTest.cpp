/*
 * StoredDrawImport is built with a player count and reads a stored draw a line at a time. Each
 * line has nine integer fields separated by semicolons: the count, the round, six codes and a
 * pitch. Lines of another count are skipped, and each round keeps only its last group of
 * consecutive lines. refusal reports the first line that cannot be read, or else the first row no
 * draw could use, giving its line number and cause.
 */
#include "draws/engine/StoredDrawFile.h"

#include <gtest/gtest.h>

namespace qv::draws {
namespace {

// The text given to the import a line at a time, as the file is read (the end of the last line
// ends the file); false when a line was refused.
bool takeLines(StoredDrawImport& import, std::string_view text)
{
    // A line ends at '\n' and keeps any '\r' for the import to handle. A final line without '\n'
    // is passed whole, and a trailing '\n' yields no empty line.
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        if (!import.take(text.substr(0, end)))
            return false;
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    }
    return true;
}

std::vector<int> lineNumbers(const std::vector<StoredLine>& lines)
{
    std::vector<int> numbers;
    for (const StoredLine& line : lines)
        numbers.push_back(line.number);
    return numbers;
}

TEST(StoredDrawFile, KeepsTheLinesOfItsCount)
{
    StoredDrawImport import(12);
    ASSERT_TRUE(takeLines(import, "\xEF\xBB\xBF"
                                  "12;1;1;7;4;10;0;0;1\r\n"
                                  "-3;1;1;2;3;4;5;6;-1\r\n"
                                  "-3;1;1;2;3;4;5;6;-1\r\n"
                                  "12; 2 ;0;13;0;0;0;0;0;extra;fields\n"
                                  "-3;+2;1;2;3;4;5;6;-1"));
    const auto& rounds = import.rounds();
    ASSERT_EQ(rounds.size(), 2u);
    ASSERT_EQ(rounds.at(1).size(), 1u);
    EXPECT_EQ(rounds.at(1)[0].number, 1);
    EXPECT_EQ(rounds.at(1)[0].row, (StoredRow{12, 1, {1, 7, 4, 10, 0, 0}, 1}));
    ASSERT_EQ(rounds.at(2).size(), 1u);
    EXPECT_EQ(rounds.at(2)[0].number, 4);
    EXPECT_EQ(rounds.at(2)[0].row, (StoredRow{12, 2, {0, 13, 0, 0, 0, 0}, 0}));

    // A negative count is accepted like any other.
    StoredDrawImport other(-3);
    ASSERT_TRUE(other.take("-3;+2;1;2;3;4;5;6;-1"));
    EXPECT_EQ(other.rounds().at(2)[0].row, (StoredRow{-3, 2, {1, 2, 3, 4, 5, 6}, -1}));
}

TEST(StoredDrawFile, ABadLineIsNamedWhateverItsCount)
{
    using enum UnreadableLine;
    // Each bad line is placed third, between good lines. The expected number is the out-of-range
    // value as written without its blanks, and the range checked is that of a signed 16-bit field.
    const struct {
        const char* what;
        const char* line;
        UnreadableLine unreadable;
        const char* number;  // the number out of range, as written
    } cases[] = {
        {"eight fields", "12;1;1;7;4;10;0;0", NotARow, ""},
        {"a word", "12;1;1;7;quatre;10;0;0;1", NotARow, ""},
        {"an empty field", "12;1;1;7;;10;0;0;1", NotARow, ""},
        {"a decimal point", "12;1;1.5;7;4;10;0;0;1", NotARow, ""},
        {"another separator", "12,1,1,7,4,10,0,0,1", NotARow, ""},
        {"another count", "8;1;1;7;4;10;0;0", NotARow, ""},
        {"separators only", ";;;;;;;;", NotARow, ""},
        {"an empty line", "", Empty, ""},
        {"blanks only", " \t ", Empty, ""},
        {"beyond 16 bits", "12;1;1;7;4;10;0;0; 32768 ", NumberOutOfRange, "32768"},
        {"below 16 bits", "12;1;1;-32769;4;10;0;0;1", NumberOutOfRange, "-32769"},
        {"beyond 64 bits", "8;1;1;7;4;10;0;0;123456789012345678901234567890", NumberOutOfRange,
         "123456789012345678901234567890"},
        {"out of range before a word", "12;40000;x", NumberOutOfRange, "40000"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string text =
            std::string("12;1;1;7;4;10;0;0;1\r\n12;1;2;8;5;11;0;0;2\r\n") + c.line + "\r\n12;1;3;9;6;12;0;0;3\r\n";
        StoredDrawImport import(12);
        // take returns false on the bad line, so the fourth line is never given to it.
        EXPECT_FALSE(takeLines(import, text)) << "no line is needed after the bad one";
        const StoredFileRefusal refusal = import.refusal(2);
        EXPECT_EQ(refusal.line, 3);
        EXPECT_EQ(refusal.fault, StoredRoundFault::Kind::None);
        EXPECT_EQ(refusal.unreadable, c.unreadable);
        EXPECT_EQ(refusal.number, c.number);
    }
    // Reading nothing refuses nothing.
    EXPECT_FALSE(StoredDrawImport(12).refusal(2).refused()) << "an empty file";
    StoredDrawImport lastLine(12);
    EXPECT_TRUE(takeLines(lastLine, "12;1;1;7;4;10;0;0;1\r\n")) << "the end of the last line is no empty line";
    EXPECT_FALSE(takeLines(lastLine, "\r\n"));
    EXPECT_EQ(lastLine.refusal(2).line, 2);
}

TEST(StoredDrawFile, TheLastGroupOfARoundWinsAndOtherCountsAreIgnored)
{
    StoredDrawImport import(12);
    takeLines(import, "12;1;1;2;3;4;0;0;1\r\n"
                      "8;1;1;2;3;4;0;0;1\r\n"  // another count: the group goes on
                      "12;1;5;6;7;8;0;0;2\r\n"
                      "12;2;1;5;3;7;0;0;1\r\n"
                      "12;1;9;10;11;12;0;0;3\r\n"  // round 1 again: replaces the first group
                      "12;01;4;3;2;1;0;0;4\r\n"    // "01" is a new group of round 1
                      "12;1;8;7;6;5;0;0;5\r\n");   // and so is "1" after it
    const auto& rounds = import.rounds();
    ASSERT_EQ(rounds.size(), 2u);
    ASSERT_EQ(rounds.at(1).size(), 1u);
    EXPECT_EQ(rounds.at(1)[0].row, (StoredRow{12, 1, {8, 7, 6, 5, 0, 0}, 5}));
    EXPECT_EQ(rounds.at(1)[0].number, 7);
    ASSERT_EQ(rounds.at(2).size(), 1u);

    StoredDrawImport two(12);
    takeLines(two, "12;1;1;2;3;4;0;0;1\r\n8;1;1;2;3;4;0;0;1\r\n12;1;5;6;7;8;0;0;2\r\n");
    EXPECT_EQ(lineNumbers(two.rounds().at(1)), (std::vector<int>{1, 3}))
        << "a line of another count does not end the group";
    // Every line has count 12 and the import expects 10, so no round is kept.
    StoredDrawImport none(10);
    takeLines(none, "12;1;1;2;3;4;0;0;1\r\n");
    EXPECT_TRUE(none.rounds().empty());
}

// Nine doublette players over two rounds: two games and a byes row each.
constexpr const char* nine[] = {
    "9;1;1;2;3;4;0;0;1", "9;1;5;6;7;8;0;0;2", "9;1;0;9;0;0;0;0;0",
    "9;2;1;5;2;6;0;0;1", "9;2;3;7;4;9;0;0;2", "9;2;0;8;0;0;0;0;0",
};

// The rows that no draw could use are refused, naming their line, as the draw would find them.
TEST(StoredDrawFile, RowsNoDrawCouldUseAreNamedByTheirLine)
{
    using Kind = StoredRoundFault::Kind;
    // Each case replaces one of the six lines. A replacement holding "\r\n" adds a line and pushes
    // the later ones down. An empty expected refusal means nothing is refused, and otherwise it
    // names the line, the fault, the code and the round.
    const struct {
        const char* what;
        int line;             // the line changed, from 1
        const char* changed;  // what it becomes
        StoredFileRefusal refusal;
    } cases[] = {
        {"a code beyond the players", 5, "9;2;3;7;4;10;0;0;2",
         StoredFileRefusal::roundFault(5, Kind::CodeOutOfRange, 10, 2)},
        {"a negative code", 2, "9;1;5;-6;7;8;0;0;2", StoredFileRefusal::roundFault(2, Kind::CodeOutOfRange, -6, 1)},
        {"a team of one", 5, "9;2;3;7;4;0;0;0;2", StoredFileRefusal::roundFault(5, Kind::CodeOutOfRange, 0, 2)},
        {"a player twice in a game", 2, "9;1;5;6;7;5;0;0;2", StoredFileRefusal::roundFault(2, Kind::CodeTwice, 5, 1)},
        {"a player twice in the round", 6, "9;2;0;5;0;0;0;0;0",
         StoredFileRefusal::roundFault(6, Kind::CodeTwice, 5, 2)},
        {"a player missing", 3, "9;1;0;0;0;0;0;0;0", StoredFileRefusal::roundFault(1, Kind::CodeMissing, 9, 1)},
        {"a round 0", 4, "9;0;1;5;2;6;0;0;1", StoredFileRefusal::roundFault(4, Kind::RoundBelowOne, 0, 0)},
        {"a negative round, named before the round it leaves short", 6, "9;-2;0;8;0;0;0;0;0",
         StoredFileRefusal::roundFault(6, Kind::RoundBelowOne, 0, -2)},
        {"a round 0 of another count", 1, "8;0;1;2;3;4;0;0;1\r\n9;1;1;2;3;4;0;0;1", {}},
        {"a game without a pitch of its own", 5, "9;2;3;7;4;9;0;0;-2", {}},
        {"a sound file", 1, "9;1;1;2;3;4;0;0;1", {}},
        {"an impossible row of another count", 1, "8;1;1;1;1;1;0;0;1\r\n9;1;1;2;3;4;0;0;1", {}},
        {"an impossible group replaced by the next", 4, "9;02;1;1;1;1;0;0;1\r\n9;2;1;5;2;6;0;0;1", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::string text;
        for (int i = 0; i < 6; ++i)
            text += std::string(i + 1 == c.line ? c.changed : nine[i]) + "\r\n";
        StoredDrawImport import(9);
        // Every case is readable, so all lines are taken, and any fault shows only through
        // refusal.
        ASSERT_TRUE(takeLines(import, text));
        const StoredFileRefusal refusal = import.refusal(2);
        EXPECT_EQ(refusal.line, c.refusal.line);
        EXPECT_EQ(refusal.fault, c.refusal.fault);
        EXPECT_EQ(refusal.code, c.refusal.code);
        EXPECT_EQ(refusal.tour, c.refusal.tour);
    }
}

}  // namespace
}  // namespace qv::draws
