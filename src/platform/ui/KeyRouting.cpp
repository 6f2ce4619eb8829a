/*
 * Runs a box's KeyDown and KeyPress handlers for one Qt key event, then tells the box whether to
 * drop the key or type another character in its place.
 */
#include "platform/ui/KeyRouting.h"

#include "platform/ui/Control.h"
#include "platform/ui/FocusModel.h"
#include "platform/ui/Form.h"
#include "platform/ui/Keys.h"

#include <QKeyEvent>

namespace qv::ui {

KeyOutcome routeKey(Control& control, const QKeyEvent& key, const Event<int&, int>& keyDown,
                    const Event<int&>& keyPress)
{
    Control* focusBefore = focusModel().focusedControl();
    auto leftAlone = [&] { return control.Parent().isUnloading() || focusModel().focusedControl() != focusBefore; };

    int keyCode = vbKeyCode(key);
    if (keyCode != 0) {
        keyDown(keyCode, vbShift(key.modifiers()));
        if (keyCode == 0 || leftAlone())
            return {true, 0};
    }
    // Ctrl and Alt combinations get no KeyPress and reach the box unchanged.
    if (key.modifiers() & (Qt::ControlModifier | Qt::AltModifier))
        return {};
    const int typed = vbKeyAscii(key);
    if (typed == 0)
        return {};
    int keyAscii = typed;
    keyPress(keyAscii);
    if (keyAscii == 0 || leftAlone())
        return {true, 0};
    // A handler that turns 'a' (97) into 'A' (65) yields {true, 65}.
    if (keyAscii != typed)
        return {true, keyAscii};
    return {};
}

}  // namespace qv::ui
