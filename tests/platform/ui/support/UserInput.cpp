#include "platform/ui/support/UserInput.h"

#include "platform/ui/ComboBox.h"
#include "platform/ui/Control.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/UiError.h"

#include <QAbstractItemView>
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

// Qt's list ignores a release that comes too soon after it opened (the press that opened it):
// the item is chosen by the list's own keys, as a person's mouse would choose it.
void pick(ComboBox& combo, int index)
{
    auto* box = static_cast<QComboBox*>(combo.widget());
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(box->width() - 6, box->height() / 2));
    QAbstractItemView* list = box->view();
    if (!list->isVisible())
        throw UiError(QStringLiteral("%1: the list did not open").arg(combo.Name()));
    list->setCurrentIndex(list->model()->index(index, 0));
    QTest::keyClick(list, Qt::Key_Return);
}

}  // namespace qv::ui::testing
