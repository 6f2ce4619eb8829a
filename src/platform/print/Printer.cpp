/*
 * Runs one printout over a backend picked per report: the position, scale and font are kept here
 * in the printout's own units, while the backend draws and measures in twips. The state moves from
 * NotStarted to Printing at the first drawing (ensureJob) and to Finished at EndDoc or Abort;
 * after that, drawing throws. X after a StaysOnLine print is settled only when it is read, by
 * measuring the pending text. EndDoc copies the backend's outcome into the process-wide last
 * outcome, which forReport clears.
 */
#include "Printer.h"

#include "PdfFileBackend.h"
#include "RecordingScope.h"
#include "SystemPrinterBackend.h"

#include <QCoreApplication>
#include <cmath>
#include <stdexcept>

namespace qv::print {

namespace {
// Shared by every Printer in the process; it is empty until setProgramFolder, and programFolder
// treats empty as the application's own folder.
QString& programFolderSetting()
{
    static QString folder;
    return folder;
}

PrintOutcome& lastOutcomeSetting()
{
    static PrintOutcome outcome;
    return outcome;
}
}  // namespace

Printer Printer::forReport(const QString& reportName)
{
    // Cleared first, so that a printout that never reaches EndDoc leaves an empty outcome rather
    // than the previous report's.
    lastOutcomeSetting() = {};
    // An active recording wins even when a system printer exists; the PDF file is used only when
    // neither is available.
    if (RecordingScope* scope = RecordingScope::active())
        return Printer(scope->newBackend(reportName));
    if (SystemPrinterBackend::available())
        return Printer(std::make_unique<SystemPrinterBackend>(reportName));
    return Printer(std::make_unique<PdfFileBackend>(programFolder(), reportName));
}

void Printer::setProgramFolder(const QString& folder) { programFolderSetting() = folder; }

QString Printer::programFolder()
{
    const QString& folder = programFolderSetting();
    return folder.isEmpty() ? QCoreApplication::applicationDirPath() : folder;
}

PrintOutcome Printer::lastOutcome() { return lastOutcomeSetting(); }

Printer::Printer(std::unique_ptr<PrintBackend> backend) : backend_(std::move(backend)) {}

Printer::Printer(Printer&& other) noexcept
    : backend_(std::move(other.backend_)), state_(other.state_), scale_(other.scale_), font_(std::move(other.font_)),
      x_(other.x_), advance_(std::move(other.advance_)), y_(other.y_), outcome_(std::move(other.outcome_))
{
    // The moved-from printer is marked Finished so that its destructor never aborts the job the
    // new printer now owns; its backend_ is null after the move.
    other.state_ = State::Finished;
}

Printer::~Printer()
{
    // Only a started, unended job is abandoned: NotStarted has nothing at the backend, and
    // Finished was already ended or aborted.
    if (state_ != State::Printing)
        return;
    try {
        backend_->abortJob();
    } catch (...) {
        // Already unwinding or shutting the printout down: nothing more can be done.
    }
}

double Printer::CurrentX() const
{
    settleX();
    return x_;
}

// The pending text is measured in the font it was printed in, not the current font. With the
// recording metric, "Clt  " at 12 pt is 5 x 120 = 600 twips, so X goes from 400 to 1000.
void Printer::settleX() const
{
    if (!advance_)
        return;
    x_ += fromTwips(backend_->textWidthTwips(advance_->text, advance_->font), scale_);
    advance_.reset();
}

void Printer::setScaleMode(ScaleUnit unit)
{
    // Settling first adds the pending advance in the old scale's units. Example: X = 1440 twips
    // becomes 1440 x 127 / 7200 = 25.4 mm.
    settleX();
    x_ = fromTwips(toTwips(x_, scale_), unit);
    y_ = fromTwips(toTwips(y_, scale_), unit);
    scale_ = unit;
}

void Printer::ensureJob()
{
    if (state_ == State::Finished)
        throw std::logic_error("drawing on a printer whose printout has ended");
    if (state_ == State::NotStarted) {
        backend_->startJob();
        state_ = State::Printing;
    }
}

void Printer::Print(const QString& text, bool endsLine)
{
    ensureJob();
    settleX();
    backend_->drawText(text, x_, y_, scale_, font_, endsLine);
    if (endsLine) {
        x_ = 0;
        y_ += TextHeight();
    } else {
        advance_ = Advance{text, font_};
    }
}

double Printer::TextWidth(const QString& text) const
{
    return fromTwips(backend_->textWidthTwips(text, font_), scale_);
}

QString Printer::Fitted(const QString& text, double width) const
{
    // Otherwise characters are dropped from the end until the text fits, down to an empty string.
    // Recording at 12 pt, width 600: "Equipe" is 720 > 600, "Equip" is 600, so "Equip" is
    // returned.
    if (surelyFits(text, width))
        return text;
    qsizetype length = text.size();
    while (length > 0 && TextWidth(text.left(length)) > width)
        --length;
    return text.left(length);
}

bool Printer::surelyFits(const QString& text, double width) const
{
    for (const QChar c : text) {
        const char16_t code = c.unicode();
        // Control, C1 and non-Latin-1 characters fall back to measuring. An empty text always
        // passes when the width is not negative.
        if (code < 0x20 || (code >= 0x7f && code < 0xa0) || code > 0xff)
            return false;
    }
    return static_cast<double>(text.size()) * fromTwips(backend_->widestCharacterTwips(font_), scale_) <= width;
}

double Printer::TextHeight() const { return fromTwips(backend_->lineHeightTwips(font_), scale_); }

void Printer::Line(double x1, double y1, double x2, double y2)
{
    ensureJob();
    backend_->drawLine(x1, y1, x2, y2, scale_);
    // X jumps to the line's end, so a pending advance from an earlier text no longer applies.
    advance_.reset();
    x_ = x2;
    y_ = y2;
}

std::int32_t Printer::Width() const { return static_cast<std::int32_t>(std::lround(backend_->sheetTwips().width())); }

std::int32_t Printer::Height() const { return static_cast<std::int32_t>(std::lround(backend_->sheetTwips().height())); }

double Printer::ScaleWidth() const { return fromTwips(backend_->printableTwips().width(), scale_); }

double Printer::ScaleHeight() const { return fromTwips(backend_->printableTwips().height(), scale_); }

void Printer::NewPage()
{
    ensureJob();
    backend_->newPage();
    advance_.reset();
    x_ = 0;
    y_ = 0;
}

void Printer::EndDoc()
{
    // The state is set to Finished before calling the backend, so a throwing endJob still leaves
    // nothing for the destructor to abort. When nothing was drawn, outcome_ stays as it was and
    // the last outcome stays reset.
    const bool printing = state_ == State::Printing;
    state_ = State::Finished;
    if (!printing)
        return;
    backend_->endJob();
    outcome_ = backend_->outcome();
    lastOutcomeSetting() = outcome_;
}

void Printer::Abort()
{
    const bool printing = state_ == State::Printing;
    state_ = State::Finished;
    if (printing)
        backend_->abortJob();
}

}  // namespace qv::print
