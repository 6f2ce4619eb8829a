#pragma once
// The rules of the tournament window that need no window and no database: the discipline
// code, the order of the save refusals and the list's format column.

#include <QDate>
#include <QString>
#include <functional>

namespace qv::tournaments {

// The code at the front of a discipline text ("1 - Doublette" gives "1"): the text before the
// first " - "; empty when there is none or it is empty.
QString disciplineCode(const QString& discipline);

// Code 3 admits formed teams only: a numeric code whose value is 3.
bool admitsFormedTeamsOnly(const QString& code);

// What the save refuses first, in the order the checks run.
enum class SaveRefusal { None, UnreadableDate, NoGames, DateBeforeToday, NoDisciplineCode, UnknownDiscipline };

struct TournamentBoxes {
    QString date;        // Text2
    QString games;       // parties
    QString discipline;  // Combo1
};

SaveRefusal firstSaveRefusal(const TournamentBoxes& boxes, QDate today,
                             const std::function<bool(const QString& code)>& disciplineExists);

// The fifth column of the list of tournaments: games and format word with no blank between
// ("4x Mêlée"); empty for a format without a word.
QString gamesAndFormat(int games, int tirage);

// Every "'" of a place, organiser, name or club becomes a grave accent before it is stored.
QString withGraveAccents(const QString& text);

}  // namespace qv::tournaments
