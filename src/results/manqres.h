#pragma once
// The games of the chosen round still without a result, refilled when it is activated while
// out of date. A click puts the game into the result window in use, to record its result.

#include "platform/ui/FlexGrid.h"
#include "platform/ui/Form.h"

#include <cstdint>

namespace qv::results {

class manqres : public ui::Form {
public:
    manqres();

    void Form_Load() override;
    void Form_Activate() override;
    void Form_Resize() override;
    void les_resultats_MouseDown(int Button, int Shift, double X, double Y);
    void les_resultats_Click();
    void affmanquants();

    ui::FlexGrid les_resultats{this, "les_resultats", 0};

private:
    bool noclick_ = false;   // the last press on the grid was not the right button
    std::int16_t tour_ = 0;  // the round listed
};

}  // namespace qv::results
