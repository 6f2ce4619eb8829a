#pragma once
// The members of one team in the chosen round, opened by a double-click on a team box of
// the result window in use. A fresh window at each opening; it closes as soon as the user
// goes to another window.

#include "platform/ui/FlexGrid.h"
#include "platform/ui/Form.h"

#include <cstdint>

namespace qv::results {

// The team the window lists; set by the opener before it loads the window.
std::int16_t& numequipe();

class listequipe : public ui::Form {
public:
    listequipe();

    void Form_Load() override;
    void Form_LostFocus() override;
    // The grid holds the focus: the user leaving the window shows as its deactivation.
    void Form_Deactivate() override;

    ui::FlexGrid Les_équipes{this, "Les_équipes"};
};

// A double-click on a team box: for teams of drawn players, when the box holds a team
// number, closes any open composition window and opens one for that team.
void showTeamComposition(const QString& boxText);

}  // namespace qv::results
