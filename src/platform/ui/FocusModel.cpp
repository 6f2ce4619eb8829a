#include "platform/ui/FocusModel.h"

#include "platform/ui/Busy.h"
#include "platform/ui/Control.h"
#include "platform/ui/Form.h"

#include <QApplication>
#include <QDebug>
#include <QKeyEvent>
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

void FocusModel::userPressed(Form& form)
{
    if (&form != active_)
        userActivated(form);
}

bool FocusModel::keyReached(Form& form, const QKeyEvent& key)
{
    if (&form == active_ || !focused_ || &focused_->Parent() != active_ || !focused_->canTakeFocusNow())
        return false;
    QWidget* target = focused_->focusWidget();
    if (!target)
        return false;
    // The window manager had moved the keyboard without the user: the key goes where the
    // program's focus is, and the activation is asked back.
    QKeyEvent copy(key.type(), key.key(), key.modifiers(), key.nativeScanCode(), key.nativeVirtualKey(),
                   key.nativeModifiers(), key.text(), key.isAutoRepeat(), key.count());
    QCoreApplication::sendEvent(target, &copy);
    queueSync();
    return true;
}

void FocusModel::qtActivated(Form& form)
{
    // The window system taking the activation back to the window it had while the one we
    // asked for is still on its way: its flicker, not the user's choice.
    const bool flicker = qtLast_ == &form && active_ && requested_.count(active_) > 0;
    if (qtLast_ != &form)
        qtBefore_ = qtLast_;
    qtActive_ = qtLast_ = &form;
    bool expected = (mapped_.erase(&form) + requested_.erase(&form)) > 0 || flicker;
    if (fallback_ == &form) {
        fallback_ = nullptr;
        expected = true;
    }
    if (&form == active_) {
        refocusing_ = false;  // Qt caught up with us
        return;
    }
    if (active_ && (expected || refocusing_ || isBusy())) {
        // Not the user: the window manager answering what the program did, or a window
        // refused while busy. The activation goes back to the active window.
        requestQtActivation(*active_);
        return;
    }
    refocusing_ = false;  // with none of ours active, its choice is the window the user gets
    userActivated(form);
}

void FocusModel::qtDeactivated(Form& form)
{
    if (qtActive_ == &form)
        qtActive_ = nullptr;
}

void FocusModel::formMapped(Form& form)
{
    mapped_.insert(&form);
    queueSync();
}

// A platform that activates the windows it shows does it before they show; a window manager
// told not to (as ours are) never does.
void FocusModel::formExposed(Form& form) { mapped_.erase(&form); }

// The window manager gives the activation back to the box's window (a box on screen had
// taken it from ours), at times only after it activated the window we asked for.
void FocusModel::boxClosed(Form* parent)
{
    refocusing_ = true;
    if (!qtActive_ && parent)
        fallback_ = parent;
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
    if (!target)
        return;  // a window the handlers have yet to show takes it; the window manager's choice is still to come
    if (!target->Visible() || target->isUnloading() || qtActive_ == target) {
        refocusing_ = false;
        return;
    }
    requestQtActivation(*target);
}

void FocusModel::requestQtActivation(Form& form)
{
    QWidget* window = form.widget();
    if (!window || !window->isVisible() || QApplication::activeModalWidget())
        return;
    requested_.insert(&form);
    window->activateWindow();
}

void FocusModel::formHidden(Form& form)
{
    mapped_.erase(&form);
    requested_.erase(&form);
    if (fallback_ == &form)
        fallback_ = nullptr;
    if (qtBefore_ == &form)
        qtBefore_ = nullptr;
    if (qtLast_ == &form)
        qtLast_ = nullptr;
    if (qtActive_ == &form) {
        // It had the keyboard: the window manager gives it to a window of its choice, most
        // likely the one that had it before.
        qtActive_ = nullptr;
        refocusing_ = true;
        fallback_ = qtBefore_;
        queueSync();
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
    qtBefore_ = nullptr;
    qtLast_ = nullptr;
    fallback_ = nullptr;
    mapped_.clear();
    requested_.clear();
    refocusing_ = false;
}

}  // namespace qv::ui
