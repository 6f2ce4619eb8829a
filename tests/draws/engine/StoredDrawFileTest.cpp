#include "draws/engine/StoredDrawFile.h"

#include <gtest/gtest.h>

namespace qv::draws {
namespace {

// The text given to the import a line at a time, as the file is read; false when a line was refused.
bool takeLines(StoredDrawImport& import, std::string_view text)
{
    for (bool more = !text.empty(); more;) {
        const std::size_t end = text.find('\n');
        more = end != std::string_view::npos;
        if (!import.take(text.substr(0, end)))
            return false;
        text.remove_prefix(more ? end + 1 : text.size());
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

TEST(StoredDrawFile, KeepsTheLinesOfItsCountAndSkipsBlankOnes)
{
    StoredDrawImport import(12);
    ASSERT_TRUE(takeLines(import, "\xEF\xBB\xBF"
                                  "12;1;1;7;4;10;0;0;1\r\n"
                                  "\r\n"
                                  "   \r\n"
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

    StoredDrawImport other(-3);
    ASSERT_TRUE(other.take("-3;+2;1;2;3;4;5;6;-1"));
    EXPECT_EQ(other.rounds().at(2)[0].row, (StoredRow{-3, 2, {1, 2, 3, 4, 5, 6}, -1}));
}

TEST(StoredDrawFile, ABadLineIsNamedWhateverItsCount)
{
    const struct {
        const char* what;
        const char* line;
    } cases[] = {
        {"eight fields", "12;1;1;7;4;10;0;0"},         {"a word", "12;1;1;7;quatre;10;0;0;1"},
        {"an empty field", "12;1;1;7;;10;0;0;1"},      {"a decimal point", "12;1;1.5;7;4;10;0;0;1"},
        {"beyond 16 bits", "12;1;1;7;4;10;0;0;32768"}, {"another separator", "12,1,1,7,4,10,0,0,1"},
        {"another count", "8;1;1;7;4;10;0;0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string text =
            std::string("12;1;1;7;4;10;0;0;1\r\n\r\n12;1;2;8;5;11;0;0;2\r\n") + c.line + "\r\n12;1;3;9;6;12;0;0;3\r\n";
        StoredDrawImport import(12);
        EXPECT_FALSE(takeLines(import, text)) << "no line is needed after the bad one";
        const StoredFileRefusal refusal = import.refusal(2);
        EXPECT_EQ(refusal.line, 4);
        EXPECT_EQ(refusal.fault, StoredRoundFault::Kind::None);
    }
    EXPECT_FALSE(StoredDrawImport(12).refusal(2).refused()) << "an empty file";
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
    const struct {
        const char* what;
        int line;             // the line changed, from 1
        const char* changed;  // what it becomes
        StoredFileRefusal refusal;
    } cases[] = {
        {"a code beyond the players", 5, "9;2;3;7;4;10;0;0;2", {5, Kind::CodeOutOfRange, 10, 2}},
        {"a negative code", 2, "9;1;5;-6;7;8;0;0;2", {2, Kind::CodeOutOfRange, -6, 1}},
        {"a team of one", 5, "9;2;3;7;4;0;0;0;2", {5, Kind::CodeOutOfRange, 0, 2}},
        {"a player twice in a game", 2, "9;1;5;6;7;5;0;0;2", {2, Kind::CodeTwice, 5, 1}},
        {"a player twice in the round", 6, "9;2;0;5;0;0;0;0;0", {6, Kind::CodeTwice, 5, 2}},
        {"a player missing", 3, "9;1;0;0;0;0;0;0;0", {1, Kind::CodeMissing, 9, 1}},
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
