#pragma once
// The list of tournaments: every tournament, read when the window loads, sorted by a right
// click on a column.

#include "platform/ui/FlexGrid.h"
#include "platform/ui/Form.h"

namespace qv::tournaments {

class Listco : public ui::Form {
public:
    Listco();

    void Form_Load() override;
    void Form_Resize() override;
    void Liste_c_MouseDown(int Button, int Shift, double X, double Y);

    ui::FlexGrid Liste_c{this, "Liste_c"};
};

}  // namespace qv::tournaments
