/*
 * Stands in for the window system while a test runs: the constructor installs this object in its
 * place and the destructor puts back whatever it replaced. An application-wide event filter stamps
 * each key or mouse press the program receives with a tick of the shared `clock_`. The test's
 * simulated user actions also advance `clock_`, so the program's times and the user's times can be
 * compared. Each program request is recorded, then dealt with at once or, for `OrdersByTime`,
 * queued until `answer()`. Simulated user moves send Qt activation events synchronously. While
 * each report runs, `seenMovedByUser_` holds a per-window verdict that `movedByTheUser` reads.
 */
#include "FakeWindowManager.h"

#include "platform/ui/FocusModel.h"
#include "platform/ui/Form.h"
#include "platform/ui/Forms.h"
#include "platform/ui/support/PendingEvents.h"

#include <QApplication>
#include <QEvent>
#include <QWidget>

namespace qv::ui::testing {

namespace {

void send(QWidget* widget, QEvent::Type type)
{
    QEvent event(type);
    // `sendEvent` delivers synchronously, so every handler of the activation has run before this
    // returns.
    QApplication::sendEvent(widget, &event);
}

}  // namespace

// Keeps what `setWindowSystem` handed back so the destructor can restore it, which makes these
// objects nest when a test creates several.
FakeWindowManager::FakeWindowManager(Kind kind) : kind_(kind), replaced_(setWindowSystem(this))
{
    // A filter on the application object sees the events of every object, so every widget's
    // presses reach `eventFilter`.
    QApplication::instance()->installEventFilter(this);
}

FakeWindowManager::~FakeWindowManager()
{
    QApplication::instance()->removeEventFilter(this);
    setWindowSystem(replaced_);
}

bool FakeWindowManager::eventFilter(QObject*, QEvent* event)
{
    // The tick is shared with `userTime_`, so the two can be ordered. For example, a press gets 1
    // and a later title bar click gets 2; a request stamped 1 is then refused by `OrdersByTime`.
    if (event->type() == QEvent::KeyPress || event->type() == QEvent::MouseButtonPress)
        programUserTime_ = ++clock_;
    // Returning false lets the event go on to its target untouched.
    return false;
}

void FakeWindowManager::activateThenAnswer(Form* form)
{
    if (!form)
        return;
    requests_ << form->Name();
    // The stamp is the press time at the moment of asking, not the time of dealing, so a later
    // title bar click can outdate a queued request.
    const Request request{form->Name(), programUserTime_};
    if (kind_ == Kind::OrdersByTime)
        waiting_.push_back(request);
    else
        dealWith(request);
}

void FakeWindowManager::dealWith(const Request& request)
{
    // Only `OrdersByTime` refuses. An equal time passes, since the test is strictly older.
    if (kind_ == Kind::OrdersByTime && request.time < userTime_)
        return;  // the user acted since
    // The form is looked up by name when dealt with, so one hidden or gone since the request gets
    // no grant.
    if (Form* form = forms().find(request.window); form && form->Visible()) {
        grants_ << request.window;
        form->widget()->activateWindow();
    }
}

// Under the offscreen platform the window system reports every window it shows as active:
// these reports are the window manager's too.
bool FakeWindowManager::movedByTheUser(const Form& form) const
{
    const auto seen = seenMovedByUser_.find(form.Name());
    // An explicit note for the window wins. With none, a move counts as the user's unless the
    // focus model is still waiting on the window system.
    return seen != seenMovedByUser_.end() ? seen->second : !focusModel().awaitingWindowSystem();
}

void FakeWindowManager::followed(const Form& form)
{
    followed_ << form.Name();
    // Set to false rather than erased, so the rest of the same report still sees the move as the
    // program's, not the default.
    if (const auto seen = seenMovedByUser_.find(form.Name()); seen != seenMovedByUser_.end())
        seen->second = false;
}

std::chrono::milliseconds FakeWindowManager::answerBound() const
{
    // The answering ones answer when the test says so, however slow the test runs.
    return kind_ == Kind::NeverAnswers ? std::chrono::milliseconds(0) : std::chrono::hours(24);
}

QStringList FakeWindowManager::takeRequests()
{
    // Copy then clear, so each call returns only what came since the previous one.
    QStringList taken = requests_;
    requests_.clear();
    return taken;
}

QStringList FakeWindowManager::takeGrants()
{
    QStringList taken = grants_;
    grants_.clear();
    return taken;
}

void FakeWindowManager::answer()
{
    // Taken into a local first, so any request queued while these are dealt with waits for the
    // next answer. The clear leaves `waiting_` empty rather than in the moved-from state.
    const std::vector<Request> waiting = std::move(waiting_);
    waiting_.clear();
    for (const Request& request : waiting)
        dealWith(request);
    // Told after the grants, so the focus model sees the windows already moved.
    if (kind_ != Kind::NeverAnswers)
        focusModel().windowSystemAnswered();
}

void FakeWindowManager::movesKeyboardTo(Form& form)
{
    // Dropping any note makes `movedByTheUser` fall back to the focus model's state.
    seenMovedByUser_.erase(form.Name());
    reportActivation(form);
}

// What Qt reports of a move of the keyboard: the window left, then the one given it.
void FakeWindowManager::reportActivation(Form& form)
{
    // The deactivation goes out only when some window is active, and before the activation, as Qt
    // orders them.
    if (QWidget* active = QApplication::activeWindow())
        send(active, QEvent::WindowDeactivate);
    send(form.widget(), QEvent::WindowActivate);
}

// Qt reports a move the X layer noted as the user's, or not, earlier.
void FakeWindowManager::reportNotedMove(Form& form, bool byUser)
{
    seenMovedByUser_[form.Name()] = byUser;
    reportActivation(form);
    // The note lives only while the synchronous report runs.
    seenMovedByUser_.erase(form.Name());
}

void FakeWindowManager::userClicksTitleBar(Form& form)
{
    // Advancing the user's time outdates every request stamped before this click.
    userTime_ = ++clock_;
    movesKeyboardTo(form);
}

void FakeWindowManager::userClosesWhileKeyboardFollowsPointer(Form& closed, Form& under)
{
    userTime_ = ++clock_;
    closed.widget()->close();
    reportNotedMove(under, true);
}

bool FakeWindowManager::caughtUpWithTheProgram(const Form& form) const { return form.Name() == caughtUpWith_; }

void FakeWindowManager::userEntersAndPressesBeforeTheFocusFollows(Form& form, const std::function<void()>& press)
{
    userTime_ = ++clock_;
    // Only follows made during this press count.
    followed_.clear();
    press();
    letPendingEventsRun();  // the press handled through, the program's requests gone out
    if (followed_.contains(form.Name()))
        caughtUpWith_ = form.Name();
    // The move counts as the user's only when the program did not already follow to this window
    // and is not waiting on the window system.
    reportNotedMove(form, caughtUpWith_.isEmpty() && !focusModel().awaitingWindowSystem());
    // `caughtUpWithTheProgram` is true only while the report above runs.
    caughtUpWith_.clear();
}

void FakeWindowManager::userEntersAndPresses(Form& form, const std::function<void()>& press)
{
    userTime_ = ++clock_;
    // The verdict is taken before the press, since the press may start a wait. `followed()` during
    // the press may turn it to false, and the report uses the value as it stands then.
    seenMovedByUser_[form.Name()] = !focusModel().awaitingWindowSystem();
    press();
    reportNotedMove(form, seenMovedByUser_[form.Name()]);
}

}  // namespace qv::ui::testing
