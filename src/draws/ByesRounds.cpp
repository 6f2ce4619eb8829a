/*
 * Works out the byes case from the draw style and the discipline, then the number that the round
 * count must be a multiple of. It checks a typed round count against that multiple and builds the
 * French sentence and refusal texts. The value tourExempt returns is the input of roundsSentence,
 * validRounds and roundsRefusal.
 */
#include "ByesRounds.h"

#include "common/TournamentCodes.h"
#include "common/TournamentContext.h"
#include "platform/vb/Numbers.h"
#include "platform/vb/Texts.h"

#include <cmath>
#include <numeric>

namespace qv::draws {

ByesCase byesCase(std::int16_t tirage, const QString& typeconcours)
{
    if (tirage == common::tirageequipes)
        return ByesCase::FormedTeams;
    // Only the first character of the discipline is read: "1 - Doublette" gives doublettes, and
    // any other leading value, or none, gives triplettes.
    return vb::Val(vb::Left(typeconcours, 1)) == 1 ? ByesCase::Doublettes : ByesCase::Triplettes;
}

std::optional<std::int16_t> tourExempt(ByesCase byesCase, int r)
{
    if (byesCase == ByesCase::FormedTeams)
        return 2;
    const int players = byesCase == ByesCase::Doublettes ? 4 : 6;  // in the two teams of a game
    if (r < 1 || r >= players)
        return std::nullopt;
    // Worked values: for doublettes, r = 1 or 3 gives 4 and r = 2 gives 2. For triplettes, r = 1
    // or 5 gives 6, r = 2 or 4 gives 3, and r = 3 gives 2.
    return static_cast<std::int16_t>(players / std::gcd(r, players));
}

QString roundsSentence(std::int16_t tourExempt)
{
    const QString gathered = QStringLiteral(", il y aura un tour complémentaire qui réunira les exempts");
    if (tourExempt == 2)
        return QStringLiteral("il faut un nombre paire de tours") + gathered;
    return QStringLiteral("il faut que le nombre de tours soit multiple de %1").arg(tourExempt) + gathered;
}

namespace {

// The typed text as a whole number (any size), or nothing. It reads as every box reads a
// number, by its leading number: "1e3" is 1 here as in the draw window's tournament box.
std::optional<double> wholeNumber(const QString& typed)
{
    if (!vb::IsNumeric(typed))
        return std::nullopt;
    const double value = vb::Val(typed);
    // A fractional value such as "2.5" is refused here rather than truncated.
    if (value != std::floor(value))
        return std::nullopt;
    return value;
}

}  // namespace

std::optional<std::int16_t> validRounds(const QString& typed, std::int16_t tourExempt)
{
    const auto value = wholeNumber(typed);
    // The range test runs on the double before narrowing, so 40000 is refused instead of wrapping
    // into 16 bits.
    if (!value || *value < 1 || *value > common::highestCount)
        return std::nullopt;
    const auto rounds = static_cast<std::int16_t>(*value);
    // A tourExempt of 0 or less skips the multiple test. With a tourExempt of 4, "12" passes and
    // "6" is refused.
    if (tourExempt > 0 && rounds % tourExempt != 0)
        return std::nullopt;
    return rounds;
}

QString roundsRefusal(const QString& typed, std::int16_t tourExempt)
{
    // With no multiple, the text says multiple of 1, "(1,2,3, etc..)"; with 3 it reads "(3,6,9,
    // etc..)".
    const int multiple = tourExempt > 0 ? tourExempt : 1;
    const QString multiples =
        QStringLiteral("multiple de %1 (%1,%2,%3, etc..)").arg(multiple).arg(2 * multiple).arg(3 * multiple);
    // Only a whole number above the 16-bit limit gets the range text, with the multiples added
    // when the multiple exceeds 1. Every other refusal, including text that is not a number, gets
    // the "> 0" text.
    if (const auto value = wholeNumber(typed); value && *value > common::highestCount)
        return QStringLiteral("Le nombre saisi doit être compris entre 1 et %1").arg(common::highestCount)
               + (multiple > 1 ? QStringLiteral(" et ") + multiples : QString());
    return QStringLiteral("Le nombre saisi doit être > 0 et ") + multiples;
}

}  // namespace qv::draws
