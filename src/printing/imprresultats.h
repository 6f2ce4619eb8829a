#pragma once
#include "platform/print/PrintOutcome.h"

#include <QString>
#include <cstdint>
#include <vector>

namespace qv::printing {

// One game of the recorded-results list: its cells as shown, and its teams as stored.
struct RecordedResultRow {
    QString team1, team2, score1, score2;
    std::int32_t equipe1 = 0;
    std::int32_t equipe2 = 0;  // 0: a bye
};

// A copy of the recorded-results list, in its order, and the round it was filled for.
struct RecordedResultsSheet {
    std::int16_t tour = 0;
    std::vector<RecordedResultRow> rows;
};

inline constexpr std::int16_t resultsNumbersOnly = 0;
inline constexpr std::int16_t resultsWithPlayers = 2;

// Prints the recorded results of the round under the page frame: the teams' numbers and the
// scores, and with resultsWithPlayers each team's players of that round (entry number and
// name) beside its number. Any other mode prints nothing.
print::PrintOutcome imprresultats(std::int16_t mode, const RecordedResultsSheet& sheet);

}  // namespace qv::printing
