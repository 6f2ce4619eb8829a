#pragma once
#include "platform/print/PrintOutcome.h"

#include <QString>
#include <QStringList>
#include <vector>

namespace qv::printing {

// A copy of the ranking window's title and grid rows (every cell, heading row left out), in
// the grid's order, taken when the print button is pressed.
struct RankingSheet {
    QString title;  // one line, or two joined by CR LF
    std::vector<QStringList> rows;
};

// Writes "palmares.csv" in the program folder, then prints the ranking as it stands: ranks
// in italics, names cut to 15 characters, under the page frame with the ranking headings.
// When the file cannot be written nothing is printed and the failure is raised.
print::PrintOutcome imprpalmares(const RankingSheet& ranking);

}  // namespace qv::printing
