/*
 * Checks readLabelEntries against the tournament-one entries that entriesfixture adds to a
 * temporary program folder's database. The cases cover which entry numbers a LabelRange keeps,
 * their order, and how the name, first name and shooter flag read back.
 */
#include "printing/LabelEntries.h"
#include "EntriesFixture.h"
#include "support/TempProgramFolder.h"

#include <gtest/gtest.h>

namespace qv::printing {
namespace {

// Keeps only the entry numbers, in returned order, so each case compares as a plain list.
std::vector<int> numbersOf(const std::vector<LabelEntry>& entries)
{
    std::vector<int> numbers;
    for (const LabelEntry& entry : entries)
        numbers.push_back(entry.numengag);
    return numbers;
}

TEST(LabelEntries, TheTournamentsEntriesWithAPlayerInEntryOrderWithinTheRange)
{
    test::TempProgramFolder folder;
    db::Database database = folder.openDatabase();
    entriesfixture::addTournamentOneEntries(database);

    // A zero bound leaves that side open: {0,0} keeps all, {3,0} keeps 3 and up, {0,2} keeps up to
    // 2. Inverted or negative-ended ranges keep none. 1005 comes after 3, so the order is numeric.
    const struct {
        LabelRange range;
        std::vector<int> numbers;
    } cases[] = {
        {{0, 0}, {1, 2, 3, 1005}},  // entry 7 has no player row
        {{2, 3}, {2, 3}},          {{3, 0}, {3, 1005}}, {{0, 2}, {1, 2}}, {{4, 4}, {}}, {{5, 2}, {}}, {{0, -1}, {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(numbersOf(readLabelEntries(database, 1, c.range)), c.numbers) << c.range.debut << "-" << c.range.fin;

    const std::vector<LabelEntry> all = readLabelEntries(database, 1, {});
    EXPECT_EQ(all[0].nom, QStringLiteral("DUPONT"));
    EXPECT_EQ(all[0].prenom, QString());  // a Null first name reads empty
    EXPECT_FALSE(all[0].tireur);
    EXPECT_TRUE(all[1].tireur);
    EXPECT_EQ(all[2].prenom, QStringLiteral("Paul"));
    // Tournament 2 reads only its own entry 4.
    EXPECT_EQ(numbersOf(readLabelEntries(database, 2, {})), std::vector<int>{4});
}

}  // namespace
}  // namespace qv::printing
