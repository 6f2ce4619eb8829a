/*
 * Implements a grid control whose cells, row and column sizes, current cell, selection range and
 * scroll position are kept in FlexGrid and painted by a GridView. Setters that move positions or
 * sizes go through changed() or changedNow(); these clamp the positions back into range, resync
 * the scroll bars and repaint only while Redraw is on. Structural edits bump rebuilds_, which
 * onQtEvent compares across a mouse press to drop clicks on a grid that was refilled under the
 * pointer. Mouse, wheel and key events become selection moves and scrolling, and raise the
 * control's MouseDown, MouseUp, Click and DblClick events.
 */
#include "platform/ui/FlexGrid.h"

#include "platform/ui/Form.h"
#include "platform/ui/GridView.h"
#include "platform/ui/Keys.h"
#include "platform/ui/UiError.h"
#include "platform/ui/Units.h"

#include <QFontMetrics>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScrollBar>
#include <QWheelEvent>
#include <algorithm>
#include <numeric>

namespace qv::ui {

namespace {
// cellWidthOf adds this on both sides, so a cell's text gets 6 extra pixels.
constexpr int kCellMargin = 3;  // pixels on each side of a cell's text
}

FlexGrid::FlexGrid(Form* form, const QString& name, Control* container) : FlexGrid(form, name, -1, container) {}

// Starts with two rows and two columns. measureFontRow sets the default height used by every row
// whose height is negative.
FlexGrid::FlexGrid(Form* form, const QString& name, int index, Control* container)
    : Control(form, ControlKind::FlexGrid, name, index, container), view_(new GridView(this, parentWidget()))
{
    cols_.resize(2);
    rows_.assign(2, newRow());
    watch(view_->viewport());
    setWidget(view_);
    measureFontRow();
}

FlexGrid::~FlexGrid() { view_->detach(); }

// A row sized to the current column count, so any column that passes checkCol indexes it.
FlexGrid::GridRow FlexGrid::newRow() const
{
    GridRow row;
    row.cells.resize(cols_.size());
    return row;
}

// ---- size

void FlexGrid::Rows(int rows)
{
    if (rows < 0)
        throw UiError(QStringLiteral("%1 : nombre de lignes incorrect (%2)").arg(Name()).arg(rows));
    // Growing appends rows with the current column count. Shrinking cuts rows from the end and
    // lowers the fixed-row count to at most the new count.
    rows_.resize(static_cast<size_t>(rows), newRow());
    fixedRows_ = std::min(fixedRows_, rows);
    ++rebuilds_;
    changed();
}

void FlexGrid::Cols(int cols)
{
    if (cols < 0)
        throw UiError(QStringLiteral("%1 : nombre de colonnes incorrect (%2)").arg(Name()).arg(cols));
    // Returning early also leaves rebuilds_ unchanged, so repeating the same count does not count
    // as a rebuild.
    if (cols == Cols())
        return;  // a fill may set the same count at every row
    cols_.resize(static_cast<size_t>(cols));
    for (GridRow& row : rows_)
        row.cells.resize(static_cast<size_t>(cols));
    fixedCols_ = std::min(fixedCols_, cols);
    ++rebuilds_;
    changed();
}

void FlexGrid::FixedRows(int rows)
{
    if (rows < 0 || rows > Rows())
        throw UiError(QStringLiteral("%1 : nombre de lignes fixes incorrect (%2)").arg(Name()).arg(rows));
    fixedRows_ = rows;
    changed();
}

void FlexGrid::FixedCols(int cols)
{
    if (cols < 0 || cols > Cols())
        throw UiError(QStringLiteral("%1 : nombre de colonnes fixes incorrect (%2)").arg(Name()).arg(cols));
    fixedCols_ = cols;
    changed();
}

void FlexGrid::clampPositions()
{
    // With no rows, lastRow is still 0, so row_ and rowSel_ end at 0.
    auto clamp = [](int value, int low, int high) { return std::max(low, std::min(value, high)); };
    // Code may make a fixed cell current (to sort on a fixed column, say).
    const int lastRow = std::max(0, Rows() - 1), lastCol = std::max(0, Cols() - 1);
    row_ = clamp(row_, 0, lastRow);
    rowSel_ = clamp(rowSel_, 0, lastRow);
    col_ = clamp(col_, 0, lastCol);
    colSel_ = clamp(colSel_, 0, lastCol);
    // Unscrolled stays unscrolled: the last place a scroll may reach is measured only when
    // the grid is scrolled (a fill changes the rows thousands of times).
    topRow_ = topRow_ <= fixedRows_ ? fixedRows_ : std::min(topRow_, std::max(fixedRows_, maxTopRow()));
    leftCol_ = leftCol_ <= fixedCols_ ? fixedCols_ : std::min(leftCol_, std::max(fixedCols_, maxLeftCol()));
}

void FlexGrid::changed()
{
    clampPositions();
    // The scroll bars are synced later here, while changedNow syncs them at once.
    view_->syncScrollBarsLater();
    if (redraw_)
        view_->viewport()->update();
}

// A new size or font shows on the scroll bars at once: the caller may fit the grid to them.
void FlexGrid::changedNow()
{
    clampPositions();
    view_->syncScrollBars();
    if (redraw_)
        view_->viewport()->update();
}

void FlexGrid::geometryApplied() { changedNow(); }

// ---- cells

void FlexGrid::checkRow(int row) const
{
    if (row < 0 || row >= Rows())
        throw UiError(QStringLiteral("%1 : ligne incorrecte (%2)").arg(Name()).arg(row));
}

void FlexGrid::checkCol(int col) const
{
    if (col < 0 || col >= Cols())
        throw UiError(QStringLiteral("%1 : colonne incorrecte (%2)").arg(Name()).arg(col));
}

FlexGrid::Cell& FlexGrid::cell(int row, int col)
{
    checkRow(row);
    checkCol(col);
    return rows_[static_cast<size_t>(row)].cells[static_cast<size_t>(col)];
}

const FlexGrid::Cell& FlexGrid::cell(int row, int col) const
{
    checkRow(row);
    checkCol(col);
    return rows_[static_cast<size_t>(row)].cells[static_cast<size_t>(col)];
}

QString FlexGrid::TextMatrix(int row, int col) const { return cell(row, col).text; }

void FlexGrid::TextMatrix(int row, int col, const QString& text)
{
    // Only a repaint follows, because a text change moves no position and no size.
    cell(row, col).text = text;
    if (redraw_)
        view_->viewport()->update();
}

QString FlexGrid::Text() const { return TextMatrix(row_, col_); }
void FlexGrid::Text(const QString& text) { TextMatrix(row_, col_, text); }

// ---- current cell and selection

void FlexGrid::Row(int row)
{
    checkRow(row);
    // Setting the current row collapses the selection to that single row; Col does the same for
    // columns.
    row_ = rowSel_ = row;
    changed();
}

void FlexGrid::Col(int col)
{
    checkCol(col);
    col_ = colSel_ = col;
    changed();
}

void FlexGrid::RowSel(int row)
{
    checkRow(row);
    rowSel_ = row;
    changed();
}

void FlexGrid::ColSel(int col)
{
    checkCol(col);
    colSel_ = col;
    changed();
}

void FlexGrid::TopRow(int row)
{
    // This value is not checked; clampPositions inside changed() brings any value, even a negative
    // one from the wheel, into the range fixedRows_ to maxTopRow().
    topRow_ = row;
    changed();
}

// ---- measures

double FlexGrid::ColWidth(int col) const
{
    checkCol(col);
    return cols_[static_cast<size_t>(col)].width;
}

void FlexGrid::ColWidth(int col, double twips)
{
    checkCol(col);
    // A negative width resets the column to 960 twips.
    cols_[static_cast<size_t>(col)].width = twips < 0 ? 960 : twips;
    changed();
}

void FlexGrid::applyFont()
{
    Control::applyFont();
    measureFontRow();
    changedNow();
}

void FlexGrid::measureFontRow()
{
    // Example: a 16-pixel font height gives 20-pixel rows. Both the twips and the pixel values are
    // kept, so rowPixels needs no conversion for rows at the default height.
    const int pixels = QFontMetrics(font()).height() + 4;
    fontRowHeight_ = twipsY(pixels);
    fontRowPixels_ = pixels;
}

double FlexGrid::defaultRowHeight() const { return fontRowHeight_; }

double FlexGrid::RowHeight(int row) const
{
    checkRow(row);
    const double height = rows_[static_cast<size_t>(row)].height;
    // A negative stored height means the row follows the font's default height.
    return height < 0 ? defaultRowHeight() : height;
}

void FlexGrid::RowHeight(int row, double twips)
{
    checkRow(row);
    rows_[static_cast<size_t>(row)].height = twips;
    changed();
}

int FlexGrid::ColAlignment(int col) const
{
    checkCol(col);
    return cols_[static_cast<size_t>(col)].alignment;
}

void FlexGrid::ColAlignment(int col, int alignment)
{
    checkCol(col);
    cols_[static_cast<size_t>(col)].alignment = alignment;
    changed();
}

int FlexGrid::FixedAlignment(int col) const
{
    checkCol(col);
    return cols_[static_cast<size_t>(col)].fixedAlignment;
}

void FlexGrid::FixedAlignment(int col, int alignment)
{
    checkCol(col);
    cols_[static_cast<size_t>(col)].fixedAlignment = alignment;
    changed();
}

int FlexGrid::rowPixels(int row) const
{
    const double height = rows_[static_cast<size_t>(row)].height;
    return height < 0 ? fontRowPixels_ : pixelsY(height);
}
int FlexGrid::colPixels(int col) const { return pixelsX(ColWidth(col)); }

int FlexGrid::viewHeight() const
{
    const int frame = 2 * view_->frameWidth();
    const int bar = view_->horizontalScrollBar()->isVisible() ? view_->horizontalScrollBar()->height() : 0;
    // Height is in the parent's scale units; multiplying by TwipsPerUnitY gives twips, which
    // become pixels. The frame on both sides and any visible horizontal bar are taken off, and the
    // result never goes below 0.
    return std::max(0, pixelsY(Control::Height() * Parent().TwipsPerUnitY()) - frame - bar);
}

int FlexGrid::viewWidth() const
{
    const int frame = 2 * view_->frameWidth();
    const int bar = view_->verticalScrollBar()->isVisible() ? view_->verticalScrollBar()->width() : 0;
    return std::max(0, pixelsX(Control::Width() * Parent().TwipsPerUnitX()) - frame - bar);
}

// Walks up from the last row while rows still fit below the fixed rows. Example: a 100-pixel view
// with one fixed 20-pixel row and ten 20-pixel rows leaves 80 pixels, which hold rows 6 to 9, so
// the result is 6.
int FlexGrid::maxTopRow() const
{
    int room = viewHeight();
    for (int r = 0; r < fixedRows_; ++r)
        room -= rowPixels(r);
    int top = Rows();
    while (top > fixedRows_ && room - rowPixels(top - 1) >= 0)
        room -= rowPixels(--top);
    // If not even the last row fits, top stays at Rows() and the min makes the last row the top.
    return std::max(fixedRows_, std::min(top, Rows() - 1));
}

int FlexGrid::maxLeftCol() const
{
    int room = viewWidth();
    for (int c = 0; c < fixedCols_; ++c)
        room -= colPixels(c);
    int left = Cols();
    while (left > fixedCols_ && room - colPixels(left - 1) >= 0)
        room -= colPixels(--left);
    return std::max(fixedCols_, std::min(left, Cols() - 1));
}

// Rows scrolled off (after the fixed rows and before topRow_) take no space; y counts from the
// viewport's top, and a point below the last row gives -1.
int FlexGrid::rowAt(int y) const
{
    int top = 0;
    for (int r = 0; r < Rows(); ++r) {
        if (r >= fixedRows_ && r < topRow_)
            continue;
        top += rowPixels(r);
        if (y < top)
            return r;
    }
    return -1;
}

int FlexGrid::colAt(int x) const
{
    int left = 0;
    for (int c = 0; c < Cols(); ++c) {
        if (c >= fixedCols_ && c < leftCol_)
            continue;
        left += colPixels(c);
        if (x < left)
            return c;
    }
    return -1;
}

QRect FlexGrid::cellRect(int row, int col) const
{
    checkRow(row);
    checkCol(col);
    // A cell scrolled out of view gets an empty rectangle.
    if ((row >= fixedRows_ && row < topRow_) || (col >= fixedCols_ && col < leftCol_))
        return {};
    int y = 0, x = 0;
    for (int r = 0; r < row; ++r)
        if (r < fixedRows_ || r >= topRow_)
            y += rowPixels(r);
    for (int c = 0; c < col; ++c)
        if (c < fixedCols_ || c >= leftCol_)
            x += colPixels(c);
    return QRect(x, y, colPixels(col), rowPixels(row));
}

double FlexGrid::cellWidthOf(const QString& text) const
{
    return twipsX(QFontMetrics(font()).horizontalAdvance(text) + 2 * kCellMargin);
}

// The width, in the parent's units, that shows every column without horizontal scrolling. It is
// the frame plus all columns, plus a vertical scroll bar's width when the rows are taller than the
// view.
double FlexGrid::widthForColumns() const
{
    int pixels = 2 * view_->frameWidth();
    for (int c = 0; c < Cols(); ++c)
        pixels += colPixels(c);
    int rowsHeight = 0;
    for (int r = 0; r < Rows(); ++r)
        rowsHeight += rowPixels(r);
    if (rowsHeight > pixelsY(Control::Height() * Parent().TwipsPerUnitY()) - 2 * view_->frameWidth())
        pixels += view_->verticalScrollBar()->sizeHint().width();
    return twipsX(pixels) / Parent().TwipsPerUnitX();
}

// ---- format string

void FlexGrid::FormatString(const QString& format)
{
    formatString_ = format;
    const qsizetype semicolon = format.indexOf(QLatin1Char(';'));
    const QString columnPart = semicolon < 0 ? format : format.left(semicolon);

    double rowHeadingWidth = 0;
    if (semicolon >= 0) {
        const QStringList headings = format.mid(semicolon + 1).split(QLatin1Char('|'));
        Rows(static_cast<int>(headings.size()));
        // Row headings need column 0, so a grid with no columns gets one.
        if (Cols() == 0)
            Cols(1);
        for (int r = 0; r < headings.size(); ++r) {
            TextMatrix(r, 0, headings[r]);
            rowHeadingWidth = std::max(rowHeadingWidth, cellWidthOf(headings[r]));
        }
    }
    if (columnPart.isEmpty())
        return;
    const QStringList headings = columnPart.split(QLatin1Char('|'));
    // Cols returns early when the count is unchanged, so the existing cells and widths are kept.
    Cols(static_cast<int>(headings.size()));
    if (Rows() == 0)
        Rows(1);
    for (int c = 0; c < headings.size(); ++c) {
        QString heading = headings[c];
        // -1 keeps the column's current alignment when the heading has no marker.
        int alignment = -1;
        if (heading.startsWith(QLatin1Char('<')))
            alignment = flexAlignLeftCenter;
        else if (heading.startsWith(QLatin1Char('^')))
            alignment = flexAlignCenterCenter;
        else if (heading.startsWith(QLatin1Char('>')))
            alignment = flexAlignRightCenter;
        if (alignment >= 0) {
            heading.remove(0, 1);
            cols_[static_cast<size_t>(c)].alignment = alignment;
            cols_[static_cast<size_t>(c)].fixedAlignment = alignment;
        }
        rows_[0].cells[static_cast<size_t>(c)].text = heading;
        cols_[static_cast<size_t>(c)].width = std::max(cellWidthOf(heading), c == 0 ? rowHeadingWidth : 0.0);
    }
    changed();
}

// ---- cell formatting

Color FlexGrid::CellBackColor() const { return cell(row_, col_).back.value_or(BackColor()); }

void FlexGrid::CellBackColor(Color color)
{
    cell(row_, col_).back = color;
    if (redraw_)
        view_->viewport()->update();
}

Color FlexGrid::CellForeColor() const { return cell(row_, col_).fore.value_or(ForeColor()); }

void FlexGrid::CellForeColor(Color color)
{
    cell(row_, col_).fore = color;
    if (redraw_)
        view_->viewport()->update();
}

bool FlexGrid::CellFontItalic() const { return cell(row_, col_).italic; }

void FlexGrid::CellFontItalic(bool italic)
{
    cell(row_, col_).italic = italic;
    if (redraw_)
        view_->viewport()->update();
}

void FlexGrid::Redraw(bool redraw)
{
    redraw_ = redraw;
    view_->viewport()->setUpdatesEnabled(redraw);
    if (redraw)
        changedNow();
}

// ---- rows

void FlexGrid::AddItem(const QString& item, int index)
{
    if (index < 0)
        index = Rows();
    if (index > Rows())
        throw UiError(QStringLiteral("%1 : ligne incorrecte (%2)").arg(Name()).arg(index));
    GridRow row = newRow();
    const QStringList texts = item.split(QLatin1Char('\t'));
    for (int c = 0; c < Cols() && c < texts.size(); ++c)
        row.cells[static_cast<size_t>(c)].text = texts[c];
    rows_.insert(rows_.begin() + index, std::move(row));
    ++rebuilds_;
    changed();
}

void FlexGrid::RemoveItem(int index)
{
    checkRow(index);
    if (index < fixedRows_)
        throw UiError(QStringLiteral("%1 : une ligne fixe ne se supprime pas").arg(Name()));
    rows_.erase(rows_.begin() + index);
    ++rebuilds_;
    changed();
}

void FlexGrid::Clear()
{
    for (GridRow& row : rows_)
        for (Cell& c : row.cells)
            c = Cell{};
    ++rebuilds_;
    if (redraw_)
        view_->viewport()->update();
}

std::int64_t FlexGrid::RowData(int row) const
{
    checkRow(row);
    return rows_[static_cast<size_t>(row)].data;
}

void FlexGrid::RowData(int row, std::int64_t data)
{
    checkRow(row);
    rows_[static_cast<size_t>(row)].data = data;
}

// ---- sort

void FlexGrid::Sort(int code)
{
    // Only rows between row_ and rowSel_ are sorted, and fixed rows never are. Keys are the
    // columns from col_ to colSel_, taken in order. stable_sort keeps tied rows in their order,
    // and each row's data and formatting move with it.
    const int first = std::max(fixedRows_, std::min(row_, rowSel_));
    const int last = std::max(row_, rowSel_);
    const int keyFirst = std::min(col_, colSel_), keyLast = std::max(col_, colSel_);
    // A range of zero or one row returns before checkSortCode, so the code is checked only when
    // there is something to sort.
    if (last <= first || Cols() == 0)
        return;
    checkSortCode(code);
    std::vector<GridRow> sorted(rows_.begin() + first, rows_.begin() + last + 1);
    std::stable_sort(sorted.begin(), sorted.end(), [&](const GridRow& a, const GridRow& b) {
        for (int c = keyFirst; c <= keyLast; ++c) {
            const int order =
                compareForSort(a.cells[static_cast<size_t>(c)].text, b.cells[static_cast<size_t>(c)].text, code);
            if (order != 0)
                return order < 0;
        }
        return false;
    });
    std::move(sorted.begin(), sorted.end(), rows_.begin() + first);
    ++rebuilds_;
    if (redraw_)
        view_->viewport()->update();
}

// ---- mouse and keys

void FlexGrid::updateMouse(const QPointF& at)
{
    mouseRow_ = rowAt(static_cast<int>(at.y()));
    mouseCol_ = colAt(static_cast<int>(at.x()));
    const QPoint offset = view_->viewport()->pos();
    mouseX_ = twipsX(at.x() + offset.x());
    mouseY_ = twipsY(at.y() + offset.y());
}

void FlexGrid::pressAt(int row, int col, bool extend)
{
    // A press outside the cells, or on a grid with no scrollable rows or columns, changes nothing.
    if (row < 0 || col < 0 || Rows() <= fixedRows_ || Cols() <= fixedCols_)
        return;
    const bool headingRow = row < fixedRows_, headingCol = col < fixedCols_;
    if (headingRow || headingCol) {
        // A heading selects its column (or row); the corner selects every cell.
        row_ = headingRow ? fixedRows_ : row;
        rowSel_ = headingRow ? Rows() - 1 : row;
        col_ = headingCol ? fixedCols_ : col;
        colSel_ = headingCol ? Cols() - 1 : col;
    } else if (extend) {
        rowSel_ = row;
        colSel_ = col;
    } else {
        row_ = rowSel_ = row;
        col_ = colSel_ = col;
    }
    changed();
}

void FlexGrid::dragTo(int row, int col)
{
    if (row < fixedRows_ || col < fixedCols_)
        return;
    rowSel_ = row;
    colSel_ = col;
    changed();
}

void FlexGrid::showRow(int row)
{
    if (row < fixedRows_)
        return;
    if (row < topRow_)
        topRow_ = row;
    // Scrolls down one row at a time until the row is at or above the last visible row, stopping
    // at maxTopRow().
    while (topRow_ < maxTopRow() && rowAt(viewHeight() - 1) != -1 && rowAt(viewHeight() - 1) < row)
        ++topRow_;
}

void FlexGrid::moveByKey(int key)
{
    if (Rows() <= fixedRows_ || Cols() <= fixedCols_)
        return;
    // A page is the last visible row minus topRow_, and at least 1. When the rows end above the
    // view's bottom, rowAt gives -1 and the page is 1.
    const int page = std::max(1, rowAt(viewHeight() - 1) - topRow_);
    int row = row_, col = col_;
    switch (key) {
    case Qt::Key_Up:
        --row;
        break;
    case Qt::Key_Down:
        ++row;
        break;
    case Qt::Key_Left:
        --col;
        break;
    case Qt::Key_Right:
        ++col;
        break;
    case Qt::Key_PageUp:
        row -= page;
        break;
    case Qt::Key_PageDown:
        row += page;
        break;
    default:
        return;
    }
    // The new position is clamped to the scrollable cells, so Up on the first scrollable row stays
    // there.
    row_ = rowSel_ = std::max(fixedRows_, std::min(row, Rows() - 1));
    col_ = colSel_ = std::max(fixedCols_, std::min(col, Cols() - 1));
    showRow(row_);
    changed();
}

bool FlexGrid::onQtEvent(QObject* watched, QEvent* event)
{
    // A press whose move of the focus rebuilt the grid (the LostFocus of the control it left
    // refilled it) is dropped with its release: the row under the pointer is not the one aimed at.
    const bool press = event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick;
    if (event->type() == QEvent::FocusIn && static_cast<QFocusEvent*>(event)->reason() == Qt::MouseFocusReason)
        rebuildsAtMouseFocus_ = rebuilds_;
    // A press compares against the count recorded at mouse focus-in when there is one. Otherwise
    // it compares against the count just before base handling. Rebuilds made by the focus change's
    // handlers therefore count too.
    const std::uint64_t rebuildsBefore = press && rebuildsAtMouseFocus_ ? *rebuildsAtMouseFocus_ : rebuilds_;
    if (press)
        rebuildsAtMouseFocus_.reset();
    if (Control::onQtEvent(watched, event))
        return true;
    if (press && rebuilds_ != rebuildsBefore) {
        droppedPress_ = true;
        return true;
    }
    if (event->type() == QEvent::MouseButtonRelease && droppedPress_) {
        droppedPress_ = false;
        return true;
    }
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        auto* mouse = static_cast<QMouseEvent*>(event);
        updateMouse(mouse->position());
        const int shift = vbShift(mouse->modifiers());
        if (mouse->button() == Qt::LeftButton) {
            pressAt(mouseRow_, mouseCol_, mouse->modifiers() & Qt::ShiftModifier);
            dragging_ = true;
        }
        MouseDown(vbButton(mouse->button()), shift, mouseX_, mouseY_);
        return true;
    }
    case QEvent::MouseMove: {
        auto* mouse = static_cast<QMouseEvent*>(event);
        updateMouse(mouse->position());
        if (dragging_ && (mouse->buttons() & Qt::LeftButton))
            dragTo(mouseRow_, mouseCol_);
        return true;
    }
    case QEvent::MouseButtonRelease: {
        auto* mouse = static_cast<QMouseEvent*>(event);
        updateMouse(mouse->position());
        dragging_ = false;
        const bool endsDoubleClick = doubleClicked_;
        doubleClicked_ = false;
        MouseUp(vbButton(mouse->button()), vbShift(mouse->modifiers()), mouseX_, mouseY_);
        // Click is raised only if alive() still holds after the MouseUp handler ran.
        if (!endsDoubleClick && alive())
            Click();  // the release of a double-click is a MouseUp alone
        return true;
    }
    case QEvent::MouseButtonDblClick: {
        auto* mouse = static_cast<QMouseEvent*>(event);
        updateMouse(mouse->position());
        if (mouse->button() == Qt::LeftButton)
            pressAt(mouseRow_, mouseCol_, false);
        doubleClicked_ = true;
        DblClick();
        return true;
    }
    case QEvent::Wheel: {
        // One notch is 120 units and scrolls three rows; scrolling up gives a positive delta and a
        // smaller TopRow, which changed() clamps.
        const int steps = static_cast<QWheelEvent*>(event)->angleDelta().y() / 120;
        TopRow(topRow_ - 3 * steps);
        return true;
    }
    case QEvent::KeyPress:
        moveByKey(static_cast<QKeyEvent*>(event)->key());
        // The move is applied, but false leaves the key event unconsumed here.
        return false;
    default:
        return false;
    }
}

}  // namespace qv::ui
