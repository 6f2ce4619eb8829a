#include "platform/ui/OptionButton.h"

#include "platform/ui/Form.h"

#include <QRadioButton>
#include <QSignalBlocker>

namespace qv::ui {

OptionButton::OptionButton(Form* form, const QString& name, Control* container)
    : OptionButton(form, name, -1, container)
{}

OptionButton::OptionButton(Form* form, const QString& name, int index, Control* container)
    : Control(form, ControlKind::OptionButton, name, index, container), button_(new QRadioButton(parentWidget()))
{
    // Exclusivity is ours: Qt's would forbid leaving none selected.
    button_->setAutoExclusive(false);
    button_->setAutoFillBackground(true);
    listen(button_, &QRadioButton::clicked, [this](bool checked) {
        if (!checked) {
            show(true);  // a click on the selected button leaves it selected, without Click
            return;
        }
        select();
    });
    setWidget(button_);
}

QString OptionButton::Caption() const { return button_->text(); }
void OptionButton::Caption(const QString& caption) { button_->setText(caption); }

bool OptionButton::Value() const { return button_->isChecked(); }

void OptionButton::Value(bool selected)
{
    if (!selected) {
        show(false);
        return;
    }
    if (!Value())
        select();
}

void OptionButton::show(bool selected)
{
    const QSignalBlocker blocker(button_);
    button_->setChecked(selected);
}

void OptionButton::select()
{
    for (Control* other : Parent().Controls()) {
        if (other == this || other->Kind() != ControlKind::OptionButton || other->Container() != Container())
            continue;
        static_cast<OptionButton*>(other)->show(false);
    }
    show(true);
    Click();
}

}  // namespace qv::ui
