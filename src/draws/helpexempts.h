#pragma once
// The byes-rounds help window: explains the byes of the current tournament, tells of which
// number the number of rounds must be a multiple, and stores a valid number of rounds typed in
// it while the tournament has no draw.

#include "platform/ui/Form.h"
#include "platform/ui/Label.h"
#include "platform/ui/TextBox.h"

#include <cstdint>

namespace qv::draws {

class helpexempts : public ui::Form {
public:
    helpexempts();

    void Form_Activate() override;
    void Text1_KeyDown(int& KeyCode, int Shift);

    // The current tournament: its caption and every label set anew; the answer to a number
    // typed for another tournament is emptied.
    void showTournament();

    std::int16_t tour_exempt() const { return tour_exempt_; }

    ui::TextBox Text1{this, "Text1"};
    ui::Label Label7{this, "Label7"};
    ui::Label Label6{this, "Label6"};
    ui::Label Label5{this, "Label5"};
    ui::Label Label4{this, "Label4"};
    ui::Label Label3{this, "Label3"};
    ui::Label Label2{this, "Label2"};
    ui::Label Label1{this, "Label1"};

private:
    std::int16_t tour_exempt_ = 0;    // 0 where no multiple applies
    std::int32_t shownConcours_ = 0;  // the tournament the answer in Label6 is about
};

}  // namespace qv::draws
