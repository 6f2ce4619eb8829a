#pragma once
// A look at the draw rows a tournament holds, read straight from a test database.

#include "platform/db/Database.h"

#include <QString>
#include <cstdint>

namespace qv::test {

struct DrawRowCounts {
    int evolution = 0;
    int scores = 0;
    int tabexempts = 0;
    int codesGiven = 0;  // entries with a draw code other than 0
    std::int16_t avancement = 0;
    bool operator==(const DrawRowCounts&) const = default;
};
DrawRowCounts drawRowCounts(db::Database& db, std::int32_t concours);

// Every row of the tournament's draw tables and codes, as text: to compare before and after.
QString drawDump(db::Database& db, std::int32_t concours);

}  // namespace qv::test
