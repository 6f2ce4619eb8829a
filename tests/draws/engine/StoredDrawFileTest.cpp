#include "draws/engine/StoredDrawFile.h"

#include <gtest/gtest.h>

namespace qv::draws {
namespace {

TEST(StoredDrawFile, ReadsEveryLineAndSkipsBlankOnes)
{
    const auto file = parseStoredDrawFile("\xEF\xBB\xBF"
                                          "12;1;1;7;4;10;0;0;1\r\n"
                                          "\r\n"
                                          "   \r\n"
                                          "12; 01 ;0;13;0;0;0;0;0;extra;fields\n"
                                          "-3;+2;1;2;3;4;5;6;-1");
    ASSERT_TRUE(file.ok());
    ASSERT_EQ(file.lines.size(), 3u);
    EXPECT_EQ(file.lines[0].number, 1);
    EXPECT_EQ(file.lines[0].row, (StoredRow{12, 1, {1, 7, 4, 10, 0, 0}, 1}));
    EXPECT_EQ(file.lines[1].number, 4);
    EXPECT_EQ(file.lines[1].roundText, " 01 ");
    EXPECT_EQ(file.lines[1].row, (StoredRow{12, 1, {0, 13, 0, 0, 0, 0}, 0}));
    EXPECT_EQ(file.lines[2].row, (StoredRow{-3, 2, {1, 2, 3, 4, 5, 6}, -1}));
}

TEST(StoredDrawFile, ABadLineIsNamedAndNoLineIsKept)
{
    const struct {
        const char* what;
        const char* line;
    } cases[] = {
        {"eight fields", "12;1;1;7;4;10;0;0"},         {"a word", "12;1;1;7;quatre;10;0;0;1"},
        {"an empty field", "12;1;1;7;;10;0;0;1"},      {"a decimal point", "12;1;1.5;7;4;10;0;0;1"},
        {"beyond 16 bits", "12;1;1;7;4;10;0;0;32768"}, {"another separator", "12,1,1,7,4,10,0,0,1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string text =
            std::string("12;1;1;7;4;10;0;0;1\r\n\r\n12;1;2;8;5;11;0;0;2\r\n") + c.line + "\r\n12;1;3;9;6;12;0;0;3\r\n";
        const auto file = parseStoredDrawFile(text);
        EXPECT_FALSE(file.ok());
        EXPECT_EQ(file.badLine, 4);
        EXPECT_TRUE(file.lines.empty());
    }
    EXPECT_TRUE(parseStoredDrawFile("").ok());
}

TEST(StoredDrawFile, TheLastGroupOfARoundWinsAndOtherCountsAreIgnored)
{
    const auto file = parseStoredDrawFile("12;1;1;2;3;4;0;0;1\r\n"
                                          "8;1;1;2;3;4;0;0;1\r\n"  // another count: the group goes on
                                          "12;1;5;6;7;8;0;0;2\r\n"
                                          "12;2;1;5;3;7;0;0;1\r\n"
                                          "12;1;9;10;11;12;0;0;3\r\n"  // round 1 again: replaces the first group
                                          "12;01;4;3;2;1;0;0;4\r\n"    // "01" is a new group of round 1
                                          "12;1;8;7;6;5;0;0;5\r\n");   // and so is "1" after it
    const auto rounds = storedRoundsToImport(file, 12);
    ASSERT_EQ(rounds.size(), 2u);
    ASSERT_EQ(rounds.at(1).size(), 1u);
    EXPECT_EQ(rounds.at(1)[0], (StoredRow{12, 1, {8, 7, 6, 5, 0, 0}, 5}));
    ASSERT_EQ(rounds.at(2).size(), 1u);

    const auto two = storedRoundsToImport(parseStoredDrawFile("12;1;1;2;3;4;0;0;1\r\n8;1;1;2;3;4;0;0;1\r\n"
                                                              "12;1;5;6;7;8;0;0;2\r\n"),
                                          12);
    EXPECT_EQ(two.at(1).size(), 2u) << "a line of another count does not end the group";
    EXPECT_TRUE(storedRoundsToImport(file, 10).empty());
}

}  // namespace
}  // namespace qv::draws
