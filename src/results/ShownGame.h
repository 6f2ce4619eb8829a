#pragma once
#include <cstdint>

namespace qv::results {

// The game a result window shows, as stored: the scores typed next are that game's.
struct ShownGame {
    std::int16_t tour = 0;
    std::int32_t equipe1 = 0;
    std::int32_t equipe2 = 0;
    bool operator==(const ShownGame&) const = default;
};

}  // namespace qv::results
