#pragma once
// The user's hand in window tests: real Qt mouse and key events sent to the controls'
// widgets, so that focus, KeyDown and Click run as in the program. Window activation has
// no reliable Qt event under the offscreen platform: use activate(form), which runs what
// a click on the window's title bar runs. A click on a combo box opens its list: to move
// into one, use focus(combo), then type() or key().

#include "platform/ui/UserActions.h"

#include <QString>
#include <Qt>

namespace qv::ui {
class ComboBox;
class Control;
class FlexGrid;
}  // namespace qv::ui

namespace qv::ui::testing {

using qv::ui::user::activate;
using qv::ui::user::focus;

void click(Control& control, Qt::MouseButton button = Qt::LeftButton, Qt::KeyboardModifiers modifiers = {});
void dblClick(Control& control);
// Keys go to the control's widget; type() sends one key per character.
void key(Control& control, Qt::Key key, Qt::KeyboardModifiers modifiers = {});
void type(Control& control, const QString& text);
// Mouse on a grid cell that is shown (press then release; a double-click adds its own events).
void clickCell(FlexGrid& grid, int row, int col, Qt::MouseButton button = Qt::LeftButton,
               Qt::KeyboardModifiers modifiers = {});
void dblClickCell(FlexGrid& grid, int row, int col);
// A combo box's list opened and one of its items picked there.
void pick(ComboBox& combo, int index);

}  // namespace qv::ui::testing
