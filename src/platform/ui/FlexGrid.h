#pragma once
// A grid with the original grid control's meaning. Rows and Cols count the fixed rows and
// columns, which sit inside the cell model (row 0 is the heading row: TextMatrix(0, c)).
// Lowering Rows or Cols drops rows or columns; a grid may hold its fixed rows alone.
// Row/Col is the current cell, RowSel/ColSel the other corner of the selection (setting
// Row or Col collapses the selection onto the current cell). TopRow is the first scrolled
// row shown, clamped. ColWidth and RowHeight are in twips, like the mouse X and Y of the
// events (relative to the grid, scrolling included in MouseRow/MouseCol). The scroll bars
// follow a change of rows, columns or cells on the next turn of the event loop (or the next
// paint), once for a whole fill; a change of the grid's size or font, at once.
//
//   Les_équipes.FormatString("<" + h0 + "|<" + h1 + "|<" + h2);   // headings, alignment, widths
//   Les_équipes.AddItem(nom + "\t" + licence + "\t" + club);
//   Les_équipes.Row(1); Les_équipes.RowSel(Les_équipes.Rows() - 1); Les_équipes.Col(c); Les_équipes.ColSel(c);
//   Les_équipes.Sort(flexSortGenericDescending);
//
// Mouse: MouseDown, MouseUp, Click; a double-click adds DblClick then MouseUp. A left press
// moves the current cell (on a heading, it selects the column); a right press moves neither
// the current cell nor the selection. Each row may carry hidden data (RowData) that moves
// with it when sorted. A press whose move of the focus rebuilt the grid (rows, columns,
// Clear, Sort) does nothing, nor does its release.

#include "platform/ui/Control.h"
#include "platform/ui/GridSort.h"

#include <QRect>
#include <cstdint>
#include <optional>
#include <vector>

class QAbstractScrollArea;

namespace qv::ui {

class GridView;

constexpr int flexAlignLeftCenter = 1;
constexpr int flexAlignCenterCenter = 4;
constexpr int flexAlignRightCenter = 7;
constexpr int flexAlignGeneral = 9;  // texts to the left, numbers to the right

class FlexGrid : public Control {
public:
    FlexGrid(Form* form, const QString& name, Control* container = nullptr);
    FlexGrid(Form* form, const QString& name, int index, Control* container = nullptr);
    ~FlexGrid() override;

    int Rows() const { return static_cast<int>(rows_.size()); }
    void Rows(int rows);
    int Cols() const { return static_cast<int>(cols_.size()); }
    void Cols(int cols);
    int FixedRows() const { return fixedRows_; }
    void FixedRows(int rows);
    int FixedCols() const { return fixedCols_; }
    void FixedCols(int cols);

    QString TextMatrix(int row, int col) const;
    void TextMatrix(int row, int col, const QString& text);
    QString Text() const;  // of the current cell
    void Text(const QString& text);

    int Row() const { return row_; }
    void Row(int row);
    int Col() const { return col_; }
    void Col(int col);
    int RowSel() const { return rowSel_; }
    void RowSel(int row);
    int ColSel() const { return colSel_; }
    void ColSel(int col);
    int TopRow() const { return topRow_; }
    void TopRow(int row);

    double ColWidth(int col) const;
    void ColWidth(int col, double twips);
    double RowHeight(int row) const;
    void RowHeight(int row, double twips);
    int ColAlignment(int col) const;
    void ColAlignment(int col, int alignment);  // flexAlign...; the column's scrolled cells
    int FixedAlignment(int col) const;
    void FixedAlignment(int col, int alignment);  // the column's fixed cells
    // "|" between columns, a leading "<", "^" or ">" aligns the column; ";" starts the row
    // headings (column 0). Sets Cols (and Rows when there are row headings), the headings,
    // and each column's width from its heading's width in the grid's font.
    QString FormatString() const { return formatString_; }
    void FormatString(const QString& format);
    // Twips a cell needs to show this text whole in the grid's font, as FormatString measures
    // a heading.
    double cellWidthOf(const QString& text) const;
    // The width (in the window's scale, like Width) that shows every column without scrolling
    // across: the columns, the frame, and the vertical scroll bar when the rows are taller
    // than the grid.
    double widthForColumns() const;

    // The current cell's own colours and italics; an unset colour reads as the grid's.
    Color CellBackColor() const;
    void CellBackColor(Color color);
    Color CellForeColor() const;
    void CellForeColor(Color color);
    bool CellFontItalic() const;
    void CellFontItalic(bool italic);

    bool Redraw() const { return redraw_; }
    void Redraw(bool redraw);

    void AddItem(const QString& item, int index = -1);  // cells separated by tabs
    void RemoveItem(int index);
    void Clear();  // every cell's text and formatting; rows, columns and row data stay

    int MouseRow() const { return mouseRow_; }  // -1 outside the cells
    int MouseCol() const { return mouseCol_; }

    // Sorts rows Row..RowSel (never the fixed rows) on the columns Col..ColSel.
    void Sort(int code);
    std::int64_t RowData(int row) const;
    void RowData(int row, std::int64_t data);

    // Where a cell is drawn, in pixels of the grid's view (viewport); empty when not shown.
    QRect cellRect(int row, int col) const;

    Event<> Click;
    Event<> DblClick;
    Event<int, int, double, double> MouseDown;  // Button, Shift, X, Y (twips)
    Event<int, int, double, double> MouseUp;

    bool takesFocus() const override { return true; }

protected:
    bool onQtEvent(QObject* watched, QEvent* event) override;
    void geometryApplied() override;
    void applyFont() override;

private:
    friend class GridView;

    struct Cell {
        QString text;
        std::optional<Color> back;
        std::optional<Color> fore;
        bool italic = false;
    };
    struct GridRow {
        std::vector<Cell> cells;
        double height = -1;  // twips; -1: the font's
        std::int64_t data = 0;
    };
    struct Column {
        double width = 960;  // twips
        int alignment = flexAlignGeneral;
        int fixedAlignment = flexAlignGeneral;
    };

    void checkRow(int row) const;
    void checkCol(int col) const;
    Cell& cell(int row, int col);
    const Cell& cell(int row, int col) const;
    GridRow newRow() const;
    void measureFontRow();
    double defaultRowHeight() const;
    int rowPixels(int row) const;
    int colPixels(int col) const;
    int viewHeight() const;
    int viewWidth() const;
    int maxTopRow() const;
    int maxLeftCol() const;
    int rowAt(int y) const;
    int colAt(int x) const;
    void clampPositions();
    void pressAt(int row, int col, bool extend);
    void dragTo(int row, int col);
    void moveByKey(int key);
    void showRow(int row);
    void updateMouse(const QPointF& at);
    void changed();     // rows, columns or positions: the scroll bars follow later
    void changedNow();  // the view's size or font, or Redraw back on: the scroll bars follow now

    GridView* view_;
    std::vector<GridRow> rows_;
    std::vector<Column> cols_;
    int fixedRows_ = 1, fixedCols_ = 1;
    int row_ = 1, col_ = 1, rowSel_ = 1, colSel_ = 1;
    int topRow_ = 1, leftCol_ = 1;
    int mouseRow_ = -1, mouseCol_ = -1;
    double mouseX_ = 0, mouseY_ = 0;
    bool redraw_ = true;
    bool dragging_ = false;
    bool doubleClicked_ = false;
    std::uint64_t rebuilds_ = 0;  // changes of rows, columns or cell texts in bulk
    std::optional<std::uint64_t> rebuildsAtMouseFocus_;
    bool droppedPress_ = false;
    QString formatString_;
    // A row of the font's height, measured once per font: the fill asks for it at every row.
    double fontRowHeight_ = 0;  // twips
    int fontRowPixels_ = 0;
};

}  // namespace qv::ui
