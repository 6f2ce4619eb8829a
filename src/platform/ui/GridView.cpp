/*
 * Paints a FlexGrid inside a scroll area and keeps the scroll bars in step with the grid's first
 * scrollable row and column (topRow_, leftCol_), reading the grid's fields directly. A scroll-bar
 * value counts scrollable rows or columns only: value 0 means topRow_ equals fixedRows_.
 * syncScrollBars pushes the grid's state into the bars. User scrolling flows back through the
 * valueChanged handlers, which syncing_ silences during a push so the two directions do not echo.
 * After detach, every entry point does nothing.
 */
#include "platform/ui/GridView.h"

#include "platform/ui/FlexGrid.h"

#include <QMetaObject>
#include <QPainter>
#include <QScopedValueRollback>
#include <QScrollBar>
#include <algorithm>

namespace qv::ui {

namespace {

// Pixels left clear at each side of a cell's text.
constexpr int kTextMargin = 3;

Qt::Alignment alignmentOf(int alignment, const QString& text)
{
    // General alignment: right for text that reads as a number ("12.5"), left for any other.
    if (alignment == flexAlignGeneral) {
        double number = 0;
        return (readsAsNumber(text, number) ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter;
    }
    // The code is across * 3 + down. For example 7 gives across 2 and down 1, so the text is
    // placed right and vertically centred.
    const int across = alignment / 3;  // 0 left, 1 centre, 2 right
    const int down = alignment % 3;    // 0 top, 1 centre, 2 bottom
    const Qt::Alignment h = across == 0 ? Qt::AlignLeft : across == 1 ? Qt::AlignHCenter : Qt::AlignRight;
    const Qt::Alignment v = down == 0 ? Qt::AlignTop : down == 1 ? Qt::AlignVCenter : Qt::AlignBottom;
    return h | v;
}

}  // namespace

GridView::GridView(FlexGrid* grid, QWidget* parent) : QAbstractScrollArea(parent), grid_(grid)
{
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // Scroll-bar value 3 with one fixed row puts topRow_ at 4.
    connect(verticalScrollBar(), &QScrollBar::valueChanged, this, [this](int value) {
        if (syncing_ || !grid_)
            return;
        grid_->topRow_ = grid_->fixedRows_ + value;
        viewport()->update();
    });
    connect(horizontalScrollBar(), &QScrollBar::valueChanged, this, [this](int value) {
        if (syncing_ || !grid_)
            return;
        grid_->leftCol_ = grid_->fixedCols_ + value;
        viewport()->update();
    });
}

void GridView::syncScrollBarsLater()
{
    // Only one sync is queued per burst of changes.
    if (syncQueued_)
        return;
    syncQueued_ = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            // A paint may already have synced and cleared the flag, and the queued call then does
            // nothing.
            if (syncQueued_)
                syncScrollBars();
        },
        Qt::QueuedConnection);
}

void GridView::syncScrollBars()
{
    // Cleared first, so a queued call still pending becomes a no-op and a later change can queue
    // again.
    syncQueued_ = false;
    if (!grid_)
        return;
    // setRange and setValue may emit valueChanged. syncing_ stays true until the scope ends, so
    // the handlers do not write back into the grid.
    const QScopedValueRollback syncing(syncing_, true);
    // With one fixed row and maxTopRow 40, the range is 0 to 39; it never goes below 0.
    verticalScrollBar()->setRange(0, std::max(0, grid_->maxTopRow() - grid_->fixedRows_));
    // The page step is the rows from maxTopRow to the end, at least 1: 100 rows with maxTopRow 80
    // give 20.
    verticalScrollBar()->setPageStep(std::max(1, grid_->Rows() - grid_->maxTopRow()));
    verticalScrollBar()->setValue(grid_->topRow_ - grid_->fixedRows_);
    horizontalScrollBar()->setRange(0, std::max(0, grid_->maxLeftCol() - grid_->fixedCols_));
    horizontalScrollBar()->setValue(grid_->leftCol_ - grid_->fixedCols_);
}

void GridView::paintEvent(QPaintEvent*)
{
    if (!grid_)
        return;
    // A pending sync is done now, so the bars match what is drawn.
    if (syncQueued_)
        syncScrollBars();
    const FlexGrid& g = *grid_;
    QPainter painter(viewport());
    painter.fillRect(viewport()->rect(), toQColor(vbButtonFace));
    const QColor gridLine(192, 192, 192);
    const QColor fixedLine(128, 128, 128);
    // The span from the current cell (row_, col_) to the selection end (rowSel_, colSel_) is
    // normalised, since the selection may extend in either direction; a single cell highlights
    // nothing.
    const int rowLow = std::min(g.row_, g.rowSel_), rowHigh = std::max(g.row_, g.rowSel_);
    const int colLow = std::min(g.col_, g.colSel_), colHigh = std::max(g.col_, g.colSel_);
    const bool range = rowLow != rowHigh || colLow != colHigh;

    // Fixed rows are always drawn, then the scrollable rows from topRow_ on, until the viewport's
    // bottom is passed. With one fixed row and topRow_ 5, rows 0, 5, 6 and so on are drawn.
    auto rowsShown = [&](auto&& each) {
        int y = 0;
        for (int r = 0; r < g.Rows() && y < viewport()->height(); ++r) {
            if (r >= g.fixedRows_ && r < g.topRow_)
                continue;
            each(r, y);
            y += g.rowPixels(r);
        }
    };
    rowsShown([&](int r, int y) {
        int x = 0;
        for (int c = 0; c < g.Cols() && x < viewport()->width(); ++c) {
            if (c >= g.fixedCols_ && c < g.leftCol_)
                continue;
            const QRect box(x, y, g.colPixels(c), g.rowPixels(r));
            // x advances before the zero-size test, so a hidden column takes no room and the
            // following cells stay in place.
            x += box.width();
            if (box.width() <= 0 || box.height() <= 0)
                continue;
            const auto& cell = g.cell(r, c);
            const bool fixed = r < g.fixedRows_ || c < g.fixedCols_;
            // The current cell is left unhighlighted; it gets the dotted focus mark instead.
            const bool selected = !fixed && range && r >= rowLow && r <= rowHigh && c >= colLow && c <= colHigh
                                  && !(r == g.row_ && c == g.col_);
            // Fixed cells always use the button colours; other cells use their own colour when
            // set, else the grid's.
            QColor back = fixed ? toQColor(vbButtonFace) : toQColor(cell.back.value_or(g.BackColor()));
            QColor fore = fixed ? toQColor(vbButtonText) : toQColor(cell.fore.value_or(g.ForeColor()));
            if (selected) {
                back = toQColor(vbHighlight);
                fore = toQColor(vbHighlightText);
            }
            painter.fillRect(box, back);
            painter.setPen(fixed ? fixedLine : gridLine);
            // Only the right and bottom edges are drawn, so the neighbouring cells' lines form
            // each cell's left and top.
            painter.drawLine(box.topRight(), box.bottomRight());
            painter.drawLine(box.bottomLeft(), box.bottomRight());
            QFont font = g.font();
            font.setItalic(cell.italic);
            painter.setFont(font);
            painter.setPen(fore);
            const int alignment = fixed ? g.cols_[c].fixedAlignment : g.cols_[c].alignment;
            painter.drawText(box.adjusted(kTextMargin, 0, -kTextMargin, 0), alignmentOf(alignment, cell.text),
                             cell.text);
            // The mark is drawn only while the view has the keyboard focus.
            if (!fixed && r == g.row_ && c == g.col_ && hasFocus()) {
                painter.setPen(QPen(fore, 1, Qt::DotLine));
                // The extra pixel on the right and bottom is needed because a stroked rectangle is
                // one pen width larger than the rectangle given.
                painter.drawRect(box.adjusted(1, 1, -2, -2));
            }
        }
    });
}

}  // namespace qv::ui
