#include "platform/ui/FocusModel.h"

#include "platform/ui/Busy.h"
#include "platform/ui/Control.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Form.h"

#include <QApplication>
#include <QDebug>
#include <QMetaObject>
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
        Form& form = control.Parent();
        // A window still loading names the control that takes the focus once it is shown.
        if (form.loading_ && !form.Visible() && control.canTakeFocusOnceShown()) {
            form.lastFocus_ = &control;
            control.keyboardGiven();
            return;
        }
        qDebug() << "SetFocus ignored: " << control.Parent().Name() << "." << control.Name()
                 << " is hidden or disabled";
        return;
    }
    moveFocus(control, true);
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

void FocusModel::userFocus(Control& control, bool byTab)
{
    if (isBusy()) {
        if (focused_)
            placeQtFocus(*focused_);  // refused: Qt's focus goes back where ours is
        return;
    }
    if (control.canTakeFocusNow())
        moveFocus(control, byTab);
}

void FocusModel::userTab(Control& from, bool forward)
{
    if (Control* next = from.Parent().nextInTabOrder(&from, forward))
        userFocus(*next, true);
}

void FocusModel::userActivated(Form& form)
{
    if (isBusy())
        return;
    focusForm(form);
}

// The window manager has answered what the program did by the time the user acts again.
void FocusModel::userInput() { answering_ = false; }

void FocusModel::userPressed(Form& form)
{
    if (&form != active_)
        userActivated(form);
}

bool FocusModel::keyReached(Form& form)
{
    if (&form == active_ || isBusy())
        return false;
    // The window system gave the keyboard to this window: the user is there.
    const std::uint64_t boxes = boxesShown();
    userActivated(form);
    return boxesShown() != boxes;
}

void FocusModel::qtActivated(Form& form)
{
    qtActive_ = &form;
    if (&form == active_)
        return;
    if (active_ && (answering_ || isBusy())) {
        // Not the user: the window manager answering what the program did, or a window
        // refused while busy. The activation goes back to the active window.
        requestQtActivation(*active_);
        return;
    }
    userActivated(form);
}

void FocusModel::qtDeactivated(Form& form)
{
    if (qtActive_ == &form)
        qtActive_ = nullptr;
}

void FocusModel::formShown(Form&) { windowSystemAnswers(); }

// The window manager gives the keyboard back to the box's window, or to one of its choice.
void FocusModel::boxClosed() { windowSystemAnswers(); }

void FocusModel::windowSystemAnswers()
{
    answering_ = true;
    queueSync();
}

void FocusModel::moveFocus(Control& control, bool given)
{
    if (&control == focused_) {
        if (given)
            control.keyboardGiven();
        return;
    }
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
    if (given)
        control.keyboardGiven();  // before GotFocus: a handler that places the caret keeps it
    control.GotFocus();
}

void FocusModel::activate(Form& form)
{
    if (&form == active_)
        return;
    Form* previous = active_;
    active_ = &form;
    queueSync();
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
    widget->setFocus(Qt::OtherFocusReason);  // in a window that is not active yet: its focus once it is
    queueSync();
}

// The window system learns the active window once the handlers that moved it have run.
void FocusModel::queueSync()
{
    if (syncQueued_ || !QCoreApplication::instance())
        return;
    syncQueued_ = true;
    QMetaObject::invokeMethod(
        QCoreApplication::instance(),
        [this] {
            syncQueued_ = false;
            syncQt();
        },
        Qt::QueuedConnection);
}

void FocusModel::syncQt()
{
    if (QApplication::activeModalWidget())
        return;  // the box's closing syncs again
    Form* target = active_;
    if (target && target->Visible() && !target->isUnloading() && qtActive_ != target)
        requestQtActivation(*target);
}

// A window that never takes the keyboard leaves it where it is.
void FocusModel::requestQtActivation(Form& form)
{
    QWidget* window = form.widget();
    if (!form.takesKeyboard() || !window || !window->isVisible() || QApplication::activeModalWidget())
        return;
    answering_ = true;
    window->activateWindow();
}

void FocusModel::formHidden(Form& form)
{
    if (qtActive_ == &form) {
        qtActive_ = nullptr;  // it had the keyboard: the window manager gives it to another
        windowSystemAnswers();
    }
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
    placing_ = 0;
    qtActive_ = nullptr;
    answering_ = false;
}

}  // namespace qv::ui
