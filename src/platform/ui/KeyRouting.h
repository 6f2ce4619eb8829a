#pragma once
// Internal: the keyboard events of text boxes and combo boxes. KeyDown runs before the box
// sees the key, then KeyPress for a typed character; either may cancel the key (KeyCode or
// KeyAscii set to 0), KeyPress may change the character, and a handler that moves the focus
// keeps the key from the box it left.

#include "platform/ui/Event.h"

class QKeyEvent;

namespace qv::ui {

class Control;

struct KeyOutcome {
    bool eaten = false;
    int replacement = 0;  // a character to type instead of the key's own (the key is then eaten)
};

KeyOutcome routeKey(Control& control, const QKeyEvent& key, const Event<int&, int>& keyDown,
                    const Event<int&>& keyPress);

}  // namespace qv::ui
