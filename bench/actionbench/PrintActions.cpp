// The printouts, each timed whole beside Qt's own painting of the same pages: the ranking,
// the table of games, the recorded results with the players' names, the entries, the labels.

#include "ActionSupport.h"
#include "Actions.h"

#include "draws/TabParties.h"
#include "platform/print/Printer.h"
#include "platform/print/QtPrinterBackend.h"
#include "platform/print/RecordingScope.h"
#include "platform/ui/Constants.h"
#include "results/Palmares.h"
#include "results/ResultWindow.h"
#include "results/valresu.h"
#include "tournaments/Ejoueurs.h"
#include "tournaments/listengag.h"

#include <QFile>
#include <QFontMetricsF>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>

namespace qv::bench {

// Returns nothing when the machine has a default printer. Otherwise the print is made once inside
// a RecordingScope to capture the pages it drew. It is then timed again against paintPages drawing
// that same record. An empty recording is an error, not a zero-page figure.
std::optional<ActionFigures> Actions::printedWhole(const std::function<void()>& print)
{
    if (!QPrinterInfo::defaultPrinter().isNull())
        return std::nullopt;
    print::PrintRecord pages;
    {
        print::RecordingScope recording;
        print();
        if (recording.count() == 0)
            throw std::runtime_error("nothing was printed");
        pages = recording.last();
    }
    // Each timed print must end in a PDF file. That file is removed after the run, just as
    // painted.pdf is removed after each painting, so the runs never leave files behind.
    const Timed printed{[&] { print(); }, [] {},
                        [&] {
                            const print::PrintOutcome outcome = print::Printer::lastOutcome();
                            if (outcome.kind != print::PrintOutcome::Kind::PdfFile)
                                throw std::runtime_error("the printout did not go into a PDF file");
                            QFile::remove(outcome.where);
                        }};
    const QString painted = folder_ + QStringLiteral("/painted.pdf");
    const Timed paint{[&] { paintPages(pages, painted); }, [] {}, [&] { QFile::remove(painted); }};
    // The page count is never below 1: a record counting 0 pages still reports 1. Report judges
    // any figure with pages > 0 as a whole printout, against 1.3 times the painting.
    return ActionFigures{timed(printed, paint), std::max(1, pages.pages)};
}

std::optional<ActionFigures> Actions::printRanking(const BenchCase& c)
{
    openResultWindow(c);
    openRanking();
    // The ranking window must already be open before its print button is clicked.
    return printedWhole([] { window<results::Palmares>().imprimer_Click(); });
}

std::optional<ActionFigures> Actions::printTableOfGames(const BenchCase& c)
{
    openResultWindow(c);
    // The table of games opens from the result window's button. settle waits until that form is
    // shown before its print button is used.
    dynamic_cast<results::ResultWindow&>(*results::resultWindowInUse()).hit_Click();
    settle([] { return ui::forms().isShown(QStringLiteral("TabParties")); });
    return printedWhole([] { window<draws::TabParties>().imprimer_Click(); });
}

std::optional<ActionFigures> Actions::printResults(const BenchCase& c)
{
    openResultWindow(c);
    showRound(lastRound - 1);  // a scored round
    auto& recorded = window<results::valresu>();
    // Detail is checked once, before both the recorded print and the timed prints, so every run
    // prints the same way.
    recorded.Detail.Value(ui::vbChecked);
    return printedWhole([&] { recorded.imprime_Click(); });
}

std::optional<ActionFigures> Actions::printEntries(const BenchCase& c)
{
    openEntryWindow(c);
    return printedWhole([] { window<tournaments::listengag>().imprimer_Click(); });
}

std::optional<ActionFigures> Actions::printLabels(const BenchCase& c)
{
    openEntryWindow(c);
    // While `answers` lives, the bounds box is answered with OK and empty text. That covers both
    // the recorded print and every timed print.
    const BenchBoxes::Answering answers(boxes_, {{QStringLiteral("Definissez les bornes"), ui::vbOK, QString()}});
    return printedWhole([] { window<tournaments::Ejoueurs>().Etiquettes_Click(); });
}

// ---- Qt's own painting of the recorded pages

void paintPages(const print::PrintRecord& record, const QString& path)
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path);
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setPageMargins(QMarginsF(0, 0, 0, 0));
    QPainter painter(&printer);
    // Device dots per twip, taking 1440 twips to the inch. For example, at 1200 dpi one twip is
    // 1200 / 1440 ≈ 0.833 dots.
    const double dots = printer.resolution() / 1440.0;
    auto device = [&](double value, print::ScaleUnit unit) { return print::toTwips(value, unit) * dots; };
    // The font is rebuilt only when name, size, bold or italic differ from the last text's font.
    // Runs of text in one font reuse the painter's font and its ascent.
    std::optional<print::PrinterFont> current;
    double ascent = 0;
    auto text = record.texts.begin();
    auto line = record.lines.begin();
    // Texts and lines are each walked once, in step with the pages. Each inner loop takes the
    // items of the current page and stops at the first item of a later page, so both records are
    // read in page order.
    for (int page = 1; page <= record.pages; ++page) {
        if (page > 1)
            printer.newPage();
        for (; text != record.texts.end() && text->page == page; ++text) {
            if (!current || current->name != text->font.name || current->size != text->font.size
                || current->bold != text->font.bold || current->italic != text->font.italic) {
                current = text->font;
                QFont font(print::QtPrinterBackend::servedFamily(text->font.name));
                font.setPointSizeF(text->font.size);
                font.setBold(text->font.bold);
                font.setItalic(text->font.italic);
                painter.setFont(QFont(font, &printer));
                // drawText places text on its baseline, so the ascent is added to the recorded y.
                // The recorded y is thus treated as the top of the text.
                ascent = QFontMetricsF(painter.font(), &printer).ascent();
            }
            painter.drawText(QPointF(device(text->x, text->unit), device(text->y, text->unit) + ascent), text->text);
        }
        for (; line != record.lines.end() && line->page == page; ++line)
            painter.drawLine(QLineF(device(line->x1, line->unit), device(line->y1, line->unit),
                                    device(line->x2, line->unit), device(line->y2, line->unit)));
    }
    // Ending the painter finishes the PDF file inside the timed run.
    painter.end();
}

}  // namespace qv::bench
