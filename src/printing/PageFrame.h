#pragma once
// The page frame of the table of games, the recorded results and the ranking: the same
// header and footer on every page of a document, and one page-break rule.
//
//   auto printer = print::Printer::forReport(name);
//   PageFrame frame(printer, lines);       // twips, "Times New Roman", Y 0
//   frame.entetepage(header);              // first page: no footer, no new page before it
//   ... if (frame.pageBreakDue()) frame.entetepage(header);
//   frame.finish();                        // the last footer, then the end of the document

#include "TournamentLines.h"
#include "platform/print/Printer.h"

#include <QString>
#include <functional>
#include <vector>

namespace qv::printing {

struct TitleLine {
    QString text;
    int x = 0;
};

struct PageHeader {
    std::vector<TitleLine> titles;                  // one or two
    QString subtitle;                               // none when empty
    int gap = 100;                                  // twips between the titles and the rule
    std::function<void(print::Printer&)> headings;  // the report's column headings, if any
};

class PageFrame {
public:
    PageFrame(print::Printer& printer, TournamentLines lines);

    // The header of a new page; every header but the document's first one closes the page
    // in use with its footer first.
    void entetepage(const PageHeader& header);
    // The footer of the page in use, always at the same place.
    void basdepage();

    // The page-break rule (see ReportPage.h).
    bool pageBreakDue() const;
    // Whether a block of that height, printed from the current Y, ends inside the page.
    bool fitsOnPage(double height) const;

    // The last page's footer and the end of the document.
    void finish();

private:
    print::Printer& printer_;
    TournamentLines lines_;
    bool firstHeaderPrinted_ = false;
};

}  // namespace qv::printing
