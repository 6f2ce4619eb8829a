#pragma once
// A round as "1 7 v 4 10 (-1), ...": each side's codes up to its first empty place, then the
// game's pitch.

#include "draws/engine/Rencontres.h"

#include <sstream>
#include <string>

namespace qv::draws::testing {

inline std::string describe(const Rencontres& rencontres)
{
    std::ostringstream text;
    const auto side = [&](const std::array<int, 3>& team) {
        for (std::size_t i = 0; i < team.size() && team[i] > 0; ++i)
            text << (i ? " " : "") << team[i];
    };
    for (std::size_t g = 0; g < rencontres.size(); ++g) {
        text << (g ? ", " : "");
        side(rencontres[g].team1);
        text << " v ";
        side(rencontres[g].team2);
        text << " (" << rencontres[g].terrain << ")";
    }
    return text.str();
}

}  // namespace qv::draws::testing
