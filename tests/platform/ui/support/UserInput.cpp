#include "platform/ui/support/UserInput.h"

#include "platform/ui/Control.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/UiError.h"

#include <QAbstractScrollArea>
#include <QComboBox>
#include <QTest>

namespace qv::ui::testing {

namespace {

QWidget* keyTarget(Control& control) { return control.widget(); }

// Check boxes and option buttons answer on their indicator, at their left.
QPoint pressPoint(Control& control)
{
    QWidget* widget = control.widget();
    if (control.Kind() == ControlKind::CheckBox || control.Kind() == ControlKind::OptionButton)
        return QPoint(std::min(8, widget->width() / 2), widget->height() / 2);
    return widget->rect().center();
}

QWidget* gridViewport(FlexGrid& grid) { return static_cast<QAbstractScrollArea*>(grid.widget())->viewport(); }

QPoint centreOf(FlexGrid& grid, int row, int col)
{
    const QRect cell = grid.cellRect(row, col);
    if (cell.isEmpty())
        throw UiError(QStringLiteral("cell %1,%2 is not shown").arg(row).arg(col));
    return cell.center();
}

// A double-click as the user makes it: press, release, the second press, release.
void dblClickAt(QWidget* widget, QPoint at)
{
    QTest::mouseClick(widget, Qt::LeftButton, {}, at);
    QTest::mouseDClick(widget, Qt::LeftButton, {}, at);
    QTest::mouseRelease(widget, Qt::LeftButton, {}, at);
}

}  // namespace

void click(Control& control, Qt::MouseButton button, Qt::KeyboardModifiers modifiers)
{
    QTest::mouseClick(control.widget(), button, modifiers, pressPoint(control));
}

void dblClick(Control& control) { dblClickAt(control.widget(), pressPoint(control)); }

void key(Control& control, Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    QTest::keyClick(keyTarget(control), key, modifiers);
}

void type(Control& control, const QString& text) { QTest::keyClicks(keyTarget(control), text); }

void clickCell(FlexGrid& grid, int row, int col, Qt::MouseButton button, Qt::KeyboardModifiers modifiers)
{
    QTest::mouseClick(gridViewport(grid), button, modifiers, centreOf(grid, row, col));
}

void dblClickCell(FlexGrid& grid, int row, int col) { dblClickAt(gridViewport(grid), centreOf(grid, row, col)); }

}  // namespace qv::ui::testing
