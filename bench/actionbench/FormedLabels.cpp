/*
 * Adds a tournament for each of the two formed styles at each size, with the entries as given. No
 * draw, scores or copy are made, so each case's toDraw stays 0.
 */
#include "FormedLabels.h"

namespace qv::bench {

namespace {

constexpr BenchStyle formedStyles[] = {
    {"formed-2", 0, "1 - Doublette", 1},
    {"formed-3", 0, "2 - Triplette", 1},
};

}  // namespace

std::vector<BenchCase> addFormedLabelCases(db::Database& db, const std::vector<int>& sizes)
{
    std::vector<BenchCase> cases;
    for (const BenchStyle& style : formedStyles)
        for (const int entries : sizes) {
            BenchCase c{&style, false, entries};
            c.concours = addBenchTournament(db, style, entries, benchRounds);
            cases.push_back(c);
        }
    return cases;
}

}  // namespace qv::bench
