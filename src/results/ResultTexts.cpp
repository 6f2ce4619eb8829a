/*
 * Builds the texts the result windows and lists show, from fixed words or numbered messages; the
 * word Joueur replaces Equipe when the discipline code starts with '3'.
 */
#include "ResultTexts.h"

#include "common/Messages.h"

namespace qv::results {

using common::mes;

namespace {

bool playersPlay(const QString& typeconcours) { return typeconcours.startsWith(u'3'); }

}  // namespace

QString countLine(int count)
{
    // Message 4 for a count above one, message 108 for 0 or 1.
    return QStringLiteral(" ") + mes(109) + QStringLiteral(" ") + QString::number(count) + QStringLiteral(" ")
           + (count > 1 ? mes(4) : mes(108));
}

QString teamsHeader(const QString& typeconcours)
{
    return playersPlay(typeconcours) ? QStringLiteral("Joueur 1     -    Joueur 2")
                                     : QStringLiteral("Equipe 1     -    Equipe 2");
}

QString teamHeading(const QString& typeconcours, int team)
{
    return (playersPlay(typeconcours) ? QStringLiteral("Joueur ") : QStringLiteral("Equipe ")) + QString::number(team)
           + QString(7, u' ');
}

QString scoreText(std::int16_t score)
{
    // -1 gives message 43 and -3 gives message 45; any other value, negative ones included, prints
    // as its number.
    if (score >= -3 && score <= -1)
        return mes(42 - score);
    return QString::number(score);
}

}  // namespace qv::results
