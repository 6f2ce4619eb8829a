#pragma once
// A row of the stored draws `melee2` and `melee3` ("Mon tirage").

#include <array>

namespace qv::draws {

// Its columns in their stored order.
struct StoredRow {
    int njoueurs = 0;
    int notour = 0;
    std::array<int, 6> J{};  // J1 to J6: draw codes; a row whose J1 is 0 lists byes from J2 on
    int t = 0;               // the pitch
    bool operator==(const StoredRow&) const = default;
};

}  // namespace qv::draws
