#pragma once
// Proportional layout: a window's controls keep their places and sizes in proportion to the
// window's inner size, against the size it had at its first layout in the run. Called from
// the windows' Form_Resize (which also runs at the first Show, recording the window).
//
// A control parked out of sight has its left edge at its real left minus 75000; it stays
// parked at its scaled place. Design geometry must therefore use no other negative left.

namespace qv::ui {
class Form;
}

namespace qv::common {

void redimform(ui::Form& window);

// Forgets every recorded window and control: for tests, which make windows anew.
void forgetLayoutRecords();

}  // namespace qv::common
