/*
 * Prints the list of entries from a copy of the grid. Each entry row gets up to five columns, and
 * every page gets a repeated header with the headings from row 0 and a numbered footer.
 * EntryListPrintout holds the printer, the rows and the page count. print lays out the rows and
 * calls header on the first row and again whenever pastPageBreak is true. footer counts the page
 * it closes, so the number it prints is the number of that page.
 */
#include "imprinscrits.h"

#include "CurrentTournamentLines.h"
#include "EntryListHeader.h"
#include "ReportPage.h"
#include "common/Messages.h"
#include "common/TournamentContext.h"
#include "platform/print/Printer.h"
#include "platform/ui/Busy.h"
#include "platform/ui/PacedEvents.h"

#include <algorithm>
#include <array>

namespace qv::printing {

using print::EndsLine;
using print::Printer;
using print::StaysOnLine;

namespace {

// X of the five columns in twips. Example: column 2 runs from 4500 to 6300, so its text is fitted
// into 6300 - 60 - 4500 = 1740 twips.
constexpr std::array<int, 5> columnX{400, 800, 4500, 6300, 9800};
// A column's texts stop this far before the next column (the last one before the rules' end).
constexpr int columnGap = 60;

class EntryListPrintout {
public:
    EntryListPrintout(Printer& printer, const QList<QStringList>& rows)
        : p_(printer), rows_(rows),
          columns_(rows.isEmpty() ? 0 : std::min<int>(static_cast<int>(rows.first().size()), columnX.size()))
    {
        const common::TournamentContext& tournament = common::currentTournament();
        headerLine_ = entryListHeaderLine(common::displayDate(tournament.dateconcours), tournament.nbparties,
                                          tournament.nbparequipe, tournament.tirage);
        footer_ = piedpage();
    }

    void print()
    {
        startReport(p_);
        // Row 0 is printed by header. With no entry row, no header is printed, and the document
        // holds only its footer.
        for (qsizetype row = 1; row < rows_.size(); ++row) {
            events_.DoEvents();
            if (row == 1)
                header(true);
            if (pastPageBreak(p_))
                header(false);
            // Set for every row because header and footer leave their own size and bold set.
            p_.setFontSize(8);
            p_.setFontBold(false);
            p_.setFontItalic(false);
            // Each entry line has 150 twips above and below it.
            p_.setCurrentY(p_.CurrentY() + 150);
            printCells(rows_[row]);
            p_.setCurrentY(p_.CurrentY() + 150);
        }
        footer();
        p_.EndDoc();
    }

private:
    void header(bool firstPage)
    {
        p_.setFontBold(false);
        if (!firstPage) {
            footer();
            p_.NewPage();
        }
        p_.setFontSize(12);
        p_.setCurrentX(400);
        p_.setCurrentY(300);
        p_.Print(headerLine_, EndsLine);

        p_.setFontSize(24);
        p_.setFontBold(true);
        p_.setCurrentX(2800);
        p_.setCurrentY(p_.CurrentY() + 200);
        p_.Print(QStringLiteral("Liste des inscriptions"), EndsLine);

        p_.setCurrentY(p_.CurrentY() + 130);
        rule();
        p_.setFontSize(12);
        p_.setCurrentY(p_.CurrentY() + 120);
        printCells(rows_.first());
        // printCells leaves the position on the headings' line, so this empty Print ends it.
        p_.Print(QString(), EndsLine);
        p_.setCurrentY(p_.CurrentY() + 120);
        rule();
    }

    double ruleEnd() const { return p_.Width() - 500; }
    void rule() { p_.Line(400, p_.CurrentY(), ruleEnd(), p_.CurrentY()); }

    // Each cell cut at its column, so that no heading or text runs onto the next one.
    void printCells(const QStringList& cells)
    {
        for (int column = 0; column < columns_; ++column) {
            const double x = columnX[static_cast<std::size_t>(column)];
            const double end = column + 1 < static_cast<int>(columnX.size())
                                   ? columnX[static_cast<std::size_t>(column) + 1]
                                   : ruleEnd();
            p_.setCurrentX(x);
            // cells.value gives an empty text for a row shorter than the heading row.
            p_.Print(p_.Fitted(cells.value(column), end - columnGap - x), StaysOnLine);
        }
    }

    void footer()
    {
        // Counted before printing, so the first page's footer shows 1.
        ++page_;
        p_.setFontBold(false);
        p_.setFontSize(10);
        p_.setCurrentY(footerY(p_));
        p_.setCurrentX(400);
        p_.Print(footer_, StaysOnLine);
        const QString number = QStringLiteral("Page  ") + QString::number(page_);
        // Example: a printable width of 11000 puts the number at 8800, moved left if its text
        // would end past 11000.
        p_.setCurrentX(footerRightX(p_, p_.ScaleWidth() - 2200, number));
        p_.Print(number, EndsLine);
    }

    Printer& p_;
    ui::PacedEvents events_;
    const QList<QStringList>& rows_;
    int columns_;
    QString headerLine_;
    QString footer_;
    int page_ = 0;
};

}  // namespace

print::PrintOutcome imprinscrits(const QList<QStringList>& rows)
{
    ui::BusyScope busy;
    Printer printer = Printer::forReport(QStringLiteral("Liste des inscriptions"));
    EntryListPrintout(printer, rows).print();
    return printer.outcome();
}

}  // namespace qv::printing
