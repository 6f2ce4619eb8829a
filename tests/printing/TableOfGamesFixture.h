/*
 * Builds text lines in the table-of-games layout, where the left column fills the first 30
 * characters and the right column follows. The tests feed these lines to tableLineKind,
 * tableColumns, readTableLines and imprtableau.
 */
#pragma once
// Lines in the layout of the table-of-games list.

#include "common/helpers/ZeroPadding.h"

#include <QString>

namespace qv::printing::tablefixture {

inline QString blanks(int count) { return QString(count, QLatin1Char(' ')); }

// Pads to width, or cuts longer text to exactly width, so the right column always starts at the
// 31st character.
inline QString padded(const QString& text, int width) { return text.leftJustified(width, QLatin1Char(' '), true); }

inline QString roundTitle(int round) { return blanks(20) + QStringLiteral("TOUR N°") + QString::number(round); }

inline QString separator() { return QString(51, QLatin1Char('_')); }

inline QString byesHeading() { return QStringLiteral("Exempt(s)") + blanks(30); }

inline QString byeLine(int entry, const QString& name)
{
    const QString named = name.isEmpty() ? QString() : QStringLiteral("- ") + name;
    // A named bye reads " 005- DUPONT" and an unnamed one " 006", each followed by 30 blanks; the
    // leading space lets a long name run past character 30.
    return QStringLiteral(" ") + common::cadrezero(entry, 3) + named + blanks(30);
}

inline QString pitchLine(int pitch) { return QStringLiteral(">Terrain N° ") + QString::number(pitch) + blanks(20); }

inline QString teamsHeader(int team1, int team2)
{
    // The left side is padded to 30 so the second "Equipe" starts the right column.
    return padded(QStringLiteral("  Equipe ") + QString::number(team1), 30) + QStringLiteral("  Equipe ")
           + QString::number(team2);
}

inline QString playerLine(const QString& left, const QString& right) { return padded(left, 30) + right; }

// A player rank of a game between entries a and b, with made-up names.
inline QString players(int a, int b)
{
    // For example players(1, 7) is "001-JOUEUR 1" padded to 30, then "007-JOUEUR 7".
    return playerLine(common::cadrezero(a, 3) + QStringLiteral("-JOUEUR ") + QString::number(a),
                      common::cadrezero(b, 3) + QStringLiteral("-JOUEUR ") + QString::number(b));
}

// It starts with ">", so it reads as a pitch line.
inline QString endMarker() { return QStringLiteral(">>>>>>>>>><Fin du tableau><<<<<<<<<<"); }

}  // namespace qv::printing::tablefixture
