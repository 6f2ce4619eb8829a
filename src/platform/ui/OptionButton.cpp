/*
 * Option buttons do their own exclusivity, and the group is worked out anew at each use: the
 * form's option buttons that share this one's container, in the order of the form's controls.
 * select() unchecks the others and checks this one with signals blocked, then raises Click. Both a
 * user click and Value(true) on an unselected button take that path. Tab and the arrow keys use
 * the same group, skipping buttons that cannot take the focus now.
 */
#include "platform/ui/OptionButton.h"

#include "platform/ui/FocusModel.h"
#include "platform/ui/Form.h"

#include <QKeyEvent>
#include <QRadioButton>
#include <QSignalBlocker>
#include <algorithm>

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
    // With auto-exclusivity off, a click on the checked button unchecks it, and that arrives here
    // as false.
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
    // If the button is already selected, nothing changes and no Click is raised.
    if (!Value())
        select();
}

void OptionButton::show(bool selected)
{
    const QSignalBlocker blocker(button_);
    button_->setChecked(selected);
}

std::vector<OptionButton*> OptionButton::group() const
{
    std::vector<OptionButton*> buttons;
    for (Control* control : Parent().Controls())
        if (control->Kind() == ControlKind::OptionButton && control->Container() == Container())
            buttons.push_back(static_cast<OptionButton*>(control));
    return buttons;
}

void OptionButton::select()
{
    for (OptionButton* other : group())
        if (other != this)
            other->show(false);
    show(true);
    Click();
}

bool OptionButton::isTabStop() const
{
    const OptionButton* first = nullptr;
    for (const OptionButton* button : group()) {
        if (!button->canTakeFocusNow())
            continue;
        // A selected button that can take the focus is the group's stop; a selected one that
        // cannot is passed over as if none were selected.
        if (button->Value())
            return button == this;
        if (!first)
            first = button;
    }
    // When no button can take the focus, first stays null and no button is a stop.
    return first == this;
}

bool OptionButton::onQtEvent(QObject* watched, QEvent* event)
{
    if (Control::onQtEvent(watched, event))
        return true;
    if (event->type() != QEvent::KeyPress)
        return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    if (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier))
        return false;
    switch (key->key()) {
    case Qt::Key_Up:
    case Qt::Key_Left:
        selectNeighbour(-1);
        return true;
    case Qt::Key_Down:
    case Qt::Key_Right:
        selectNeighbour(1);
        return true;
    default:
        return false;
    }
}

// The next button of the group that can take the focus, round the group's end, takes the
// focus and is selected.
void OptionButton::selectNeighbour(int step)
{
    std::vector<OptionButton*> buttons = group();
    // This button stays in the list even when it cannot take the focus, so that it is found below.
    std::erase_if(buttons, [this](const OptionButton* button) { return button != this && !button->canTakeFocusNow(); });
    const auto count = static_cast<int>(buttons.size());
    const auto at = static_cast<int>(std::find(buttons.begin(), buttons.end(), this) - buttons.begin());
    // The double modulo wraps both ways: with 3 buttons, at 0 and step -1, (-1 % 3 + 3) % 3 is 2,
    // the last button.
    OptionButton* next = buttons[((at + step) % count + count) % count];
    if (next == this)
        return;
    focusModel().userFocus(*next);
    // Refused while busy, or a LostFocus that sent the focus elsewhere: nothing is chosen.
    if (focusModel().focusedControl() == next && next->alive())
        next->Value(true);
}

}  // namespace qv::ui
