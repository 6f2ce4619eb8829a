/*
 * Each menu is a QAction, and its triggered signal becomes Click. A top menu's action sits in the
 * form's menu bar; an entry's sits in its parent's QMenu. entries() makes that QMenu for the first
 * entry and attaches it to the parent's action, so that action then opens it.
 */
#include "platform/ui/Menu.h"

#include "platform/ui/Form.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

namespace qv::ui {

Menu::Menu(Form* form, const QString& name, const QString& caption)
    : Control(form, ControlKind::Menu, name, -1, nullptr), parent_(nullptr),
      action_(new QAction(caption, form->menuBar()))
{
    form->menuBar()->addAction(action_);
    listen(action_, &QAction::triggered, [this](bool) { Click(); });
    form->menusChanged();
}

Menu::Menu(Menu* parent, const QString& name, const QString& caption)
    : Control(&parent->Parent(), ControlKind::Menu, name, -1, nullptr), parent_(parent),
      action_(new QAction(caption, parent->entries()))
{
    parent->entries()->addAction(action_);
    listen(action_, &QAction::triggered, [this](bool) { Click(); });
}

Menu::~Menu() = default;

QMenu* Menu::entries()
{
    if (!entries_) {
        entries_ = new QMenu(Parent().menuBar());
        action_->setMenu(entries_);
    }
    return entries_;
}

QString Menu::Caption() const { return action_->text(); }
void Menu::Caption(const QString& caption) { action_->setText(caption); }

void Menu::Visible(bool visible)
{
    Control::Visible(visible);
    action_->setVisible(visible);
    // Only top menus bear on the menu bar, so only they tell the form to reconsider it.
    if (!parent_)
        Parent().menusChanged();
}

void Menu::Enabled(bool enabled)
{
    Control::Enabled(enabled);
    action_->setEnabled(enabled);
}

}  // namespace qv::ui
