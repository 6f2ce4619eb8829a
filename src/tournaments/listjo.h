#pragma once
// The list of known players not entered in the entry window's tournament, rebuilt at every
// activation: a double-click copies a player into the entry window, a search box scrolls to a
// name, a right click sorts, and a Shift-click range of players can be deleted with all their
// entries.

#include "platform/ui/Color.h"
#include "platform/ui/CommandButton.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/Form.h"
#include "platform/ui/Label.h"
#include "platform/ui/TextBox.h"

#include <cstdint>

namespace qv::tournaments {

class listjo : public ui::Form {
public:
    listjo();

    void Form_Activate() override;
    void Form_Resize() override;
    void Form_Unload(int& Cancel) override;
    void Les_équipes_Click();
    void Les_équipes_DblClick();
    void Les_équipes_MouseDown(int Button, int Shift, double X, double Y);
    void Les_équipes_MouseUp(int Button, int Shift, double X, double Y);
    void recherche_Change();
    void recherche_LostFocus();
    void Command1_Click();

    ui::Label Labrech{this, "Labrech"};
    ui::TextBox recherche{this, "recherche"};
    ui::PictureButton Command1{this, "Command1"};
    ui::FlexGrid Les_équipes{this, "Les_équipes"};

private:
    void paintRow(int row, ui::Color color);
    void paintRange(int first, int last);
    void paintNameCell(int row, ui::Color back, ui::Color fore);
    void deleteRange(int first, int last);

    std::int32_t debsel = 0;  // the Shift-click anchors, rows of the grid; 0: not set
    std::int32_t finsel = 0;
    std::int32_t exrow = 0;        // the row the search highlighted last
    std::int16_t suppencours = 0;  // -1 while a deletion runs: no rebuild then
};

}  // namespace qv::tournaments
