#pragma once
// The rules of the tournament window that need no window and no database: the discipline
// code, the order of the save refusals and the list's format column.

#include "common/helpers/Discipline.h"

#include <QDate>
#include <QString>
#include <cstdint>
#include <functional>
#include <optional>

namespace qv::tournaments {

using common::admitsFormedTeamsOnly;
using common::disciplineCode;

// What the save refuses first, in the order the checks run.
enum class SaveRefusal {
    None,
    UnreadableDate,
    NoGames,
    GamesOutOfRange,  // a number beyond what a count of games holds
    DateBeforeToday,
    NoDisciplineCode,
    UnknownDiscipline,
    PitchesOutOfRange  // below 0, or beyond what a count of pitches holds
};

struct TournamentBoxes {
    QString date;        // Text2
    QString games;       // parties
    QString discipline;  // Combo1
    QString pitches;     // terrains
};

SaveRefusal firstSaveRefusal(const TournamentBoxes& boxes, QDate today,
                             const std::function<bool(const QString& code)>& disciplineExists);

// The pitches typed in `terrains`: 0 (not numbered) for no number; nothing for a number no
// count of pitches can be (below 0, or beyond 16 bits).
std::optional<std::int16_t> pitchesOf(const QString& typed);

// The fifth column of the list of tournaments: games and format word with no blank between
// ("4x Mêlée"); empty for a format without a word.
QString gamesAndFormat(int games, int tirage);

// Every "'" of a place, organiser, name or club becomes a grave accent before it is stored.
QString withGraveAccents(const QString& text);

}  // namespace qv::tournaments
