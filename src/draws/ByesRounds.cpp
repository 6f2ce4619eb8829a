#include "ByesRounds.h"

#include "common/TournamentCodes.h"
#include "platform/vb/Numbers.h"
#include "platform/vb/Texts.h"

#include <cmath>
#include <numeric>

namespace qv::draws {

ByesCase byesCase(std::int16_t tirage, const QString& typeconcours)
{
    if (tirage == common::tirageequipes)
        return ByesCase::FormedTeams;
    return vb::Val(vb::Left(typeconcours, 1)) == 1 ? ByesCase::Doublettes : ByesCase::Triplettes;
}

std::optional<std::int16_t> tourExempt(ByesCase byesCase, int r)
{
    if (byesCase == ByesCase::FormedTeams)
        return 2;
    const int players = byesCase == ByesCase::Doublettes ? 4 : 6;  // in the two teams of a game
    if (r < 1 || r >= players)
        return std::nullopt;
    return static_cast<std::int16_t>(players / std::gcd(r, players));
}

QString roundsSentence(std::int16_t tourExempt)
{
    const QString gathered = QStringLiteral(", il y aura un tour complémentaire qui réunira les exempts");
    if (tourExempt == 2)
        return QStringLiteral("il faut un nombre paire de tours") + gathered;
    return QStringLiteral("il faut que le nombre de tours soit multiple de %1").arg(tourExempt) + gathered;
}

std::optional<std::int16_t> validRounds(const QString& typed, std::int16_t tourExempt)
{
    if (!vb::IsNumeric(typed))
        return std::nullopt;
    bool read = false;
    const double value = typed.trimmed().toDouble(&read);
    if (!read || value != std::floor(value) || value < 1 || !vb::FitsCInt(value))
        return std::nullopt;
    const std::int16_t rounds = vb::CInt(value);
    if (tourExempt > 0 && rounds % tourExempt != 0)
        return std::nullopt;
    return rounds;
}

QString roundsRefusal(std::int16_t tourExempt)
{
    const int multiple = tourExempt > 0 ? tourExempt : 1;
    return QStringLiteral("Le nombre saisi doit être > 0 et multiple de %1 (%1,%2,%3, etc..)")
        .arg(multiple)
        .arg(2 * multiple)
        .arg(3 * multiple);
}

}  // namespace qv::draws
