#pragma once
// Long operations (a draw, a printout, a maintenance command) let the windows repaint
// with DoEvents() but take no new user action: while a BusyScope lives, clicks, keys and
// window closes are refused (our own message boxes still answer).
//
//   BusyScope busy;
//   for (...) { ...; Text1.Text(progress); DoEvents(); }

namespace qv::ui {

class BusyScope {
public:
    BusyScope();
    ~BusyScope();
    BusyScope(const BusyScope&) = delete;
    BusyScope& operator=(const BusyScope&) = delete;
};

bool isBusy();

// Lets pending events run so that windows repaint; never runs a user action.
void DoEvents();

}  // namespace qv::ui
