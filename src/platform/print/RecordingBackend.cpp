/*
 * Records a printout by appending to a PrintRecord shared with the RecordingScope, so a test can
 * read it after the Printer is gone. Measurements are fixed formulas, not fonts. startJob sets the
 * page to 1 and newPage increments it, and each text or line is tagged with the current page.
 */
#include "RecordingBackend.h"

#include <cmath>

namespace qv::print {

RecordingBackend::RecordingBackend(std::shared_ptr<PrintRecord> record, RecordingPaper paper)
    : record_(std::move(record)), paper_(paper)
{}

void RecordingBackend::startJob()
{
    record_->started = true;
    record_->pages = 1;
}

void RecordingBackend::drawText(const QString& text, double x, double y, ScaleUnit unit, const PrinterFont& font,
                                bool endsLine)
{
    if (!text.isEmpty())
        record_->texts.push_back({record_->pages, x, y, unit, text, font, endsLine});
}

void RecordingBackend::drawLine(double x1, double y1, double x2, double y2, ScaleUnit unit)
{
    record_->lines.push_back({record_->pages, x1, y1, x2, y2, unit});
}

void RecordingBackend::newPage() { ++record_->pages; }

void RecordingBackend::endJob() { record_->ended = true; }

void RecordingBackend::abortJob() { record_->aborted = true; }

double RecordingBackend::textWidthTwips(const QString& text, const PrinterFont& font) const
{
    return recordedWidthTwips(text, font);
}

// Example: 12 pt gives 276 twips, and 10.5 pt gives 241.5, rounded to 242.
double RecordingBackend::lineHeightTwips(const PrinterFont& font) const { return std::round(font.size * 23); }

double RecordingBackend::widestCharacterTwips(const PrinterFont& font) const
{
    // Every character has the same width, so a blank is as wide as the widest.
    return recordedWidthTwips(QStringLiteral(" "), font);
}

PrintOutcome RecordingBackend::outcome() const
{
    return {PrintOutcome::Kind::SystemPrinter, QStringLiteral("enregistrement de test")};
}

}  // namespace qv::print
