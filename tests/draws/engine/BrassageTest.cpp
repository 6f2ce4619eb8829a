/*
 * Tests brassage, which deals each entry a code from 1 to the entry count and returns the codes in
 * input order. The tests check it with seeded or scripted random sources. Shooters lowest by entry
 * number take the lowest codes, pointers the next ones, and further shooters take codes from the
 * top down. With all shooters or none, every code is dealt at random. The tests also check that
 * equal seeds repeat a draw and that SeededRandomSource stays in [0, 1).
 */
#include "draws/engine/Brassage.h"
#include "ScriptedRandom.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

namespace qv::draws {
namespace {

// Numbers the entries 1 to nbj; an entry is a shooter when its number is in `shooters`.
std::vector<DrawEntry> entriesWithShooters(int nbj, const std::set<int>& shooters)
{
    std::vector<DrawEntry> entries;
    for (int i = 1; i <= nbj; ++i)
        entries.push_back({i, shooters.contains(i)});
    return entries;
}

// Pairs codes with entries by index, which relies on brassage returning codes in input order.
std::map<int, int> codeByEntry(const std::vector<DrawEntry>& entries, const std::vector<int>& codes)
{
    std::map<int, int> byEntry;
    for (std::size_t i = 0; i < entries.size(); ++i)
        byEntry[entries[i].numengag] = codes[i];
    return byEntry;
}

// at() throws for a number with no entry, so a mistyped number fails the test rather than adding a
// code.
std::set<int> codesOf(const std::map<int, int>& byEntry, const std::set<int>& numbers)
{
    std::set<int> codes;
    for (const int number : numbers)
        codes.insert(byEntry.at(number));
    return codes;
}

// True when the sorted codes are exactly 1, 2, ..., n; for {2, 3, 1} it is true, for {1, 1, 3}
// false.
bool isPermutation(std::vector<int> codes)
{
    std::sort(codes.begin(), codes.end());
    for (std::size_t i = 0; i < codes.size(); ++i)
        if (codes[i] != static_cast<int>(i) + 1)
            return false;
    return true;
}

// Ten doublettes (two games), shooters 1, 2, 4, 5, 7 and 9: k = 4.
TEST(Brassage, LeadingShootersThenPointersThenFurtherShootersFromTheTop)
{
    const auto entries = entriesWithShooters(10, {1, 2, 4, 5, 7, 9});
    for (std::uint64_t seed = 1; seed <= 20; ++seed) {
        SeededRandomSource random(seed);
        const auto byEntry = codeByEntry(entries, brassage(entries, 2, random));
        // Shooters 1, 2, 4 and 5 share codes 1 to 4 in some order that the seed decides.
        EXPECT_EQ(codesOf(byEntry, {1, 2, 4, 5}), (std::set<int>{1, 2, 3, 4})) << "seed " << seed;
        // Shooters beyond those four get codes from the top: 7 gets 10, then 9 gets 9.
        EXPECT_EQ(byEntry.at(7), 10);
        EXPECT_EQ(byEntry.at(9), 9);
        EXPECT_EQ(codesOf(byEntry, {3, 6, 8, 10}), (std::set<int>{5, 6, 7, 8})) << "seed " << seed;
    }
}

TEST(Brassage, EveryEntryAShooterOrNoneDealsAllCodesAtRandom)
{
    for (const bool allShooters : {true, false}) {
        std::vector<DrawEntry> entries;
        for (int i = 1; i <= 9; ++i)
            entries.push_back({i, allShooters});
        std::set<std::vector<int>> seen;
        std::set<int> codesOfEntry1;
        for (std::uint64_t seed = 1; seed <= 200; ++seed) {
            SeededRandomSource random(seed);
            const auto codes = brassage(entries, 2, random);
            EXPECT_TRUE(isPermutation(codes));
            seen.insert(codes);
            codesOfEntry1.insert(codes[0]);
        }
        // More than 150 distinct results out of 200 seeds shows the codes are dealt at random, not
        // in a fixed pattern.
        EXPECT_GT(seen.size(), 150u) << (allShooters ? "all shooters" : "no shooter");
        EXPECT_EQ(codesOfEntry1.size(), 9u) << "entry 1 can get any code";
    }
}

// Scripted numbers pin the pools down: the shooters' pool fills a drawn place from its end,
// the pointers' pool from its front.
TEST(Brassage, PoolsFillTheDrawnPlaceAsDealt)
{
    // Shooters 1 to 4 (k = 4, two games), pointers 5 to 8.
    const auto entries = entriesWithShooters(8, {1, 2, 3, 4});
    struct Case {
        double u;
        std::vector<int> codes;
    };
    const Case cases[] = {
        {0.0, {1, 4, 3, 2, 5, 6, 7, 8}},
        {0.999, {4, 3, 2, 1, 8, 5, 6, 7}},
    };
    for (const Case& c : cases) {
        testing::ScriptedRandom random({c.u});
        EXPECT_EQ(brassage(entries, 2, random), c.codes) << "u = " << c.u;
        // drawn() counts the numbers taken: eight, one per entry, though the script lists a single
        // value.
        EXPECT_EQ(random.drawn(), 8u) << "one number per entry dealt at random";
    }
}

TEST(Brassage, EntryNumbersDecideTheOrderWhateverTheInputOrder)
{
    // Three shooters for two teams: the third by entry number gets the top code.
    const std::vector<DrawEntry> entries = {{30, true}, {10, true}, {40, false}, {20, true}, {50, false}};
    testing::ScriptedRandom random({0.0});
    const auto codes = brassage(entries, 1, random);
    // Shooters 10 and 20 get codes 1 and 2, pointers 40 and 50 get 3 and 4, and shooter 30 gets
    // the top code 5; each is returned at its input position.
    EXPECT_EQ(codes, (std::vector<int>{5, 1, 3, 2, 4}));
}

TEST(Brassage, OneGeneratorGivesDifferentDrawsFromTwoFreshSources)
{
    std::vector<DrawEntry> entries;
    for (int i = 1; i <= 64; ++i)
        entries.push_back({i, false});
    SeededRandomSource first;
    SeededRandomSource second;
    // Two sources built without a seed must not produce the same draw, while equal seeds must.
    EXPECT_NE(brassage(entries, 16, first), brassage(entries, 16, second));
    SeededRandomSource a(42);
    SeededRandomSource b(42);
    EXPECT_EQ(brassage(entries, 16, a), brassage(entries, 16, b));
}

TEST(SeededRandomSource, StaysBelowOne)
{
    SeededRandomSource random(7);
    for (int i = 0; i < 10000; ++i) {
        const double u = random.next();
        ASSERT_GE(u, 0.0);
        ASSERT_LT(u, 1.0);
    }
}

}  // namespace
}  // namespace qv::draws
