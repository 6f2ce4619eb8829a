#pragma once
// What the printed reports share of a page: their start, their page-break limit and the
// place of their footers. Positions in twips.

#include "platform/print/Printer.h"

namespace qv::printing {

// On the printer of a new report: twips, "Times New Roman", the top of the page.
void startReport(print::Printer& printer);

// The page-break rule: the text has gone past 3000 twips above the foot of the sheet.
bool pastPageBreak(const print::Printer& printer);

// Where a footer line goes: 1100 twips above the foot of the sheet, raised when the
// printable area ends before the line would (printers whose margins exceed that much).
// With the footer's font already set.
double footerY(const print::Printer& printer);

// The footer's X at the right of the page, moved left as far as a long text needs to end
// inside the printable width.
double footerRightX(const print::Printer& printer, double wantedX, const QString& text);

}  // namespace qv::printing
