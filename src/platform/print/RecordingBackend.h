#pragma once
#include "PrintBackend.h"
#include "PrintRecord.h"

#include <memory>

namespace qv::print {

// The sheet a recording prints on, in twips: A4 with no margins unless a test says otherwise.
struct RecordingPaper {
    QSizeF sheet{11906, 16838};
    QSizeF printable{11906, 16838};
};

// Records everything into a PrintRecord, with metrics fixed so that tests can compute
// every position: a line is round(points x 23) twips high and every character is half
// a point size wide (points x 10 twips), blanks and bold included.
class RecordingBackend final : public PrintBackend {
public:
    RecordingBackend(std::shared_ptr<PrintRecord> record, RecordingPaper paper);

    void startJob() override;
    void drawText(const QString& text, double x, double y, ScaleUnit unit, const PrinterFont& font,
                  bool endsLine) override;
    void drawLine(double x1, double y1, double x2, double y2, ScaleUnit unit) override;
    void newPage() override;
    void endJob() override;
    void abortJob() override;

    double textWidthTwips(const QString& text, const PrinterFont& font) const override;
    double lineHeightTwips(const PrinterFont& font) const override;
    double widestCharacterTwips(const PrinterFont& font) const override;
    QSizeF sheetTwips() const override { return paper_.sheet; }
    QSizeF printableTwips() const override { return paper_.printable; }

    PrintOutcome outcome() const override;

private:
    std::shared_ptr<PrintRecord> record_;
    RecordingPaper paper_;
};

}  // namespace qv::print
