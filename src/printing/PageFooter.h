#pragma once
#include "platform/print/Printer.h"

namespace qv::printing {

// Where a footer line goes: 1100 twips above the foot of the sheet, raised when the
// printable area ends before the line would (printers whose margins exceed that much).
// In twips, with the footer's font already set.
double footerY(const print::Printer& printer);

// The footer's X at the right of the page, moved left as far as a long text needs to end
// inside the printable width.
double footerRightX(const print::Printer& printer, double wantedX, const QString& text);

}  // namespace qv::printing
