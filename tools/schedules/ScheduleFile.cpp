/*
 * Writes the schedules as tab-separated text. The header names c1 c2 c4 c5 for teams of two and c1
 * to c6 otherwise. Then each game gets one line: G, the round and the game numbered from 1, and
 * team1's P codes followed by team2's.
 */
#include "ScheduleFile.h"

namespace qv::schedules {

void writeScheduleHeader(std::ostream& out, int nbparequipe)
{
    out << (nbparequipe == 2 ? "G\tt\tpartie\tc1\tc2\tc4\tc5\n" : "G\tt\tpartie\tc1\tc2\tc3\tc4\tc5\tc6\n");
}

void writeSchedule(std::ostream& out, int games, int nbparequipe, const std::vector<draws::Rencontres>& rounds)
{
    for (std::size_t t = 0; t < rounds.size(); ++t)
        for (std::size_t g = 0; g < rounds[t].size(); ++g) {
            out << games << '\t' << t + 1 << '\t' << g + 1;
            for (const auto* team : {&rounds[t][g].team1, &rounds[t][g].team2})
                for (int k = 0; k < nbparequipe; ++k)
                    out << '\t' << (*team)[static_cast<std::size_t>(k)];
            out << '\n';
        }
}

}  // namespace qv::schedules
