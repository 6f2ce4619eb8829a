/*
 * Gives the reports their common start, their page-break test and their footer position, each
 * computed from the printer's current measures.
 */
#include "ReportPage.h"

#include <algorithm>

namespace qv::printing {

void startReport(print::Printer& printer)
{
    printer.setScaleMode(print::ScaleUnit::Twips);
    printer.setFontName(QStringLiteral("Times New Roman"));
    printer.setCurrentY(0);
}

// Example: on a sheet 16000 twips high, the break comes once CurrentY passes 13000.
bool pastPageBreak(const print::Printer& printer) { return printer.CurrentY() > printer.Height() - 3000; }

double footerY(const print::Printer& printer)
{
    // Example: Height 16000 gives 14900, unless the printable height minus one text line is lower.
    return std::min<double>(printer.Height() - 1100, printer.ScaleHeight() - printer.TextHeight());
}

double footerRightX(const print::Printer& printer, double wantedX, const QString& text)
{
    return std::max(0.0, std::min(wantedX, printer.ScaleWidth() - printer.TextWidth(text)));
}

}  // namespace qv::printing
