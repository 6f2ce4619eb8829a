/*
 * Works out where a footer line goes from the sheet height, the printable area and the measured
 * text, keeping its X between 0 and the text's overflow point.
 */
#include "PageFooter.h"

#include <algorithm>

namespace qv::printing {

double footerY(const print::Printer& printer)
{
    return std::min<double>(printer.Height() - 1100, printer.ScaleHeight() - printer.TextHeight());
}

double footerRightX(const print::Printer& printer, double wantedX, const QString& text)
{
    return std::max(0.0, std::min(wantedX, printer.ScaleWidth() - printer.TextWidth(text)));
}

}  // namespace qv::printing
