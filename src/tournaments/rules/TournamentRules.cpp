/*
 * Checks the tournament window's typed boxes in a fixed order and returns the first refusal.
 * Helpers read the pitch count, build the games-and-format column of the list and replace
 * apostrophes before a text is stored. firstSaveRefusal reuses pitchesOf, so both accept the same
 * pitch text. The discipline lookup comes in as a callback, so nothing here reads the database.
 */
#include "tournaments/rules/TournamentRules.h"

#include "platform/vb/Vb.h"

namespace qv::tournaments {

SaveRefusal firstSaveRefusal(const TournamentBoxes& boxes, QDate today,
                             const std::function<bool(const QString& code)>& disciplineExists)
{
    const auto date = vb::ReadDate(boxes.date);
    if (!date)
        return SaveRefusal::UnreadableDate;
    // Whether the games fit an int is tested before the minimum, so a huge negative count gives
    // GamesOutOfRange and not NoGames. The date's age is only judged once the games pass.
    const double games = vb::Val(boxes.games);
    if (!vb::FitsCInt(games))
        return SaveRefusal::GamesOutOfRange;
    if (games < 1.0)
        return SaveRefusal::NoGames;
    if (*date < today)
        return SaveRefusal::DateBeforeToday;
    const QString code = disciplineCode(boxes.discipline);
    if (code.isEmpty())
        return SaveRefusal::NoDisciplineCode;
    // The lookup runs only for a non-empty code.
    if (!disciplineExists(code))
        return SaveRefusal::UnknownDiscipline;
    // Only whether the pitch text yields a value counts here; the count itself is not kept.
    if (!pitchesOf(boxes.pitches))
        return SaveRefusal::PitchesOutOfRange;
    return SaveRefusal::None;
}

std::optional<std::int16_t> pitchesOf(const QString& typed)
{
    const double pitches = vb::Val(typed);
    if (!vb::FitsCInt(pitches) || vb::CInt(pitches) < 0)
        return std::nullopt;
    return vb::CInt(pitches);
}

QString gamesAndFormat(int games, int tirage)
{
    // Any tirage other than 0, 1 or 2 gives an empty column; games 4 with tirage 1 gives "4x
    // Mêlée".
    switch (tirage) {
    case 0:
        return QString::number(games) + QStringLiteral("x Equipes");
    case 1:
        return QString::number(games) + QStringLiteral("x Mêlée");
    case 2:
        return QString::number(games) + QStringLiteral("x Super");
    default:
        return {};
    }
}

QString withGraveAccents(const QString& text)
{
    QString stored = text;
    // replace works in place, hence the copy of the const argument; "l'Isle" becomes "l`Isle".
    return stored.replace(QLatin1Char('\''), QChar(0x60));
}

}  // namespace qv::tournaments
