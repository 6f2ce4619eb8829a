#pragma once
// The language window: the choice is stored in the database and relabels the main window.

#include "platform/ui/ComboBox.h"
#include "platform/ui/Form.h"

namespace qv::app {

class langues : public ui::Form {
public:
    langues();

    void Form_Load() override;
    void Qlang_Click();

    ui::ComboBox Qlang{this, QStringLiteral("Qlang")};
};

}  // namespace qv::app
