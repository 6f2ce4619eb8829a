#pragma once
// The rules of the tournament window that need no window and no database: the discipline
// code, the order of the save refusals and the list's format column.

#include "common/Discipline.h"

#include <QDate>
#include <QString>
#include <cstdint>
#include <functional>

namespace qv::tournaments {

using common::admitsFormedTeamsOnly;
using common::disciplineCode;

// What the save refuses first, in the order the checks run.
enum class SaveRefusal {
    None,
    UnreadableDate,
    NoGames,
    DateBeforeToday,
    NoDisciplineCode,
    UnknownDiscipline
};

struct TournamentBoxes {
    QString date;        // Text2
    QString games;       // parties
    QString discipline;  // Combo1
};

SaveRefusal firstSaveRefusal(const TournamentBoxes& boxes, QDate today,
                             const std::function<bool(const QString& code)>& disciplineExists);

// The pitches typed in `terrains`: 0 (not numbered) for no number, as for a number too large.
std::int16_t pitchesOf(const QString& typed);

// The fifth column of the list of tournaments: games and format word with no blank between
// ("4x Mêlée"); empty for a format without a word.
QString gamesAndFormat(int games, int tirage);

// Every "'" of a place, organiser, name or club becomes a grave accent before it is stored.
QString withGraveAccents(const QString& text);

}  // namespace qv::tournaments
