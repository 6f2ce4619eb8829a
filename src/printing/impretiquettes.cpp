/*
 * Prints one or more labels per entry on sheets of nblignes by nbcolonnes slots, filling the slots
 * in order and starting a new page when a sheet is full. The entries come from the database for
 * the current tournament and the requested range. Each label repeats the tournament lines and the
 * footer around the entry text and the name. labelPlace places the label in millimetres within the
 * sheet's printable area.
 */
#include "impretiquettes.h"

#include "CurrentTournamentLines.h"
#include "LabelEntries.h"
#include "LabelPlace.h"
#include "common/Bdd.h"
#include "common/TournamentContext.h"
#include "platform/print/Printer.h"
#include "platform/ui/Busy.h"
#include "platform/ui/PacedEvents.h"
#include "platform/vb/Numbers.h"

#include <stdexcept>

namespace qv::printing {

using print::EndsLine;
using print::Printer;

namespace {

struct LabelSheet {
    std::int16_t nblignes;
    std::int16_t nbcolonnes;
};

void setFont(Printer& printer, double size, bool bold, bool italic)
{
    printer.setFontSize(size);
    printer.setFontBold(bold);
    printer.setFontItalic(italic);
}

// A label's texts stop this far before its right edge, so that none runs into the next label.
constexpr int labelMarginMm = 2;

// Prints the line from the current position, cut where the label ends.
void printWithin(Printer& printer, const QString& text, int right)
{
    // The width left runs from the current X to the label's right. Example: X 12 mm and right 68
    // mm leave 56 mm for the text.
    printer.Print(printer.Fitted(text, right - printer.CurrentX()), EndsLine);
}

// One label in slot n of the sheet in use.
void etiquette(Printer& printer, int n, LabelSheet sheet, const QString& texte, const QString& nom,
               const TournamentLines& lines)
{
    // The scale is set again on every label because labelPlace and the margin are in millimetres.
    printer.setScaleMode(print::ScaleUnit::Millimetres);
    const LabelPlace place = labelPlace(n, sheet.nblignes, sheet.nbcolonnes, vb::CInt(printer.ScaleWidth()),
                                        vb::CInt(printer.ScaleHeight()));
    // Example: a label whose right edge is at 105 mm keeps its texts left of 103 mm.
    const int right = place.right - labelMarginMm;

    setFont(printer, 12, false, false);
    printer.setCurrentX(place.x0);
    printer.setCurrentY(place.y0 + 2);
    printWithin(printer, lines.dateAndPlace(), right);
    printer.setFontItalic(true);
    printer.setCurrentX(place.x0);
    printWithin(printer, lines.organisation(), right);
    printer.setFontItalic(false);

    setFont(printer, 20, true, false);
    // Every position scales with the label. The entry line starts one third across and four steps
    // down, the name one sixth across and six steps down, and the footer eight steps down.
    printer.setCurrentX(place.x0 + place.width / 3);
    printer.setCurrentY(place.y0 + 4 * place.step);
    printWithin(printer, texte, right);

    if (!nom.isEmpty()) {
        setFont(printer, 14, false, false);
        printer.setCurrentX(place.x0 + place.width / 6);
        printer.setCurrentY(place.y0 + 6 * place.step);
        printWithin(printer, nom, right);
    }

    setFont(printer, 10, false, false);
    printer.setCurrentX(place.x0);
    printer.setCurrentY(place.y0 + 8 * place.step);
    printWithin(printer, lines.piedpage, right);
}

}  // namespace

print::PrintOutcome impretiquettes(std::int16_t nblignes, std::int16_t nbcolonnes, std::int16_t debut, std::int16_t fin)
{
    // Without this check perSheet would be 0, and every label would ask for a new page.
    if (nblignes < 1 || nbcolonnes < 1)
        throw std::invalid_argument("a sheet of labels has at least one row and one column");
    const common::TournamentContext& tournament = common::currentTournament();
    const std::vector<LabelEntry> entries = readLabelEntries(common::bdd(), tournament.numconcours, {debut, fin});
    // An empty range returns a default outcome without showing the busy cursor or opening a
    // printer.
    if (entries.empty())
        return {};

    ui::BusyScope busy;
    const TournamentLines lines = currentTournamentLines();
    const LabelSheet sheet{nblignes, nbcolonnes};
    // Example: 8 rows by 3 columns give 24 slots, so the 25th label goes to slot 1 of a new page.
    const int perSheet = nblignes * nbcolonnes;
    Printer printer = Printer::forReport(QStringLiteral("Etiquettes"));
    // Only the font is set here; etiquette sets the scale for each label.
    printer.setFontName(QStringLiteral("Times New Roman"));
    int slot = 0;
    ui::PacedEvents events;
    for (const LabelEntry& entry : entries) {
        // Events are let through once per entry, not once per label.
        events.DoEvents();
        const QString nom = labelName(entry);
        for (const QString& texte : labelTexts(entry, tournament.tirage, tournament.typeconcours)) {
            if (++slot > perSheet) {
                printer.NewPage();
                slot = 1;
            }
            etiquette(printer, slot, sheet, texte, nom, lines);
        }
    }
    printer.EndDoc();
    return printer.outcome();
}

}  // namespace qv::printing
