#include "platform/ui/FocusModel.h"

#include "platform/ui/Busy.h"
#include "platform/ui/Control.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Form.h"
#include "platform/ui/Forms.h"
#include "platform/ui/Guard.h"
#include "platform/ui/WindowSystem.h"

#include <QApplication>
#include <QDebug>
#include <QMetaObject>
#include <QScopedValueRollback>
#include <QTimer>
#include <QWidget>

namespace qv::ui {

namespace {

bool onScreen(const Form* form) { return form && form->Visible() && !form->isUnloading(); }

}  // namespace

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
        if (form.isLoading() && !form.Visible() && control.canTakeFocusOnceShown()) {
            form.rememberFocus(&control);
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
    if (!onScreen(&form))
        return;
    activate(form);
    if (active_ != &form || form.isUnloading())
        return;
    if (!focusIsIn(form))
        focusInto(form);
}

void FocusModel::showForm(Form& form)
{
    if (active_ && active_ != &form) {
        QStringList chain{active_->Name()};
        for (const QString& name : active_->openedFrom())
            if (name != form.Name() && !chain.contains(name) && chain.size() < 8)
                chain << name;
        form.openedFrom(chain);
    }
    focusForm(form);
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

bool FocusModel::keyReached(Form& form)
{
    if (&form == active_ || isBusy())
        return false;
    // The window system gave the keyboard to this window: the user is there.
    const std::uint64_t boxes = boxesShown();
    userActivated(form);
    return boxesShown() != boxes;
}

// The window manager moved the keyboard: followed when it did so for the user, once it had
// answered the program's changes; never asked back.
void FocusModel::qtActivated(Form& form)
{
    qtActive_ = &form;
    if (&form == active_ || isBusy())
        return;
    // A window manager whose keyboard follows the pointer may pass it on as the user closes a
    // window, before the program has given it back: where it goes back, that is no activation.
    if (!active_ && &form == keyboardBackWindow()) {
        giveBackTheKeyboard();
        return;
    }
    // Late, after the press it followed had opened another window: that one is asked for again.
    if (windowSystem().caughtUpWithTheProgram(form)) {
        askForActivationAfterHandlers();
        return;
    }
    if (windowSystem().movedByTheUser(form))
        userActivated(form);
}

void FocusModel::qtDeactivated(Form& form)
{
    if (qtActive_ == &form)
        qtActive_ = nullptr;
}

void FocusModel::formShown(Form&) { askForActivationAfterHandlers(); }

void FocusModel::boxClosed() { askForActivationAfterHandlers(); }

void FocusModel::askForActivationAfterHandlers()
{
    activationToAsk_ = true;
    queueAfterHandlers();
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
    Control* old = gotFocusDelivered_;
    if (old && old != &control) {
        gotFocusDelivered_ = nullptr;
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
    if (!control.alive() || gotFocusDelivered_ == &control)
        return;
    gotFocusDelivered_ = &control;
    form.rememberFocus(&control);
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
    keyboardBack_.clear();
    // Qt reports a focus the window manager gave after the press that followed it (twm, whose
    // keyboard follows the pointer): by then the press may have opened another window.
    windowSystem().followed(form);
    // A window manager whose keyboard follows the pointer may have left the window served when
    // the user clicked a window that never takes the keyboard: it is asked for again.
    if (form.takesKeyboard())
        queueAfterHandlers();
    else
        askForActivationAfterHandlers();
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
    Control* old = gotFocusDelivered_;
    focused_ = nullptr;
    gotFocusDelivered_ = nullptr;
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
    const QScopedValueRollback placing(settingQtFocus_, settingQtFocus_ + 1);
    widget->setFocus(Qt::OtherFocusReason);  // in a window that is not active yet: its focus once it is
    queueAfterHandlers();
}

// The window system hears of the program's changes once the handlers that made them have run.
void FocusModel::queueAfterHandlers()
{
    if (afterHandlersQueued_ || !QCoreApplication::instance())
        return;
    afterHandlersQueued_ = true;
    QMetaObject::invokeMethod(
        QCoreApplication::instance(),
        [this] {
            afterHandlersQueued_ = false;
            afterHandlersRan();
        },
        Qt::QueuedConnection);
}

void FocusModel::afterHandlers(std::function<void()> work)
{
    afterHandlers_.push_back(std::move(work));
    queueAfterHandlers();
}

void FocusModel::afterHandlersRan()
{
    runAfterHandlersWork();
    if (QApplication::activeModalWidget())
        return;  // the box's closing comes back here
    if (!active_)
        giveBackTheKeyboard();
    askTheWindowSystem();
}

void FocusModel::runAfterHandlersWork()
{
    while (!afterHandlers_.empty()) {
        const std::function<void()> work = std::move(afterHandlers_.front());
        afterHandlers_.erase(afterHandlers_.begin());
        guarded(work);
    }
}

// Asked even of the window that has the keyboard when the window manager answers a change:
// it may still move the keyboard for a window just shown.
void FocusModel::askTheWindowSystem()
{
    Form* target = keyboardWindow(active_);
    if (!activationToAsk_ && (!target || target == qtActive_))
        return;
    activationToAsk_ = false;
    answerAwaited_ = true;
    const unsigned request = ++requestsMade_;
    WindowSystem& system = windowSystem();
    QTimer::singleShot(system.answerBound(), QCoreApplication::instance(), [this, request] {
        if (request == requestsMade_)
            windowSystemAnswered();
    });
    system.activateThenAnswer(target);
}

void FocusModel::windowSystemAnswered()
{
    answerAwaited_ = false;
    ++requestsMade_;
}

// The active window went: the window with the keyboard, or else the one it was opened from,
// has it again; it is no new activation of that window.
void FocusModel::giveBackTheKeyboard()
{
    Form* back = onScreen(qtActive_) && qtActive_->takesKeyboard() ? qtActive_ : keyboardBackWindow();
    keyboardBack_.clear();
    if (!back)
        return;
    active_ = back;
    if (!focusIsIn(*back))
        focusInto(*back);
}

// The first window on screen that takes the keyboard where it goes back to.
Form* FocusModel::keyboardBackWindow() const
{
    for (const QString& name : keyboardBack_)
        if (Form* candidate = forms().find(name); onScreen(candidate) && candidate->takesKeyboard())
            return candidate;
    return nullptr;
}

// The window that takes the keyboard for this one: itself, or the window it serves.
Form* FocusModel::keyboardWindow(Form* form) const
{
    if (form && !form->takesKeyboard())
        form = form->owner();
    return onScreen(form) && form->takesKeyboard() ? form : nullptr;
}

// The windows a window was opened from, nearest first: its owner, then the window the program
// showed it from, and the one that one came from.
QStringList FocusModel::openersOf(const Form& form) const
{
    QStringList chain;
    if (const Form* owner = form.owner())
        chain << owner->Name();
    for (const QString& name : form.openedFrom())
        if (!chain.contains(name))
            chain << name;
    return chain;
}

void FocusModel::formHiding(Form& form)
{
    if (active_ == &form) {
        keyboardBack_ = openersOf(form);
        Form* back = keyboardBackWindow();
        if (back && qtActive_ == &form)
            windowSystem().handOverKeyboard(form, *back);
    }
    forget(form);
    askForActivationAfterHandlers();
}

void FocusModel::formGone(Form& form) { forget(form); }

void FocusModel::forget(Form& form)
{
    if (qtActive_ == &form)
        qtActive_ = nullptr;
    if (active_ == &form)
        active_ = nullptr;
    if (focused_ && &focused_->Parent() == &form)
        focused_ = nullptr;
    if (gotFocusDelivered_ && &gotFocusDelivered_->Parent() == &form)
        gotFocusDelivered_ = nullptr;
    if (formFocused_ == &form)
        formFocused_ = nullptr;
}

void FocusModel::forgetControl(Control& control)
{
    if (focused_ == &control)
        focused_ = nullptr;
    if (gotFocusDelivered_ == &control)
        gotFocusDelivered_ = nullptr;
}

void FocusModel::reset()
{
    active_ = nullptr;
    focused_ = nullptr;
    gotFocusDelivered_ = nullptr;
    formFocused_ = nullptr;
    settingQtFocus_ = 0;
    qtActive_ = nullptr;
    activationToAsk_ = false;
    answerAwaited_ = false;
    ++requestsMade_;
    keyboardBack_.clear();
    afterHandlers_.clear();
    windowSystem().reset();
}

}  // namespace qv::ui
