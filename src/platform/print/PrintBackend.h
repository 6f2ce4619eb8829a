#pragma once
#include "PrintOutcome.h"
#include "PrinterFont.h"
#include "ScaleUnit.h"

#include <QSizeF>
#include <QString>

namespace qv::print {

// What a Printer draws on: a real printer, a PDF file or a recording. Positions come in
// the printout's units, measured from the top left of the printable area; a text's
// position is the top of its line. The Printer calls startJob before the first drawing
// and then endJob or abortJob once. Whether a text ends its line matters only to a
// recording: the position itself is kept by the Printer.
class PrintBackend {
public:
    virtual ~PrintBackend() = default;

    virtual void startJob() = 0;
    virtual void drawText(const QString& text, double x, double y, ScaleUnit unit, const PrinterFont& font,
                          bool endsLine) = 0;
    virtual void drawLine(double x1, double y1, double x2, double y2, ScaleUnit unit) = 0;
    virtual void newPage() = 0;
    virtual void endJob() = 0;
    virtual void abortJob() = 0;

    // Measures, in twips; valid before the job starts.
    virtual double textWidthTwips(const QString& text, const PrinterFont& font) const = 0;
    virtual double lineHeightTwips(const PrinterFont& font) const = 0;
    // Of the widest character of the font itself (a text of n of its characters is no wider
    // than n times it).
    virtual double widestCharacterTwips(const PrinterFont& font) const = 0;
    virtual QSizeF sheetTwips() const = 0;
    virtual QSizeF printableTwips() const = 0;

    // Where the job went, once endJob has returned.
    virtual PrintOutcome outcome() const = 0;
};

}  // namespace qv::print
