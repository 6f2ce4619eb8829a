#pragma once
// What the user does, as the window layer sees it: the Qt glue calls these, and tests
// drive them when a real Qt event is not practical (window activation under the offscreen
// platform). Each runs like a real event: through the guard, refused while busy.

namespace qv::ui {

class Form;
class Control;

namespace user {

void activate(Form& form);     // brings the window forward, as a click on its title bar
void focus(Control& control);  // moves into the control, as a click or a Tab would

}  // namespace user
}  // namespace qv::ui
