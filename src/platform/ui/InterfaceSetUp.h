#pragma once
// Everything the windows and boxes look and read like, set once where the program starts,
// after the QApplication exists and before any window: the style (InterfaceStyle.h), the font
// (InterfaceFont.h), Qt's own texts in French (FrenchTexts.h), and Qt's pixmap cache kept empty.
//
// The style caches what it paints under names that carry the palette's serial, and each window
// made anew has palettes of its own; Qt keeps every such name for good (whatever the cache's
// limit, even once cleared), some 14 KB a cycle of the windows. Nothing is cached: the style
// paints its controls each time.

namespace qv::ui {

// False when Qt's French translations are not installed (the boxes then read in English).
bool setUpInterface();

}  // namespace qv::ui
