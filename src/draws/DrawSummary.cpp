/*
 * Composes the draw window's two summary lines from a tournament's stored fields: one with rounds,
 * style, discipline and pitches, one with entries and designated shooters.
 */
#include "DrawSummary.h"

#include "common/TournamentCodes.h"
#include "platform/vb/Texts.h"

namespace qv::draws {

namespace {

// Each style word ends in a space so the discipline follows directly; an unknown tirage code gives
// no word.
QString styleWord(std::int16_t tirage, SummaryMoment moment)
{
    switch (tirage) {
    case common::tirageequipes:
        return moment == SummaryMoment::Activation ? QStringLiteral("Equ./TàT ") : QStringLiteral("Equipes ");
    case common::tiragemelee:
        return QStringLiteral("Mêlée ");
    case common::tiragesuper:
        return QStringLiteral("Super mêlée ");
    case common::tirageperso:
        return QStringLiteral("Tirage perso ");
    default:
        return {};
    }
}

}  // namespace

// With nbparties 5, a mêlée and 12 pitches this reads "5 x Mêlée ", then three label letters, then
// "   -  12 terrains".
QString typetText(std::int16_t nbparties, std::int16_t tirage, const QString& type, std::int16_t nbterrains,
                  SummaryMoment moment)
{
    // The first three letters of the label, behind its one-character code and " - ".
    return QString::number(nbparties) + QStringLiteral(" x ") + styleWord(tirage, moment) + vb::Mid(type, 5, 3)
           + QStringLiteral("   -  ") + QString::number(nbterrains) + QStringLiteral(" terrains");
}

// Formed teams count each entry as a team; otherwise the shooter count picks between the two
// wordings.
QString engagementText(std::int16_t tirage, int nbj, int nbt)
{
    if (tirage == common::tirageequipes)
        return QString::number(nbj) + QStringLiteral(" Equipes engagées");
    if (nbt > 0)
        return QString::number(nbj) + QStringLiteral(" joueurs dont ") + QString::number(nbt)
               + QStringLiteral(" désignés");
    return QString::number(nbj) + QStringLiteral(" inscrits, 0 désigné");
}

}  // namespace qv::draws
