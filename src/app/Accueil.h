#pragma once
// The about window. A double-click on it ends the program at once.

#include "platform/ui/Form.h"
#include "platform/ui/TextBox.h"

namespace qv::app {

class Accueil : public ui::Form {
public:
    Accueil();

    void Form_Load() override;
    void Form_Resize() override;
    void Form_DblClick() override;

    ui::TextBox Apropos{this, QStringLiteral("Apropos")};
};

}  // namespace qv::app
