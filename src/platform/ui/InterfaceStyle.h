#pragma once
// The look of every window: Qt's Fusion style, whose focus mark around the text of a check box
// or an option button is drawn in a colour that stands out from the background behind it
// (Fusion's own, a faint tint of the highlight, can hardly be seen on a coloured window).
// Set once at start-up, after the QApplication exists and before any window.

namespace qv::ui {

void useInterfaceStyle();

}  // namespace qv::ui
