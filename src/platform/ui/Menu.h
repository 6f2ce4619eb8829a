#pragma once
// Menus. A top menu is declared with its window, an entry with its menu:
//   Menu Mnu_concours{this, "Mnu_concours", "&Concours"};   // a top menu without entries: Click
//   Menu Mnu_accueil{this, "Mnu_accueil", "     ?"};
//   Menu traduction{&Mnu_accueil, "traduction", "&Langue"};
// A top menu that has entries only opens them. Hiding every top menu hides the menu bar,
// which gives its height to the window's inner area (a Resize follows).

#include "platform/ui/Control.h"

class QAction;
class QMenu;

namespace qv::ui {

class Menu : public Control {
public:
    Menu(Form* form, const QString& name, const QString& caption);
    Menu(Menu* parent, const QString& name, const QString& caption);
    ~Menu() override;

    bool HasPlace() const override { return false; }
    QString Caption() const;
    void Caption(const QString& caption);
    using Control::Enabled;
    using Control::Visible;
    void Visible(bool visible) override;
    void Enabled(bool enabled) override;

    Event<> Click;

private:
    QMenu* entries();

    Menu* parent_;
    QAction* action_;
    QMenu* entries_ = nullptr;
};

}  // namespace qv::ui
