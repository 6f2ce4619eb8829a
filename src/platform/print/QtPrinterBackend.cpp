/*
 * Collects a printout's texts, lines and page breaks in job_ and paints them only at endJob, on
 * the paged device that a subclass supplies, between its beforePainting and afterPainting hooks.
 * startJob and abortJob only clear the items, so an abandoned job never touches the device.
 * Measurements come from fonts built for the device and cached in fonts_, with each text's width
 * cached per font in device dots. Dots become twips through the device's logical horizontal DPI.
 */
#include "QtPrinterBackend.h"

#include "PrintError.h"

#include <QFontMetricsF>
#include <QPageLayout>
#include <QPainter>
#include <QPen>

namespace qv::print {

namespace {
// The thinnest rule that still shows on paper and in PDF viewers.
constexpr double ruleWidthPoints = 0.25;

// Each side is multiplied by 7200/127 twips per millimetre.
QSizeF millimetresToTwips(QSizeF mm)
{
    return {toTwips(mm.width(), ScaleUnit::Millimetres), toTwips(mm.height(), ScaleUnit::Millimetres)};
}

// Merges the item lambdas into one visitor, so std::visit picks the lambda matching the item's
// type.
template <typename... Handlers>
struct Overloaded : Handlers... {
    using Handlers::operator()...;
};
}  // namespace

// Only this name is substituted, case-insensitively; any other name passes unchanged.
QString QtPrinterBackend::servedFamily(const QString& name)
{
    // Liberation Serif has the metrics of Times New Roman, so layouts keep their widths.
    if (name.compare(QLatin1String("Times New Roman"), Qt::CaseInsensitive) == 0)
        return QStringLiteral("Liberation Serif");
    return name;
}

const QtPrinterBackend::DeviceFont& QtPrinterBackend::deviceFont(const PrinterFont& font) const
{
    // A font is found by a linear search over the whole PrinterFont (name, size, bold, italic). A
    // new one is appended to a deque, so references already handed out stay valid.
    for (const DeviceFont& built : fonts_)
        if (built.asked == font)
            return built;
    QFont qfont(servedFamily(font.name));
    qfont.setStyleHint(QFont::Serif);
    qfont.setPointSizeF(font.size);
    qfont.setBold(font.bold);
    qfont.setItalic(font.italic);
    // The original measured and drew text without kerning.
    qfont.setKerning(false);
    // The font is bound to the device, so its metrics follow the device's resolution rather than
    // the screen's.
    const QFont onDevice(qfont, &device());
    return fonts_.emplace_back(DeviceFont{font, onDevice, QFontMetricsF(onDevice, &device()), {}});
}

double QtPrinterBackend::toDevice(double value, ScaleUnit unit) const
{
    // Example: 1440 twips at 1200 dpi is 1200 dots, and 10 mm is about 566.9 twips, or 472.4 dots.
    return toTwips(value, unit) * resolution() / 1440.0;
}

void QtPrinterBackend::startJob() { job_.clear(); }

void QtPrinterBackend::drawText(const QString& text, double x, double y, ScaleUnit unit, const PrinterFont& font,
                                bool /*endsLine*/)
{
    if (!text.isEmpty())
        job_.emplace_back(TextItem{text, x, y, unit, font});
}

void QtPrinterBackend::drawLine(double x1, double y1, double x2, double y2, ScaleUnit unit)
{
    job_.emplace_back(LineItem{x1, y1, x2, y2, unit});
}

void QtPrinterBackend::newPage() { job_.emplace_back(PageBreak{}); }

void QtPrinterBackend::endJob()
{
    // job_ is cleared on both paths. On any exception the subclass discards its partial output
    // before the exception is rethrown.
    beforePainting();
    try {
        paintAll();
    } catch (...) {
        job_.clear();
        discardOutput();
        throw;
    }
    job_.clear();
    afterPainting();
}

void QtPrinterBackend::paintAll()
{
    QPainter painter;
    if (!painter.begin(&device()))
        throw PrintError(startFailure());
    QPen pen(Qt::black);
    // 0.25 pt at 600 dpi gives a pen about 2.08 dots wide.
    pen.setWidthF(ruleWidthPoints * resolution() / 72.0);
    painter.setPen(pen);

    bool pageRefused = false;
    // Consecutive texts in the same font skip setFont; comparing addresses works because the deque
    // never moves its entries.
    const DeviceFont* current = nullptr;
    const auto paint = Overloaded{
        [&](const TextItem& t) {
            const DeviceFont& font = deviceFont(t.font);
            if (&font != current) {
                painter.setFont(font.font);
                current = &font;
            }
            // QPainter places text on its baseline; the printout gives the top of the line.
            painter.drawText(QPointF(toDevice(t.x, t.unit), toDevice(t.y, t.unit) + font.metrics.ascent()), t.text);
        },
        [&](const LineItem& l) {
            painter.drawLine(
                QLineF(toDevice(l.x1, l.unit), toDevice(l.y1, l.unit), toDevice(l.x2, l.unit), toDevice(l.y2, l.unit)));
        },
        [&](const PageBreak&) { pageRefused = pageRefused || !device().newPage(); },
    };
    for (const Item& item : job_)
        std::visit(paint, item);

    if (!painter.end() || pageRefused)
        throw PrintError(QStringLiteral("L'impression n'a pas pu être terminée."));
}

void QtPrinterBackend::abortJob() { job_.clear(); }

double QtPrinterBackend::textWidthTwips(const QString& text, const PrinterFont& font) const
{
    const DeviceFont& measuring = deviceFont(font);
    // A width is measured once per text and font, then reused from the cache in dots.
    auto width = measuring.widths.constFind(text);
    if (width == measuring.widths.cend())
        width = measuring.widths.insert(text, measuring.metrics.horizontalAdvance(text));
    return *width * 1440.0 / resolution();
}

double QtPrinterBackend::lineHeightTwips(const PrinterFont& font) const
{
    // The line step includes the font's leading, as the original's text height did.
    const double dots = deviceFont(font).metrics.lineSpacing();
    return dots * 1440.0 / resolution();
}

double QtPrinterBackend::widestCharacterTwips(const PrinterFont& font) const
{
    return deviceFont(font).metrics.maxWidth() * 1440.0 / resolution();
}

// Millimetres, because Qt rounds paper sizes in points to whole points.
QSizeF QtPrinterBackend::sheetTwips() const
{
    // fullRect is the whole sheet, while printableTwips below uses paintRect, the sheet inside the
    // margins.
    return millimetresToTwips(device().pageLayout().fullRect(QPageLayout::Millimeter).size());
}

QSizeF QtPrinterBackend::printableTwips() const
{
    return millimetresToTwips(device().pageLayout().paintRect(QPageLayout::Millimeter).size());
}

}  // namespace qv::print
