// The grid: its cell model, format string, sorts and mouse events.
#include "platform/ui/Ui.h"
#include "platform/ui/support/UiTest.h"

#include <QAbstractScrollArea>
#include <QCoreApplication>
#include <QScrollBar>
#include <QWidget>
#include <functional>

using namespace qv::ui;
using namespace qv::ui::testing;

namespace {

// A form whose grid logs its mouse events as "Name:Button:Shift" strings and keeps the last press
// position, and whose text box runs a hook set by a test when it loses focus.
class Grids : public Form {
public:
    Grids() : Form("Grids")
    {
        design(0, 0, 7000, 5000);
        grid.design(0, 0, 6000, 3000);
        grid.MouseDown = [this](int Button, int Shift, double X, double Y) {
            events << QStringLiteral("MouseDown:%1:%2").arg(Button).arg(Shift);
            lastX = X;
            lastY = Y;
        };
        // `MouseUp` logs only the button, so the shift state is checked on `MouseDown` alone.
        grid.MouseUp = [this](int Button, int, double, double) { events << QStringLiteral("MouseUp:%1").arg(Button); };
        grid.Click = [this] { events << "Click"; };
        grid.DblClick = [this] { events << "DblClick"; };
        box.design(0, 3200, 1200, 300);
        box.LostFocus = [this] {
            // The hook is empty until a test sets it, and calling an empty `std::function` would
            // throw `bad_function_call`.
            if (onBoxLeft)
                onBoxLeft();
        };
    }
    QStringList events;
    double lastX = 0, lastY = 0;
    std::function<void()> onBoxLeft;
    FlexGrid grid{this, "grid"};
    TextBox box{this, "box"};
};

class FlexGridTest : public UiTest {
protected:
    void SetUp() override
    {
        // Each test starts with the form registered and already shown.
        forms().Register<Grids>("Grids");
        w = &forms().get<Grids>();
        w->Show();
    }
    FlexGrid& grid() { return w->grid; }
    // Keeps only the heading row, then adds one row per text and writes the text into `col`. For
    // example, `fill({"a","b"})` leaves `Rows()` at 3.
    void fill(const QStringList& column, int col = 0)
    {
        grid().Rows(1);
        for (const QString& text : column) {
            grid().AddItem("");
            grid().TextMatrix(grid().Rows() - 1, col, text);
        }
    }
    QStringList column(int col = 0) const
    {
        // Starts at `FixedRows()`, so headings never appear in the result.
        QStringList texts;
        for (int r = w->grid.FixedRows(); r < w->grid.Rows(); ++r)
            texts << w->grid.TextMatrix(r, col);
        return texts;
    }
    void sortAll(int col, int code)
    {
        // Selects every non-fixed row and the single column `col`, since `Sort` works only on the
        // `Row`..`RowSel` and `Col`..`ColSel` range.
        grid().Row(grid().FixedRows());
        grid().RowSel(grid().Rows() - 1);
        grid().Col(col);
        grid().ColSel(col);
        grid().Sort(code);
    }
    Grids* w = nullptr;
};

TEST_F(FlexGridTest, RowsAndColsCountTheFixedOnesAndLoweringDrops)
{
    // A fresh grid has two rows and two columns, and these counts include the fixed ones.
    EXPECT_EQ(grid().Rows(), 2);
    EXPECT_EQ(grid().Cols(), 2);
    grid().FixedCols(0);
    grid().Cols(4);
    // Five tab-separated fields in a four-column grid: the fifth is dropped.
    grid().AddItem("1\tDupont\tPétanque club\tTireur\tignored");
    EXPECT_EQ(grid().Rows(), 3);
    EXPECT_EQ(grid().TextMatrix(2, 3), "Tireur");
    grid().Cols(3);
    // Lowering `Cols` drops column 3, so reading it throws.
    EXPECT_THROW(grid().TextMatrix(2, 3), UiError);
    grid().Cols(3);  // the same count again, as a fill may set it at every row
    EXPECT_EQ(grid().TextMatrix(2, 2), "Pétanque club");
    grid().Rows(1);  // the heading row alone
    EXPECT_EQ(grid().Rows(), 1);
    EXPECT_EQ(grid().Row(), 0);
    // With only one row, two fixed rows cannot exist.
    EXPECT_THROW(grid().FixedRows(2), UiError);
    grid().AddItem("x\ty");
    // `Clear` empties the cells but keeps the shape: still two rows.
    grid().Clear();
    EXPECT_EQ(grid().Rows(), 2);
    EXPECT_EQ(grid().TextMatrix(1, 0), "");
}

TEST_F(FlexGridTest, FormatStringSetsHeadingsAlignmentAndWidths)
{
    grid().FixedCols(0);
    // Headings are padded so their lengths set the widths: 55 characters against 10 gives more
    // than three times the width.
    const QString name = QString("Nom").leftJustified(55), licence = QString("Licence").leftJustified(10);
    // A leading `<`, `^` or `>` picks left, centre or right alignment; no mark leaves the general
    // alignment.
    grid().FormatString("<" + name + "|^" + licence + "|>Club|Rôle");
    EXPECT_EQ(grid().Cols(), 4);
    EXPECT_EQ(grid().TextMatrix(0, 0), name);
    EXPECT_EQ(grid().TextMatrix(0, 1), licence);
    EXPECT_EQ(grid().ColAlignment(0), flexAlignLeftCenter);
    EXPECT_EQ(grid().ColAlignment(1), flexAlignCenterCenter);
    EXPECT_EQ(grid().ColAlignment(2), flexAlignRightCenter);
    EXPECT_EQ(grid().ColAlignment(3), flexAlignGeneral);
    EXPECT_GT(grid().ColWidth(0), 3 * grid().ColWidth(1));
    EXPECT_GT(grid().ColWidth(1), grid().ColWidth(2));

    // The part after `;` fills column 0 of the rows below the headings: "1|2|3" makes three rows,
    // four with the heading. The leading `|` leaves heading 0 empty.
    grid().FormatString("|Nom|Club;|1|2|3");
    EXPECT_EQ(grid().Rows(), 4);
    EXPECT_EQ(grid().Cols(), 3);
    EXPECT_EQ(grid().TextMatrix(3, 0), "3");
    EXPECT_EQ(grid().TextMatrix(0, 2), "Club");
}

TEST_F(FlexGridTest, SortCodesOrderAsTheGridControl)
{
    struct Case {
        int code;
        QStringList before, after;
    };
    // Generic ascending puts numbers first in numeric order (2.5, 9, 10), then the empty cell,
    // then text ignoring case, so "abc" precedes "Abd". Descending is the exact reverse.
    const QStringList mixed{"10", "abc", "9", "", "Abd", "2.5"};
    const QStringList letters{"b", "A", "a", "B"};
    const Case cases[] = {
        {flexSortGenericAscending, mixed, {"2.5", "9", "10", "", "abc", "Abd"}},
        {flexSortGenericDescending, mixed, {"Abd", "abc", "", "10", "9", "2.5"}},
        {flexSortNumericAscending, {"12 ans", "exempt", "3", "-1"}, {"-1", "exempt", "3", "12 ans"}},
        {flexSortNumericDescending, {"12 ans", "exempt", "3", "-1"}, {"12 ans", "3", "exempt", "-1"}},
        {flexSortStringNoCaseAscending, letters, {"A", "a", "b", "B"}},
        {flexSortStringNoCaseDescending, letters, {"b", "B", "A", "a"}},
        {flexSortStringAscending, letters, {"a", "A", "b", "B"}},
        {flexSortStringDescending, letters, {"B", "b", "A", "a"}},
        {flexSortStringNoCaseAscending, {"Zoé", "émile", "Eric"}, {"émile", "Eric", "Zoé"}},
    };
    grid().FixedCols(0);
    for (const Case& c : cases) {
        fill(c.before);
        sortAll(0, c.code);
        EXPECT_EQ(column(), c.after) << "code " << c.code;
    }
    // A code outside the listed sort codes throws.
    EXPECT_THROW(grid().Sort(9), UiError);
}

TEST_F(FlexGridTest, SortMovesWholeRowsWithTheirDataStablyAndOnlyRowToRowSel)
{
    // Column 0 is fixed, yet the sort below still orders it.
    grid().FixedCols(1);
    grid().Cols(2);
    grid().Rows(1);
    grid().TextMatrix(0, 1, "heading");
    const QStringList numbers{"3", "1", "2", "1", "9"};
    for (int i = 0; i < numbers.size(); ++i) {
        grid().AddItem(numbers[i] + "\t" + QString("row%1").arg(i));
        // Row data is attached to each row so the test can see it travel with the row.
        grid().RowData(grid().Rows() - 1, 100 + i);
    }
    // Rows 1..4 only, on the fixed column 0; row 5 stays last.
    grid().Row(1);
    // Only rows 1 to 4 are selected, so row 5 ("9") is not moved. The two "1" rows keep their
    // order, row1 before row3, which shows the sort is stable.
    grid().RowSel(4);
    grid().Col(0);
    grid().ColSel(0);
    grid().Sort(flexSortGenericAscending);
    EXPECT_EQ(column(0), QStringList({"1", "1", "2", "3", "9"}));
    EXPECT_EQ(column(1), QStringList({"row1", "row3", "row2", "row0", "row4"}));
    EXPECT_EQ(grid().RowData(1), 101);
    EXPECT_EQ(grid().RowData(2), 103);
    EXPECT_EQ(grid().TextMatrix(0, 1), "heading");

    // A selection starting on the heading row never moves it.
    grid().Row(0);
    grid().RowSel(5);
    // The range starts at the fixed heading row 0, but only rows 1 to 5 are reordered.
    grid().Sort(flexSortGenericDescending);
    EXPECT_EQ(grid().TextMatrix(0, 1), "heading");
    EXPECT_EQ(column(0), QStringList({"9", "3", "2", "1", "1"}));
}

TEST_F(FlexGridTest, TopRowIsClampedToTheRowsThatCanScroll)
{
    grid().Rows(1);
    for (int i = 1; i <= 60; ++i)
        grid().AddItem(QString::number(i));
    // A too-large top row is clamped to the largest one that still shows the last row. The exact
    // value depends on the row height, hence the 40 to 60 bounds.
    grid().TopRow(1000);
    const int last = grid().TopRow();
    EXPECT_LT(last, 60);
    EXPECT_GT(last, 40);
    EXPECT_EQ(grid().cellRect(60, 0).bottom() < grid().widget()->height(), true);
    grid().TopRow(0);
    // Zero is clamped up to the first non-fixed row.
    EXPECT_EQ(grid().TopRow(), 1);
    // Once every row fits, scrolling is undone and the top returns to 1.
    grid().Rows(5);
    EXPECT_EQ(grid().TopRow(), 1);

    // Scrolled to the end, then cut to rows that all show: unscrolled again.
    grid().Rows(61);
    grid().TopRow(1000);
    EXPECT_EQ(grid().TopRow(), last);
    grid().Rows(5);
    EXPECT_EQ(grid().TopRow(), 1);
}

TEST_F(FlexGridTest, TheScrollBarsFollowAFillOnceAndBeforeTheNextPaint)
{
    auto* view = qobject_cast<QAbstractScrollArea*>(grid().widget());
    ASSERT_NE(view, nullptr);
    QScrollBar* bar = view->verticalScrollBar();
    int rangeChanges = 0;
    QObject::connect(bar, &QScrollBar::rangeChanged, view, [&] { ++rangeChanges; });
    grid().Rows(1);
    for (int i = 1; i <= 1000; ++i)
        grid().AddItem(QString::number(i));
    QCoreApplication::processEvents();
    // A thousand `AddItem` calls bring one range change after the event loop turns, not one per
    // row.
    EXPECT_EQ(rangeChanges, 1);
    grid().TopRow(1000);
    QCoreApplication::processEvents();
    EXPECT_GT(grid().TopRow(), 900);
    // The bar counts in non-fixed rows, so its maximum is the last top row minus the fixed rows.
    EXPECT_EQ(bar->maximum(), grid().TopRow() - grid().FixedRows());
    EXPECT_EQ(bar->value(), bar->maximum());

    // A paint before the event loop turns shows the rows as they are.
    grid().Rows(3);
    // A synchronous repaint before the event loop runs must already see the cut range of 0.
    view->viewport()->repaint();
    EXPECT_EQ(bar->maximum(), 0);
    EXPECT_EQ(bar->value(), 0);
}

TEST_F(FlexGridTest, TheWidthForTheColumnsCountsTheScrollBarOnlyWhenTheRowsOverflow)
{
    auto* view = qobject_cast<QAbstractScrollArea*>(grid().widget());
    ASSERT_NE(view, nullptr);
    grid().FormatString("<Nom                                |>Points |>Dif.");
    // The last column's width comes from its heading text.
    EXPECT_DOUBLE_EQ(grid().cellWidthOf("Dif."), grid().ColWidth(2));
    // Sets the width the grid asks for, lets the layout run, then checks that the last column ends
    // inside the viewport and there is nothing to scroll sideways.
    const auto fitted = [&] {
        grid().Width(grid().widthForColumns());
        QCoreApplication::processEvents();
        return grid().cellRect(0, 2).right() < view->viewport()->width() && view->horizontalScrollBar()->maximum() == 0;
    };
    fill({"a", "b"});
    const double fewRows = grid().widthForColumns();
    EXPECT_TRUE(fitted());
    EXPECT_FALSE(view->verticalScrollBar()->isVisible());
    fill(QStringList(60, "x"));
    // With 60 rows the vertical bar shows, and the needed width grows by exactly its hinted width,
    // converted to twips.
    EXPECT_DOUBLE_EQ(grid().widthForColumns(), fewRows + twipsX(view->verticalScrollBar()->sizeHint().width()));
    EXPECT_TRUE(fitted());
    EXPECT_TRUE(view->verticalScrollBar()->isVisible());
}

TEST_F(FlexGridTest, RowsFollowTheGridsFont)
{
    grid().Rows(1);
    for (int i = 1; i <= 60; ++i)
        grid().AddItem(QString::number(i));
    const double height = grid().RowHeight(1);
    grid().TopRow(1000);
    const int lastTop = grid().TopRow();
    // Doubling the font makes rows taller, so fewer fit and the top row that shows the last one
    // comes later.
    grid().FontSize(grid().FontSize() * 2);
    EXPECT_GT(grid().RowHeight(1), height);
    grid().TopRow(1000);
    EXPECT_GT(grid().TopRow(), lastTop);  // fewer rows fit below it
    EXPECT_EQ(grid().cellRect(60, 0).bottom() < grid().widget()->height(), true);
}

TEST_F(FlexGridTest, ALeftClickMovesTheCurrentCellThenMouseDownMouseUpClick)
{
    grid().FixedCols(0);
    grid().Cols(3);
    grid().Rows(1);
    for (int i = 1; i <= 5; ++i)
        grid().AddItem(QString("a%1\tb%1\tc%1").arg(i));
    clickCell(grid(), 3, 1, Qt::LeftButton);
    EXPECT_EQ(grid().Row(), 3);
    EXPECT_EQ(grid().Col(), 1);
    EXPECT_EQ(grid().MouseRow(), 3);
    EXPECT_EQ(grid().MouseCol(), 1);
    // Button 1 is the left button and shift 0 means no modifier. The current cell has already
    // moved when `MouseDown` is logged.
    EXPECT_EQ(w->events, QStringList({"MouseDown:1:0", "MouseUp:1", "Click"}));
    // X is in twips from the grid's left, like ColWidth.
    EXPECT_GT(w->lastX, grid().ColWidth(0));
    EXPECT_LT(w->lastX, grid().ColWidth(0) + grid().ColWidth(1));

    w->events.clear();
    // A shift click extends the selection to row 5 and leaves `Row` where it was.
    clickCell(grid(), 5, 2, Qt::LeftButton, Qt::ShiftModifier);
    EXPECT_EQ(grid().Row(), 3);
    EXPECT_EQ(grid().RowSel(), 5);
    EXPECT_EQ(w->events.first(), "MouseDown:1:1");
}

TEST_F(FlexGridTest, APressWhoseFocusMoveRebuiltTheGridIsDropped)
{
    grid().Rows(1);
    for (int i = 1; i <= 5; ++i)
        grid().AddItem(QString("a%1").arg(i));
    // When the box loses focus, the hook rebuilds the grid with three rows and puts the current
    // row at 1.
    w->onBoxLeft = [this] {
        grid().Rows(1);
        for (int i = 1; i <= 3; ++i)
            grid().AddItem(QString("b%1").arg(i));
        grid().Row(1);
    };
    focus(w->box);
    // The press takes the focus from the box, which triggers the hook. Because the grid was
    // rebuilt under it, the press is dropped: no events, and the current row stays where the hook
    // put it.
    clickCell(grid(), 3, 0);
    EXPECT_EQ(column(), QStringList({"b1", "b2", "b3"}));
    EXPECT_EQ(grid().Row(), 1);  // not the row under the pointer
    EXPECT_TRUE(w->events.isEmpty());

    clickCell(grid(), 2, 0);  // the grid has the focus now: this one acts
    EXPECT_EQ(grid().Row(), 2);
    EXPECT_EQ(w->events, QStringList({"MouseDown:1:0", "MouseUp:1", "Click"}));

    // A LostFocus that leaves the grid as it was lets the click through.
    w->events.clear();
    // A hook that does nothing leaves the grid unchanged, so the press goes through.
    w->onBoxLeft = [] {};
    focus(w->box);
    clickCell(grid(), 1, 0);
    EXPECT_EQ(grid().Row(), 1);
    EXPECT_EQ(w->events, QStringList({"MouseDown:1:0", "MouseUp:1", "Click"}));
}

TEST_F(FlexGridTest, ARightClickMovesNeitherTheCurrentCellNorTheSelection)
{
    grid().Rows(1);
    for (int i = 1; i <= 5; ++i)
        grid().AddItem(QString("%1\tx").arg(i));
    grid().Row(2);
    grid().RowSel(4);
    // A right click updates `MouseRow` and reports button 2, but leaves `Row` and `RowSel` alone.
    clickCell(grid(), 5, 1, Qt::RightButton);
    EXPECT_EQ(grid().Row(), 2);
    EXPECT_EQ(grid().RowSel(), 4);
    EXPECT_EQ(grid().MouseRow(), 5);
    EXPECT_EQ(w->events, QStringList({"MouseDown:2:0", "MouseUp:2", "Click"}));
}

TEST_F(FlexGridTest, ADoubleClickComesInTheOriginalOrder)
{
    grid().Rows(1);
    grid().AddItem("1\tx");
    dblClickCell(grid(), 1, 1);
    // The second press produces `DblClick` and then its `MouseUp`, with no second `MouseDown` or
    // `Click`.
    EXPECT_EQ(w->events, QStringList({"MouseDown:1:0", "MouseUp:1", "Click", "DblClick", "MouseUp:1"}));
}

TEST_F(FlexGridTest, MouseRowCountsTheScrolledRows)
{
    grid().Rows(1);
    for (int i = 1; i <= 60; ++i)
        grid().AddItem(QString::number(i));
    grid().TopRow(20);
    clickCell(grid(), 20, 1);
    // `MouseRow` gives the grid row, not the position within the view: row 20 is at the top once
    // scrolled.
    EXPECT_EQ(grid().MouseRow(), 20);
    EXPECT_EQ(grid().Row(), 20);
    // Row 5 is scrolled out of view, so it has no rectangle.
    EXPECT_TRUE(grid().cellRect(5, 1).isEmpty());
}

TEST_F(FlexGridTest, AClickOnAHeadingSelectsTheColumn)
{
    grid().Rows(1);
    for (int i = 1; i <= 4; ++i)
        grid().AddItem(QString("%1\tx").arg(i));
    // Clicking heading row 0 selects every non-fixed row, here 1 to 4, in the column clicked.
    clickCell(grid(), 0, 1);
    EXPECT_EQ(grid().Row(), 1);
    EXPECT_EQ(grid().RowSel(), 4);
    EXPECT_EQ(grid().Col(), 1);
}

TEST_F(FlexGridTest, CellColoursAndItalicsBelongToTheCurrentCell)
{
    grid().Rows(3);
    // The `Cell*` properties act on the cell at `Row`/`Col` and move with them.
    grid().Row(2);
    grid().Col(1);
    EXPECT_EQ(grid().CellBackColor(), grid().BackColor());
    grid().CellBackColor(RGB(255, 0, 0));
    grid().CellForeColor(vbHighlightText);
    grid().CellFontItalic(true);
    grid().Text("***Supprimé***");
    grid().Row(1);
    EXPECT_EQ(grid().CellBackColor(), grid().BackColor());
    EXPECT_FALSE(grid().CellFontItalic());
    grid().Row(2);
    EXPECT_EQ(grid().CellBackColor(), RGB(255, 0, 0));
    EXPECT_EQ(grid().CellForeColor(), vbHighlightText);
    EXPECT_TRUE(grid().CellFontItalic());
    EXPECT_EQ(grid().TextMatrix(2, 1), "***Supprimé***");
    // Turning redraw off and on, then refreshing, must complete without error.
    grid().Redraw(false);
    grid().Redraw(true);
    grid().Refresh();
}

}  // namespace
