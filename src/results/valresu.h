#pragma once
// The games of the chosen round with a result, and its byes, refilled when it is activated
// while out of date. A click puts the game and its scores into the result window in use, to
// correct them.

#include "platform/ui/CheckBox.h"
#include "platform/ui/CommandButton.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/Form.h"

#include <cstdint>

namespace qv::results {

class valresu : public ui::Form {
public:
    valresu();

    void Form_Load() override;
    void Form_Activate() override;
    void les_resultats_MouseDown(int Button, int Shift, double X, double Y);
    void les_resultats_Click();
    void imprime_Click();
    void affenregistres();

    ui::FlexGrid les_resultats{this, "les_resultats", 0};
    ui::CheckBox Detail{this, "Detail"};
    ui::CheckBox TOTAL{this, "TOTAL"};
    ui::PictureButton imprime{this, "imprime"};

private:
    bool noclick_ = false;
    std::int32_t concours_ = 0;  // the tournament and round the list was last filled for
    std::int16_t tour_ = 0;
};

}  // namespace qv::results
