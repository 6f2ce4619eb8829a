#pragma once
// The rounds the round box lists, and the one it shows: the lowest that still misses a result.

#include <QStringList>
#include <cstdint>
#include <functional>

namespace qv::results {

struct RoundList {
    QStringList items;  // every round 1..highest, 3 digits
    QString shown;      // empty when every game up to the highest round has its result
};

RoundList roundList(std::int16_t highest, const std::function<int(std::int16_t)>& missingResults);

}  // namespace qv::results
