#pragma once
// The task bar's entry of a window. Qt names no such hint: on X11 the window asks the window
// manager to leave it out (_NET_WM_STATE_SKIP_TASKBAR), which it reads as the window is mapped
// and forgets when it is hidden.

class QWindow;

namespace qv::ui {

// Before each showing of the native window; nothing on another window system.
void leaveOutOfTaskbar(QWindow& window);

}  // namespace qv::ui
