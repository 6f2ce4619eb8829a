#pragma once
// The font of every window and box: Liberation Sans at 8 points, which has the widths of
// the system font the windows' twips geometry was drawn for, so that their texts fit. The
// fonts the windows name ("MS Sans Serif", "Courier") are taken from the same family.
// Set once at start-up, after the QApplication exists and before any window.

namespace qv::ui {

void useInterfaceFont();

}  // namespace qv::ui
