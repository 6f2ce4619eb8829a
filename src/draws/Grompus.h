#pragma once
// The byes-choice window: how the players left over in a mêlée are absorbed, by byes over the
// rounds ("tours") or by teams of varying size ("joueurs par équipe"). Exactly one box is
// ticked, and `gererompus` follows "joueurs par équipe".

#include "platform/ui/CheckBox.h"
#include "platform/ui/Form.h"
#include "platform/ui/Label.h"

namespace qv::draws {

class Grompus : public ui::Form {
public:
    Grompus();

    void Form_Load() override;
    void Check1_Click();
    void Check2_Click();

    // The tournament whose number is given: its caption, and the box of the current
    // `gererompus` ticked (the choice stays as it is).
    void showTournament(const QString& number);

    ui::CheckBox Check2{this, "Check2"};
    ui::CheckBox Check1{this, "Check1"};
    ui::Label Label2{this, "Label2"};
    ui::Label Label1{this, "Label1"};

private:
    void showByesOption();
    void followCheck1();
    static void clearDrawStatus();
};

}  // namespace qv::draws
