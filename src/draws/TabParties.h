#pragma once
// The table of games: every round of the current tournament as lines of fixed-pitch text
// (title, byes, then each game with its pitch and teams), which the printed table reads back.

#include "platform/ui/CommandButton.h"
#include "platform/ui/ControlArray.h"
#include "platform/ui/Form.h"
#include "platform/ui/Label.h"
#include "platform/ui/ListBox.h"

#include <QStringList>

namespace qv::draws {

class TabParties : public ui::Form {
public:
    TabParties();

    void Form_Activate() override;
    void imprimer_Click();

    QStringList lines() const;  // the list as it stands

    ui::ListBox tableau{this, "tableau"};
    ui::PictureButton imprimer{this, "imprimer"};
    ui::ControlArray<ui::Label> TITRE{this, "TITRE", {1}};

private:
    void buildTable();
};

}  // namespace qv::draws
