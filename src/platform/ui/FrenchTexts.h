#pragma once
// Qt's own texts in French: the buttons of message and input boxes ("Oui", "Non",
// "Annuler", "OK") and the menus Qt shows by itself (a text box's context menu). Loaded
// once at start-up, after the QApplication exists.

namespace qv::ui {

// False when Qt's French translations are not installed (the boxes then read in English).
bool loadFrenchQtTexts();

}  // namespace qv::ui
