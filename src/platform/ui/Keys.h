#pragma once
// Qt keyboard and mouse state in the original toolkit's terms.

#include <Qt>

class QKeyEvent;

namespace qv::ui {

int vbKeyCode(const QKeyEvent& event);         // 0 for keys without a code
int vbKeyAscii(const QKeyEvent& event);        // 0 when the key types no character
int vbShift(Qt::KeyboardModifiers modifiers);  // vbShiftMask | vbCtrlMask | vbAltMask
int vbButton(Qt::MouseButton button);          // vbLeftButton, vbRightButton, vbMiddleButton

}  // namespace qv::ui
