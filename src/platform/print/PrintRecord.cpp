/*
 * Queries a recorded printout. Items are filtered by page or by exact text, and dump writes the
 * whole record as readable lines, page by page, with each page's texts before its lines. Text
 * widths follow a fixed rule instead of font metrics, so a recording measures the same on every
 * machine.
 */
#include "PrintRecord.h"

#include <algorithm>

namespace qv::print {

namespace {
// Keeps items in recorded order; works for any item type that has a page field.
template <typename Item>
std::vector<Item> onPage(const std::vector<Item>& items, int page)
{
    std::vector<Item> found;
    std::copy_if(items.begin(), items.end(), std::back_inserter(found),
                 [page](const Item& i) { return i.page == page; });
    return found;
}

// Every unit other than twips is labelled mm.
QString unitName(ScaleUnit unit) { return unit == ScaleUnit::Twips ? QStringLiteral("tw") : QStringLiteral("mm"); }
}  // namespace

// Each character counts as ten twips per point: "Total" in 9 pt is 5 × 9 × 10 = 450 twips.
double recordedWidthTwips(const QString& text, const PrinterFont& font) { return text.size() * font.size * 10; }

// The width comes in twips while x is in the text's own unit, so the width is converted before it
// is added.
double RecordedText::right() const { return x + fromTwips(recordedWidthTwips(text, font), unit); }

QStringList PrintRecord::textsOn(int page) const
{
    QStringList found;
    for (const RecordedText& t : onPage(texts, page))
        found << t.text;
    return found;
}

std::vector<RecordedText> PrintRecord::textItemsOn(int page) const { return onPage(texts, page); }

std::vector<RecordedLine> PrintRecord::linesOn(int page) const { return onPage(lines, page); }

// Returns the first match in recording order, across all pages.
std::optional<RecordedText> PrintRecord::find(const QString& text) const
{
    const auto it = std::find_if(texts.begin(), texts.end(), [&text](const RecordedText& t) { return t.text == text; });
    if (it == texts.end())
        return std::nullopt;
    return *it;
}

std::vector<RecordedText> PrintRecord::findAll(const QString& text) const
{
    std::vector<RecordedText> found;
    std::copy_if(texts.begin(), texts.end(), std::back_inserter(found),
                 [&text](const RecordedText& t) { return t.text == text; });
    return found;
}

std::string PrintRecord::dump() const
{
    QString out = QStringLiteral("printout \"%1\": %2 page(s)%3%4%5\n")
                      .arg(reportName)
                      .arg(pages)
                      .arg(started ? QString() : QStringLiteral(", never started"))
                      .arg(ended ? QStringLiteral(", ended") : QString())
                      .arg(aborted ? QStringLiteral(", aborted") : QString());
    // Pages are numbered from 1; items recorded on a page number above pages are not dumped.
    for (int page = 1; page <= pages; ++page) {
        out += QStringLiteral("page %1\n").arg(page);
        for (const RecordedText& t : onPage(texts, page)) {
            QString font = QStringLiteral("%1 %2pt").arg(t.font.name).arg(t.font.size);
            if (t.font.bold)
                font += QStringLiteral(" bold");
            if (t.font.italic)
                font += QStringLiteral(" italic");
            out += QStringLiteral("  text at (%1, %2) %3, %4: \"%5\"%6\n")
                       .arg(t.x)
                       .arg(t.y)
                       .arg(unitName(t.unit), font, t.text, t.endsLine ? QString() : QStringLiteral(" ;"));
        }
        for (const RecordedLine& l : onPage(lines, page))
            out += QStringLiteral("  line (%1, %2)-(%3, %4) %5\n")
                       .arg(l.x1)
                       .arg(l.y1)
                       .arg(l.x2)
                       .arg(l.y2)
                       .arg(unitName(l.unit));
    }
    return out.toStdString();
}

}  // namespace qv::print
