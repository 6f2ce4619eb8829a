/*
 * Builds the French texts shown when a stored draw lacks a round and when its import file is
 * searched for, imported or refused. These texts share one description of the tournament, and the
 * answers given after the search share one frame around a reason. A refused file's reason comes
 * from the refusal's fault kind, or from its unreadable-line kind when there is no fault.
 */
#include "StoredDrawMessages.h"

#include <QDir>
#include <QStringList>
#include <cstdint>
#include <limits>

namespace qv::draws {

namespace {

QString forTheTournament(int nbj, int nbparties, int nbparequipe)
{
    // With nbj 24, nbparties 4 and nbparequipe 3 this reads "24 joueurs et 4 parties  de 3 joueurs
    // par équipe".
    return QStringLiteral("%1 joueurs et %2 parties  de %3 joueurs par équipe")
        .arg(nbj)
        .arg(nbparties)
        .arg(nbparequipe);
}

// The answer after the search for an update: why the round is still missing, then the abandon.
QString noStoredDrawUpdate(int nbj, int nbparties, int nbparequipe, const QString& why)
{
    return QStringLiteral("Il n'existe pas de mise à jour pour  ") + forTheTournament(nbj, nbparties, nbparequipe)
           + QStringLiteral("\r\n") + why + QStringLiteral("\r\n OK pour abandonner");
}

// "tour 2", "tours 2 et 3", "tours 1 à 4, 6 et 9": ascending rounds, three or more in a row as a run.
QString roundsText(const std::vector<int>& rounds)
{
    QStringList runs;
    // first and last start each run on the same round; the loop step moves first to one past the
    // run just taken.
    for (std::size_t first = 0, last = 0; first < rounds.size(); first = ++last) {
        // Extends last while the next round is one more than it, so for 1, 2, 3, 4 the run ends
        // with last on 4.
        while (last + 1 < rounds.size() && rounds[last + 1] == rounds[last] + 1)
            ++last;
        // Only runs of three or more get "à"; a run of two, such as 2 and 3, is listed as two
        // separate numbers.
        if (last > first + 1)
            runs << QStringLiteral("%1 à %2").arg(rounds[first]).arg(rounds[last]);
        else
            for (std::size_t i = first; i <= last; ++i)
                runs << QString::number(rounds[i]);
    }
    const QString tours = rounds.size() == 1 ? QStringLiteral("tour ") : QStringLiteral("tours ");
    constexpr qsizetype shown = 6;  // a file of scattered rounds must not fill the screen
    // Past six items the list is cut after the sixth and ends with an ellipsis, with no "et".
    if (runs.size() > shown)
        return tours + runs.mid(0, shown).join(QStringLiteral(", ")) + QStringLiteral(", …");
    // Needs at least one round, and its one caller in this file passes only a non-empty list.
    // Rounds 2 and 3 give "2 et 3"; a single round stands alone.
    const QString last = runs.takeLast();
    return tours + (runs.isEmpty() ? last : runs.join(QStringLiteral(", ")) + QStringLiteral(" et ") + last);
}

QString unreadableLine(const StoredFileRefusal& refusal)
{
    // NotARow breaks to the generic text below, which also serves any value the switch does not
    // name.
    switch (refusal.unreadable) {
    case UnreadableLine::NotARow:
        break;
    case UnreadableLine::Empty:
        return QStringLiteral("sa ligne %1 est vide, et chaque ligne doit être une ligne de tirage (au moins neuf "
                              "nombres séparés par \";\").")
            .arg(refusal.line);
    case UnreadableLine::NumberOutOfRange: {
        // A number longer than 20 characters shows its first 20 and then an ellipsis.
        constexpr int longest = 20;  // a long run of digits is cut
        QString number = QString::fromStdString(refusal.number);
        if (number.size() > longest)
            number = number.left(longest) + QStringLiteral("…");
        // The range shown is that of a 16-bit signed integer, -32768 to 32767.
        return QStringLiteral("sa ligne %1 donne le nombre %2, hors des nombres qu'un tirage enregistré peut "
                              "contenir (de %3 à %4).")
            .arg(refusal.line)
            .arg(number)
            .arg(std::numeric_limits<std::int16_t>::min())
            .arg(std::numeric_limits<std::int16_t>::max());
    }
    }
    return QStringLiteral("sa ligne %1 n'est pas une ligne de tirage (au moins neuf nombres séparés par \";\").")
        .arg(refusal.line);
}

}  // namespace

QString storedDrawQuestion(int nbj, int nbparties, int nbparequipe)
{
    return QStringLiteral("Il n'existe pas de tirage pour  ") + forTheTournament(nbj, nbparties, nbparequipe)
           + QStringLiteral("\r\n   OUI pour abandonner, NON pour rechercher une mise à jour");
}

QString noStoredDrawFile(int nbj, int nbparties, int nbparequipe, const QString& fileName, const QString& folder)
{
    return noStoredDrawUpdate(nbj, nbparties, nbparequipe,
                              QStringLiteral("Le fichier %1 n'est pas dans le dossier du programme :\r\n%2")
                                  .arg(fileName, QDir::toNativeSeparators(folder)));
}

QString storedDrawStillMissing(int nbj, int nbparties, int nbparequipe, const QString& fileName,
                               const std::vector<int>& imported, int tour)
{
    // An empty imported means the file had no line for nbj; otherwise its rounds are listed
    // through roundsText.
    const QString kept = imported.empty()
                             ? QStringLiteral("Le fichier %1 n'a aucune ligne pour %2 joueurs : rien n'a été importé.")
                                   .arg(fileName)
                                   .arg(nbj)
                             : QStringLiteral("Le fichier %1 a été importé : ses lignes pour %2 joueurs (%3) restent "
                                              "dans les tirages enregistrés.")
                                   .arg(fileName)
                                   .arg(nbj)
                                   .arg(roundsText(imported));
    // Both cases end on the round the draw still lacks.
    return noStoredDrawUpdate(
        nbj, nbparties, nbparequipe,
        kept + QStringLiteral("\r\nLe tirage ne peut pas s'en servir : il lui manque le tour %1.").arg(tour));
}

QString badStoredDrawFile(const QString& fileName, const StoredFileRefusal& refusal, int nbj)
{
    using Kind = StoredRoundFault::Kind;
    QString why;
    // Kind::None means the file failed while being read rather than on a round, so the line's own
    // fault is told.
    switch (refusal.fault) {
    case Kind::None:
        why = unreadableLine(refusal);
        break;
    case Kind::RoundBelowOne:
        why = QStringLiteral("sa ligne %1 donne le tour %2 : aucun tirage ne pourrait s'en servir, les tours sont "
                             "numérotés à partir de 1.")
                  .arg(refusal.line)
                  .arg(refusal.tour);
        break;
    case Kind::CodeOutOfRange:
        why = QStringLiteral("sa ligne %1 (tour %2) donne le numéro de joueur %3, qui n'est pas entre 1 et %4.")
                  .arg(refusal.line)
                  .arg(refusal.tour)
                  .arg(refusal.code)
                  .arg(nbj);
        break;
    case Kind::CodeTwice:
        // arg fills the lowest marker first, so %1 gets the line, %2 the round and %3 the code,
        // wherever they stand in the text.
        why = QStringLiteral("sa ligne %1 place le joueur %3 une seconde fois dans le tour %2.")
                  .arg(refusal.line)
                  .arg(refusal.tour)
                  .arg(refusal.code);
        break;
    case Kind::CodeMissing:
        why = QStringLiteral("le tour %2, à partir de sa ligne %1, ne place pas le joueur %3.")
                  .arg(refusal.line)
                  .arg(refusal.tour)
                  .arg(refusal.code);
        break;
    }
    // The rule that each player appears once per round is added only for the per-player faults.
    if (refusal.fault != Kind::None && refusal.fault != Kind::RoundBelowOne)
        why += QStringLiteral("\r\nAucun tirage pour %1 joueurs ne pourrait s'en servir : chaque joueur de 1 à %1 "
                              "doit figurer une fois et une seule dans chaque tour.")
                   .arg(nbj);
    return QStringLiteral("Le fichier %1 n'a pas été importé :\r\n").arg(fileName) + why
           + QStringLiteral("\r\nLes tirages enregistrés n'ont pas changé.");
}

}  // namespace qv::draws
