#pragma once
// The user's hand on a real X display: keys and clicks sent through the X server (xdotool),
// so that they reach the program as a person's would, window manager included. Each waits
// for xdotool to finish; a failure to run it fails the test.

#include <QPoint>
#include <QRect>
#include <QString>
#include <QStringList>
#include <vector>

class QDialog;
class QWidget;

namespace qv::e2e {

bool xdotoolAvailable();

// Keys in xdotool's names ("Return", "Escape", "alt+F4") to the box, once the window manager
// gave it the keyboard.
void xKeys(const QDialog& box, const QString& keys);
// A left click in the middle of the box's button that reads `text` ("&" left out).
void xClickButton(const QDialog& box, const QString& text);

// What a person does without looking where the keyboard is: xdotool's commands (keys typed
// into whatever window has the X focus, clicks where the pointer is moved) while the program
// goes on taking its events, as it does between a person's keystrokes.
class XHand {
public:
    XHand& type(const QString& text);                // digits, letters and "/", one key each, at a typist's pace
    XHand& key(const QString& names);                // "Return", "BackSpace", "alt+o"
    XHand& click(const QWidget& widget, QPoint at);  // a left click there (widget coordinates)
    XHand& click(const QWidget& widget);             // in its middle
    XHand& clickTitleBar(const QWidget& window);     // in the middle of the title bar of its frame
    void run();  // sends them all (keys after a click once the program took it), then forgets them

private:
    std::vector<QStringList> parts_{1};  // xdotool's commands, a new part after each click
    bool keysLast_ = false;
};

// The X window that has the keyboard's focus; 0 while none has it.
unsigned long xFocusedWindow();
// Whether the window manager lists the hint in _NET_SUPPORTED (none does under twm).
bool windowManagerLists(const char* hint);

// Where the X server shows the window's inner area, and its frame as the window manager says it
// drew it (_NET_FRAME_EXTENTS): Qt may not have heard of the last move yet.
QPoint xInnerOrigin(const QWidget& window);
QRect xFrame(const QWidget& window);
// Whether the window carries that state for the window manager ("_NET_WM_STATE_SKIP_TASKBAR").
bool xHasState(const QWidget& window, const char* state);

// Waits until the window manager has answered everything the program asked of it so far, and
// the program has taken what it did meanwhile.
void windowManagerCaughtUp();

}  // namespace qv::e2e
