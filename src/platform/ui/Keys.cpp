/*
 * Translates Qt key events, modifiers and mouse buttons into the original toolkit's key codes,
 * typed character codes, shift masks and button codes. Return, Enter, Escape and Backspace give
 * the same value as a key code and as a typed character, both through typedControlCode.
 */
#include "platform/ui/Keys.h"

#include "platform/ui/Constants.h"

#include <QKeyEvent>

namespace qv::ui {
namespace {

// The keys that type a control character: their key code is that character, as KeyAscii gives it.
int typedControlCode(int key)
{
    switch (key) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return vbKeyReturn;
    case Qt::Key_Escape:
        return vbKeyEscape;
    case Qt::Key_Backspace:
        return vbKeyBack;
    default:
        return 0;
    }
}

}  // namespace

int vbKeyCode(const QKeyEvent& event)
{
    const int key = event.key();
    const bool keypad = event.modifiers() & Qt::KeypadModifier;
    // Keypad digits are tested first; otherwise they would map to the top-row digit codes. Keypad
    // 7 gives vbKeyNumpad0 + 7.
    if (keypad && key >= Qt::Key_0 && key <= Qt::Key_9)
        return vbKeyNumpad0 + (key - Qt::Key_0);
    if (key >= Qt::Key_0 && key <= Qt::Key_9)
        return vbKey0 + (key - Qt::Key_0);
    // Qt gives Key_A for both 'a' and 'A', so a letter's code does not depend on Shift.
    if (key >= Qt::Key_A && key <= Qt::Key_Z)
        return vbKeyA + (key - Qt::Key_A);
    if (key >= Qt::Key_F1 && key <= Qt::Key_F12)
        return vbKeyF1 + (key - Qt::Key_F1);
    // Tested before the switch, so Return and Enter both give vbKeyReturn.
    if (const int code = typedControlCode(key))
        return code;
    switch (key) {
    case Qt::Key_Tab:
    // Shift+Tab arrives as Backtab; it maps to Tab, and the Shift shows up in vbShift.
    case Qt::Key_Backtab:
        return vbKeyTab;
    case Qt::Key_Space:
        return vbKeySpace;
    case Qt::Key_PageUp:
        return vbKeyPageUp;
    case Qt::Key_PageDown:
        return vbKeyPageDown;
    case Qt::Key_End:
        return vbKeyEnd;
    case Qt::Key_Home:
        return vbKeyHome;
    case Qt::Key_Left:
        return vbKeyLeft;
    case Qt::Key_Up:
        return vbKeyUp;
    case Qt::Key_Right:
        return vbKeyRight;
    case Qt::Key_Down:
        return vbKeyDown;
    case Qt::Key_Insert:
        return vbKeyInsert;
    case Qt::Key_Delete:
        return vbKeyDelete;
    case Qt::Key_Shift:
        return vbKeyShift;
    case Qt::Key_Control:
        return vbKeyControl;
    case Qt::Key_Alt:
        return vbKeyMenu;
    default:
        return 0;
    }
}

int vbKeyAscii(const QKeyEvent& event)
{
    if (const int code = typedControlCode(event.key()))
        return code;
    const QString text = event.text();
    // Only a single printable character counts: multi-character text and other control characters
    // give 0.
    if (text.size() != 1 || !text.at(0).isPrint())
        return 0;
    // The UTF-16 code unit, so 'é' gives 233.
    return text.at(0).unicode();
}

int vbShift(Qt::KeyboardModifiers modifiers)
{
    // The masks combine: Shift with Ctrl gives vbShiftMask | vbCtrlMask.
    int shift = 0;
    if (modifiers & Qt::ShiftModifier)
        shift |= vbShiftMask;
    if (modifiers & Qt::ControlModifier)
        shift |= vbCtrlMask;
    if (modifiers & Qt::AltModifier)
        shift |= vbAltMask;
    return shift;
}

int vbButton(Qt::MouseButton button)
{
    switch (button) {
    case Qt::LeftButton:
        return vbLeftButton;
    case Qt::RightButton:
        return vbRightButton;
    case Qt::MiddleButton:
        return vbMiddleButton;
    // Any other button gives 0.
    default:
        return 0;
    }
}

}  // namespace qv::ui
