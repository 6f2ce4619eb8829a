#include "platform/ui/FocusModel.h"

#include "platform/ui/Busy.h"
#include "platform/ui/Control.h"
#include "platform/ui/Form.h"

#include <QApplication>
#include <QDebug>
#include <QScopedValueRollback>
#include <QWidget>

namespace qv::ui {

FocusModel& focusModel()
{
    static FocusModel model;
    return model;
}

bool FocusModel::focusIsIn(const Form& form) const
{
    return (focused_ && &focused_->Parent() == &form) || formFocused_ == &form;
}

void FocusModel::setFocus(Control& control)
{
    if (!control.canTakeFocusNow()) {
        qDebug() << "SetFocus ignored: " << control.Parent().Name() << "." << control.Name()
                 << " is hidden or disabled";
        return;
    }
    moveFocus(control);
}

void FocusModel::focusForm(Form& form)
{
    if (form.isUnloading() || !form.Visible())
        return;
    activate(form);
    if (active_ != &form || form.isUnloading())
        return;
    if (!focusIsIn(form))
        focusInto(form);
}

void FocusModel::userFocus(Control& control)
{
    if (isBusy()) {
        if (focused_)
            placeQtFocus(*focused_);  // refused: Qt's focus goes back where ours is
        return;
    }
    if (control.canTakeFocusNow())
        moveFocus(control);
}

void FocusModel::userTab(Control& from, bool forward)
{
    if (Control* next = from.Parent().nextInTabOrder(&from, forward))
        userFocus(*next);
}

void FocusModel::userActivated(Form& form)
{
    if (isBusy())
        return;
    focusForm(form);
}

void FocusModel::qtActivated(Form& form)
{
    if (&form == active_) {
        qtRequested_.clear();  // Qt caught up with us: earlier requests are settled
        return;
    }
    if (qtRequested_.erase(&form)) {
        // A late report of an activation we asked for before another one: not the user.
        if (active_)
            requestQtActivation(*active_);
        return;
    }
    userActivated(form);
}

void FocusModel::moveFocus(Control& control)
{
    if (&control == focused_)
        return;
    focused_ = &control;
    placeQtFocus(control);
    if (formFocused_) {
        Form* holder = formFocused_;
        formFocused_ = nullptr;
        holder->Form_LostFocus();
        if (focused_ != &control)
            return;
    }
    Control* old = delivered_;
    if (old && old != &control) {
        delivered_ = nullptr;
        old->LostFocus();
        if (focused_ != &control)
            return;  // the handler moved the focus elsewhere
    }
    Form& form = control.Parent();
    if (&form != active_) {
        activate(form);
        if (focused_ != &control)
            return;
    }
    if (!control.alive() || delivered_ == &control)
        return;
    delivered_ = &control;
    form.lastFocus_ = &control;
    control.GotFocus();
}

void FocusModel::activate(Form& form)
{
    if (&form == active_)
        return;
    Form* previous = active_;
    active_ = &form;
    requestQtActivation(form);
    if (previous && !previous->isUnloading()) {
        previous->Form_Deactivate();
        if (active_ != &form)
            return;
    }
    if (!form.isUnloading())
        form.Form_Activate();
}

void FocusModel::focusInto(Form& form)
{
    if (Control* target = form.focusTarget()) {
        moveFocus(*target);
        return;
    }
    // No control can take the focus: the window holds it itself.
    Control* old = delivered_;
    focused_ = nullptr;
    delivered_ = nullptr;
    if (old) {
        old->LostFocus();
        if (focused_ || active_ != &form)
            return;
    }
    if (formFocused_ == &form)
        return;
    if (Form* holder = formFocused_) {
        formFocused_ = nullptr;
        holder->Form_LostFocus();
        if (focused_ || formFocused_ || active_ != &form)
            return;
    }
    formFocused_ = &form;
    form.Form_GotFocus();
}

void FocusModel::placeQtFocus(Control& control)
{
    QWidget* widget = control.focusWidget();
    if (!widget)
        return;
    const QScopedValueRollback placing(placing_, placing_ + 1);
    if (widget->window() != QApplication::activeWindow())
        requestQtActivation(control.Parent());
    widget->setFocus(Qt::OtherFocusReason);
}

void FocusModel::requestQtActivation(Form& form)
{
    QWidget* window = form.widget();
    if (!window || !window->isVisible() || window == QApplication::activeWindow())
        return;
    qtRequested_.insert(&form);
    window->activateWindow();
}

void FocusModel::formHidden(Form& form)
{
    qtRequested_.erase(&form);
    if (active_ == &form)
        active_ = nullptr;
    if (focused_ && &focused_->Parent() == &form)
        focused_ = nullptr;
    if (delivered_ && &delivered_->Parent() == &form)
        delivered_ = nullptr;
    if (formFocused_ == &form)
        formFocused_ = nullptr;
}

void FocusModel::forgetControl(Control& control)
{
    if (focused_ == &control)
        focused_ = nullptr;
    if (delivered_ == &control)
        delivered_ = nullptr;
}

void FocusModel::reset()
{
    active_ = nullptr;
    focused_ = nullptr;
    delivered_ = nullptr;
    formFocused_ = nullptr;
    qtRequested_.clear();
    placing_ = 0;
}

}  // namespace qv::ui
