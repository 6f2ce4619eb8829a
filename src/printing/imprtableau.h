#pragma once
#include "platform/print/PrintOutcome.h"

#include <QStringList>

namespace qv::printing {

// Prints the table of games from a copy of the lines of the table-of-games list, in their
// order: a page (or more) per round under "TABLEAU DES PARTIES" and the round's title.
// Returns where the printout went.
print::PrintOutcome imprtableau(const QStringList& lines);

}  // namespace qv::printing
