/*
 * Wraps a Qt check box as a control whose Click fires on each change of value, whether from a user
 * click through the clicked signal or from code through Value.
 */
#include "platform/ui/CheckBox.h"

#include "platform/ui/Constants.h"

#include <QCheckBox>
#include <QSignalBlocker>

namespace qv::ui {

CheckBox::CheckBox(Form* form, const QString& name, Control* container) : CheckBox(form, name, -1, container) {}

CheckBox::CheckBox(Form* form, const QString& name, int index, Control* container)
    : Control(form, ControlKind::CheckBox, name, index, container), box_(new QCheckBox(parentWidget()))
{
    box_->setAutoFillBackground(true);
    listen(box_, &QCheckBox::clicked, [this](bool) { Click(); });
    setWidget(box_);
}

QString CheckBox::Caption() const { return box_->text(); }
void CheckBox::Caption(const QString& caption) { box_->setText(caption); }

int CheckBox::Value() const { return box_->isChecked() ? vbChecked : vbUnchecked; }

void CheckBox::Value(int value)
{
    // Any value other than vbUnchecked checks the box, so 2 or -1 check it just as vbChecked does.
    const bool checked = value != vbUnchecked;
    // Setting the value the box already holds changes nothing and fires no Click.
    if (checked == box_->isChecked())
        return;
    {
        // The box's signals are blocked while code sets the state, and Click is fired once, by
        // hand, after the blocker ends.
        const QSignalBlocker blocker(box_);
        box_->setChecked(checked);
    }
    Click();
}

}  // namespace qv::ui
