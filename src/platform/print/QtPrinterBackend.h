#pragma once
#include "PrintBackend.h"

#include <QFont>
#include <QFontMetricsF>
#include <QHash>
#include <QPagedPaintDevice>
#include <deque>
#include <memory>
#include <variant>
#include <vector>

namespace qv::print {

// Prints with a QPainter on a paged device of a subclass (a printer, a PDF writer), which
// decides where the job goes. The job is kept until EndDoc and only then painted: Qt cannot
// take back what a painter has sent to a system printer, so an abandoned printout must never
// reach it.
class QtPrinterBackend : public PrintBackend {
public:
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
    QSizeF sheetTwips() const override;
    QSizeF printableTwips() const override;

    // The font family printed for the name asked for.
    static QString servedFamily(const QString& name);

protected:
    virtual QPagedPaintDevice& device() const = 0;
    virtual void beforePainting() {}
    virtual void afterPainting() {}
    virtual void discardOutput() {}  // painting failed
    virtual QString startFailure() const = 0;

private:
    struct TextItem {
        QString text;
        double x, y;
        ScaleUnit unit;
        PrinterFont font;
    };
    struct LineItem {
        double x1, y1, x2, y2;
        ScaleUnit unit;
    };
    struct PageBreak {};
    using Item = std::variant<TextItem, LineItem, PageBreak>;

    // A printout asks for a handful of fonts thousands of times, in turn (a label's lines each
    // have theirs), and measures the same texts again and again (a label's date, its footer):
    // each font is built once, and each text measured once in each font.
    struct DeviceFont {
        PrinterFont asked;
        QFont font;
        QFontMetricsF metrics;
        mutable QHash<QString, double> widths;  // device dots
    };

    void paintAll();
    const DeviceFont& deviceFont(const PrinterFont& font) const;
    double toDevice(double value, ScaleUnit unit) const;
    double resolution() const { return device().logicalDpiX(); }

    std::vector<Item> job_;
    mutable std::deque<DeviceFont> fonts_;  // a deque: the painting holds on to the one in use
};

}  // namespace qv::print
