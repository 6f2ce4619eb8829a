/*
 * Prints the table-of-games lines in order, each handled by the kind readTableLines gave it. A
 * round title starts a fresh page under the frame's header. A pitch line prints in large bold
 * italics, a two-column line prints its halves at the left and just past the middle of the page,
 * and a separator prints nothing. Before a line that begins a unit, the unit's estimated height
 * decides whether it moves to the next page. The frame is finished after the last line, and
 * imprtableau returns the printer's outcome.
 */
#include "imprtableau.h"

#include "CurrentTournamentLines.h"
#include "PageFrame.h"
#include "TableOfGamesLines.h"
#include "platform/print/Printer.h"
#include "platform/ui/Busy.h"
#include "platform/ui/PacedEvents.h"
#include "platform/vb/Texts.h"

namespace qv::printing {

using print::EndsLine;
using print::Printer;
using print::StaysOnLine;

namespace {

class TablePrintout {
public:
    TablePrintout(Printer& printer, const QStringList& lines)
        : printer_(printer), frame_(printer, currentTournamentLines()), lines_(lines), read_(readTableLines(lines))
    {}

    void print()
    {
        for (qsizetype i = 0; i < lines_.size(); ++i) {
            // Lets the interface keep responding during a long printout.
            events_.DoEvents();
            const QString& line = lines_[i];
            const TableLine& read = read_[static_cast<std::size_t>(i)];
            // Only a line that begins a unit carries a line count; the check runs before that line
            // prints so the whole unit lands on one page.
            if (read.unitLines > 0)
                keepUnitOnPage(read);
            switch (read.kind) {
            case TableLineKind::RoundTitle:
                // Kept so that pages opened later by keepUnitOnPage within the same round repeat
                // this title.
                roundTitle_ = vb::Trim(line);
                newPage();
                break;
            case TableLineKind::Pitch:
                printPitchLine(line);
                break;
            case TableLineKind::Separator:
                break;
            case TableLineKind::TwoColumns:
                printTwoColumns(line);
                break;
            }
        }
        frame_.finish();
    }

private:
    void newPage()
    {
        frame_.entetepage({{{QStringLiteral("TABLEAU DES PARTIES"), 2500}}, roundTitle_, 100, {}});
        // A fresh page holds only its header, so keepUnitOnPage will not push the next unit off
        // it.
        bodyOnPage_ = false;
    }

    // The page-break rule, and a unit that would run past the foot of the page starts the
    // next one (unless the page holds nothing but its header, where it could not do better).
    void keepUnitOnPage(const TableLine& unit)
    {
        if (frame_.pageBreakDue() || (bodyOnPage_ && !frame_.fitsOnPage(unitHeight(unit))))
            newPage();
    }

    double unitHeight(const TableLine& unit) const
    {
        if (unit.kind == TableLineKind::Pitch) {
            const double line = lineHeight(16);
            // Mirrors printPitchLine's 30 + 100 gap and the 120 each following line adds: 3 lines
            // with a 16-point line height of 300 give 130 + 300 + 2 × 420 = 1270.
            return 130 + line + (unit.unitLines - 1) * (120 + line);
        }
        return unit.unitLines * (120 + lineHeight(printer_.FontSize()));
    }

    double lineHeight(double points) const
    {
        // Restoring the size afterwards leaves the printer's font as it was, so measuring never
        // changes what is printed.
        const double kept = printer_.FontSize();
        printer_.setFontSize(points);
        const double height = printer_.TextHeight();
        printer_.setFontSize(kept);
        return height;
    }

    void printPitchLine(const QString& line)
    {
        printer_.setCurrentY(printer_.CurrentY() + 30);
        printer_.setFontSize(16);
        printer_.setFontBold(true);
        printer_.setFontItalic(true);
        printer_.setCurrentY(printer_.CurrentY() + 100);
        printer_.setCurrentX(400);
        printer_.Print(line, EndsLine);
        // Bold stays on; printTwoColumns turns it off.
        printer_.setFontItalic(false);
        bodyOnPage_ = true;
    }

    void printTwoColumns(const QString& line)
    {
        const TableColumns columns = tableColumns(line);
        printer_.setFontBold(false);
        printer_.setCurrentY(printer_.CurrentY() + 120);
        printer_.setCurrentX(600);
        printer_.Print(columns.left, StaysOnLine);
        printer_.setCurrentX(printer_.Width() / 2.0 + 300);
        printer_.Print(columns.right, EndsLine);
        bodyOnPage_ = true;
    }

    Printer& printer_;
    ui::PacedEvents events_;
    PageFrame frame_;
    // A reference: the caller's list must outlive the printout, as it does inside imprtableau,
    // where the printout is a temporary.
    const QStringList& lines_;
    // Indexed by the same position as lines_.
    std::vector<TableLine> read_;
    QString roundTitle_;
    bool bodyOnPage_ = false;
};

}  // namespace

print::PrintOutcome imprtableau(const QStringList& lines)
{
    ui::BusyScope busy;
    Printer printer = Printer::forReport(QStringLiteral("Tableau des parties"));
    TablePrintout(printer, lines).print();
    return printer.outcome();
}

}  // namespace qv::printing
