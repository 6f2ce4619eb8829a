/*
 * Draws the header and footer that every page of a report shares, around one printer. The
 * constructor sets the report's scale, font and top position. Each entetepage after the first one
 * closes the page in use with basdepage and starts a new page. finish adds the last footer and
 * ends the document. firstHeaderPrinted_ is the only state kept between calls, so the first
 * entetepage must come before any row is printed.
 */
#include "PageFrame.h"

#include "ReportPage.h"

namespace qv::printing {

using print::EndsLine;

PageFrame::PageFrame(print::Printer& printer, TournamentLines lines) : printer_(printer), lines_(std::move(lines))
{
    startReport(printer_);
}

void PageFrame::entetepage(const PageHeader& header)
{
    print::Printer& p = printer_;
    p.setFontBold(false);
    if (firstHeaderPrinted_) {
        basdepage();
        p.NewPage();
    }
    firstHeaderPrinted_ = true;

    p.setFontSize(12);
    p.setCurrentX(400);
    p.setCurrentY(300);
    p.Print(lines_.dateAndPlace(), EndsLine);
    p.setCurrentX(400);
    p.setCurrentY(p.CurrentY() + 20);
    p.setFontItalic(true);
    p.Print(lines_.organisation(), EndsLine);
    p.setFontItalic(false);

    p.setFontSize(28);
    p.setFontBold(true);
    p.setCurrentY(p.CurrentY() + 20);
    for (const TitleLine& title : header.titles) {
        p.setCurrentX(title.x);
        p.Print(title.text, EndsLine);
    }

    if (!header.subtitle.isEmpty()) {
        p.setFontSize(20);
        p.setCurrentX(5000);
        p.setCurrentY(p.CurrentY() + 100);
        p.Print(header.subtitle, EndsLine);
    }

    // header.gap sets the space above the rule. The headings callback prints below the rule with
    // the font the titles or the subtitle left set, unless it sets its own.
    p.setCurrentY(p.CurrentY() + header.gap);
    p.Line(400, p.CurrentY(), p.Width() - 500, p.CurrentY());
    if (header.headings)
        header.headings(p);
}

void PageFrame::basdepage()
{
    print::Printer& p = printer_;
    p.setFontBold(false);
    p.setFontSize(10);
    p.setCurrentY(footerY(p));
    // Example: with a printable width of 11000 the footer starts at 9000, moved left if its text
    // would end past 11000, and never left of 0.
    p.setCurrentX(footerRightX(p, p.ScaleWidth() - 2000, lines_.piedpage));
    p.Print(lines_.piedpage, EndsLine);
}

bool PageFrame::pageBreakDue() const { return pastPageBreak(printer_); }

bool PageFrame::fitsOnPage(double height) const { return printer_.CurrentY() + height <= printer_.ScaleHeight(); }

void PageFrame::finish()
{
    basdepage();
    printer_.EndDoc();
}

}  // namespace qv::printing
