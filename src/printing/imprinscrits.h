#pragma once
#include "platform/print/PrintOutcome.h"

#include <QList>
#include <QStringList>

namespace qv::printing {

// Prints the list of entries from a copy of the cells of the list-of-entries grid, in the
// grid's order: row 0 the column headings, every further row one entry; at most five
// columns are printed. Returns where the printout went.
print::PrintOutcome imprinscrits(const QList<QStringList>& rows);

}  // namespace qv::printing
