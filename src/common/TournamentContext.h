#pragma once
// The current tournament: what the windows, the draw and the printouts know of the tournament
// they work on. One set for the whole program.

#include "TournamentCodes.h"

#include <QDate>
#include <QString>
#include <cstdint>
#include <limits>

namespace qv::common {

// The result-entry window in use; the window registry of the interface resolves it.
enum class ResultWindow {
    EResultats_treize,
    EResultats_vespor
};

QString windowName(ResultWindow window);  // "EResultats_treize" or "EResultats_vespor"

struct TournamentContext {
    std::int32_t numconcours = 0;  // 0: no tournament chosen yet
    QDate dateconcours;            // shown through displayDate()
    QString lieu;
    QString organisateur;
    QString typeconcours;  // the discipline without blanks around: code, " - ", label
    std::int16_t nbparties = 0;
    std::int16_t nbterrains = 0;  // 0: pitches not numbered
    std::int16_t avancement = aucuntirage;
    std::int16_t tirage = tirageequipes;
    std::int16_t nbparequipe = 0;  // entries per team in a round
    ResultWindow fresultats = ResultWindow::EResultats_treize;
    std::int16_t gererompus = rompustours;  // kept in memory only

    bool operator==(const TournamentContext&) const = default;
};

// The most games or pitches a tournament can have: both counts are 16-bit.
inline constexpr int highestCount = std::numeric_limits<std::int16_t>::max();

TournamentContext& currentTournament();
void resetCurrentTournament();  // the start values: no tournament

}  // namespace qv::common
