/*
 * Writes the ranking file, then prints the ranking under a PageFrame, one row per ranking line,
 * with columns at fixed fractions of the page width. RankingPrintout builds the header once in its
 * constructor. The headings callback saves where the name column starts in xnom_, and printRow
 * uses that value, so rows come only after a header. After every row but the last, a new page
 * starts when the page-break rule fires or the next row would not fit.
 */
#include "printing/imprpalmares.h"

#include "common/ProgramFolder.h"
#include "common/TournamentCodes.h"
#include "common/TournamentContext.h"
#include "platform/print/Printer.h"
#include "platform/ui/Busy.h"
#include "platform/ui/PacedEvents.h"
#include "platform/vb/Texts.h"
#include "printing/CurrentTournamentLines.h"
#include "printing/PageFrame.h"
#include "printing/PalmaresFile.h"

#include <cmath>

namespace qv::printing {

using print::EndsLine;
using print::Printer;
using print::StaysOnLine;

namespace {

class RankingPrintout {
public:
    RankingPrintout(Printer& printer, const RankingSheet& ranking)
        : printer_(printer), frame_(printer, currentTournamentLines()), ranking_(ranking)
    {
        // The title's first line is placed at 3500 twips. With CR LF, everything after the first
        // break becomes a second line at 3900.
        header_.titles.push_back({ranking.title.section(QStringLiteral("\r\n"), 0, 0), 3500});
        if (ranking.title.contains(QStringLiteral("\r\n")))
            header_.titles.push_back({ranking.title.section(QStringLiteral("\r\n"), 1), 3900});
        header_.gap = 150;
        // The callback holds this, so it only works while this printout exists; it is used only
        // from print.
        header_.headings = [this](Printer& p) { headings(p); };
    }

    void print()
    {
        frame_.entetepage(header_);
        const std::size_t count = ranking_.rows.size();
        for (std::size_t i = 0; i < count; ++i) {
            events_.DoEvents();
            printRow(ranking_.rows[i]);
            // rowHeight is the next row's 16-point line plus its 200-twip lead, measured from the
            // current Y against the printable height.
            if (i + 1 < count && (frame_.pageBreakDue() || !frame_.fitsOnPage(rowHeight())))
                frame_.entetepage(header_);
        }
        frame_.finish();
    }

private:
    double width() const { return printer_.Width(); }
    // Where column j + 1 starts.
    double columnAfter(int j) const { return j * width() / 11 + width() / 7 + 1500; }

    void headings(Printer& p)
    {
        p.setFontSize(16);
        p.setFontBold(true);
        p.setFontItalic(true);
        p.setCurrentX(500);
        p.Print(QStringLiteral("Clt  "), StaysOnLine);
        p.setFontItalic(false);
        p.setCurrentX(p.CurrentX() + 50);
        // Saved after "Clt  " at 16 points, so each row's name starts under its heading.
        xnom_ = std::lround(p.CurrentX());
        const bool teams = common::currentTournament().tirage == common::tirageequipes;
        p.Print(teams ? QStringLiteral("Equipe") : QStringLiteral("Nom-prénom"), StaysOnLine);
        const double w = width();
        const struct {
            const char16_t* text;
            double x;
        } others[] = {
            {u"Jeux", w / 7 + 1200 + 1 * w / 11},   {u"Gagnés", w / 7 + 1200 + 2 * w / 11},
            {u"Perdus", w / 7 + 1200 + 3 * w / 11}, {u"P.p", w / 7 + 1400 + 4 * w / 11},
            {u"P.c", w / 7 + 1400 + 5 * w / 11},    {u"Dif.", w / 7 + 1500 + 6 * w / 11},
        };
        for (const auto& heading : others) {
            p.setCurrentX(heading.x);
            // Only the last heading, found by its address, ends the line, so the rule is drawn
            // under the headings.
            p.Print(QString::fromUtf16(heading.text), &heading == &others[5] ? EndsLine : StaysOnLine);
        }
        p.Line(400, p.CurrentY(), w - 500, p.CurrentY());
        p.setCurrentY(p.CurrentY() + 50);
    }

    void printRow(const QStringList& cells)
    {
        Printer& p = printer_;
        p.setFontBold(false);
        p.setFontSize(16);
        p.setCurrentY(p.CurrentY() + 200);
        p.setCurrentX(500);
        p.setFontItalic(true);
        p.Print(cells.value(0), StaysOnLine);
        p.setFontItalic(false);
        p.setCurrentX(xnom_);
        for (int j = 1; j < cells.size(); ++j) {
            if (j == 1) {
                p.setFontSize(12);
                // The name is cut or padded to 15 characters at 12 points, then the size goes back
                // to 16 for the figures.
                p.Print(vb::PadRight(vb::Left(cells[j], 15), 15), StaysOnLine);
                p.setFontSize(16);
            } else {
                p.Print(cells[j], StaysOnLine);
            }
            // Every cell, the last one included, moves X to the next column; the empty Print below
            // then ends the line.
            p.setCurrentX(columnAfter(j));
        }
        p.Print(QString(), EndsLine);
        p.Line(400, p.CurrentY(), width() - 500, p.CurrentY());
    }

    double rowHeight() const
    {
        // The size is put back so that measuring leaves the font of the next header or row
        // unchanged.
        const double kept = printer_.FontSize();
        printer_.setFontSize(16);
        const double height = 200 + printer_.TextHeight();
        printer_.setFontSize(kept);
        return height;
    }

    Printer& printer_;
    ui::PacedEvents events_;
    PageFrame frame_;
    const RankingSheet& ranking_;
    PageHeader header_;
    long xnom_ = 0;
};

}  // namespace

print::PrintOutcome imprpalmares(const RankingSheet& ranking)
{
    ui::BusyScope busy;
    // The file gets the rows as given, every cell whole, not the 15-character names of the
    // printout.
    ecritpalmares(ranking.rows, common::ProgramFolder::file(QString::fromLatin1(palmaresFileName)));
    Printer printer = Printer::forReport(QStringLiteral("Classement"));
    RankingPrintout(printer, ranking).print();
    return printer.outcome();
}

}  // namespace qv::printing
