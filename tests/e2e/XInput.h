#pragma once
// The user's hand on a real X display: keys and clicks sent through the X server (xdotool),
// so that they reach the program as a person's would, window manager included. Each waits
// for xdotool to finish; a failure to run it fails the test.

#include <QString>

class QDialog;

namespace qv::e2e {

bool xdotoolAvailable();

// Keys in xdotool's names ("Return", "Escape", "alt+F4") to the box, with the keyboard's
// focus on it (as after a click on the box).
void xKeys(const QDialog& box, const QString& keys);
// A left click in the middle of the box's button that reads `text` ("&" left out).
void xClickButton(const QDialog& box, const QString& text);

}  // namespace qv::e2e
