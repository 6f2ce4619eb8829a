#pragma once
// The ranking's order: up to four criteria, each off or ranking larger or smaller values
// first, compared as a tuple (never through a double, so that no key is too long or too
// negative to keep its order), then the rank texts: positions, "-" for a tie, "n.c." for
// an entry with no counted game (under the points rule an entry that lost every game has
// nothing in column 2, yet it played and is ranked).

#include "results/ranking/RankingTotals.h"

#include <array>
#include <cstdint>
#include <vector>

namespace qv::results {

// A selector's state, which is also the index of its visible picture.
enum class Criterion : std::int16_t {
    Off = 0,
    LargerFirst = 1,
    SmallerFirst = 2
};

Criterion nextCriterion(Criterion state);  // Off, LargerFirst, SmallerFirst, Off ...

// In the order they apply: games won, points scored, points conceded, difference.
struct RankingCriteria {
    Criterion won = Criterion::LargerFirst;
    Criterion pp = Criterion::LargerFirst;
    Criterion pc = Criterion::SmallerFirst;
    Criterion dif = Criterion::Off;
};

inline const QString tieRank = QStringLiteral("-");
inline const QString unrankedRank = QStringLiteral("n.c.");

// `cleclassement`: larger keys rank first. The first field tells an entry with a counted game
// from one without; then one field per active criterion.
using RankingKey = std::array<std::int64_t, 5>;
RankingKey cleclassement(const RankingEntry& entry, const RankingCriteria& criteria);

// Orders the entries by their keys, larger first, equal keys in ascending text order, and
// writes their rank texts.
void rankEntries(std::vector<RankingEntry>& entries, const RankingCriteria& criteria);

}  // namespace qv::results
