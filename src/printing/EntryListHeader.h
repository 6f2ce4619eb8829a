#pragma once
#include <QString>

namespace qv::printing {

// The first line of every page of the list of entries: "15/06/2026  4 parties doublettes mêlées ".
QString entryListHeaderLine(const QString& date, int nbparties, int nbparequipe, int tirage);

}  // namespace qv::printing
