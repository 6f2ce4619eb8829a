/*
 * Builds the header line of the entry list from the date, the number of games, the team size and
 * the draw kind. Each part ends with a space.
 */
#include "EntryListHeader.h"

namespace qv::printing {

QString entryListHeaderLine(const QString& date, int nbparties, int nbparequipe, int tirage)
{
    QString line = date + QStringLiteral("  ") + QString::number(nbparties) + QStringLiteral(" parties ");
    // 1 adds no word, 2 gives "doublettes", and any other value gives "triplettes".
    if (nbparequipe == 2)
        line += QStringLiteral("doublettes ");
    else if (nbparequipe != 1)
        line += QStringLiteral("triplettes ");
    // Any draw value other than 1 or 2 falls to "round robin".
    if (tirage == 1)
        line += QStringLiteral("mêlées ");
    else if (tirage == 2)
        line += QStringLiteral("super-mêlées ");
    else
        line += QStringLiteral("round robin ");
    return line;
}

}  // namespace qv::printing
