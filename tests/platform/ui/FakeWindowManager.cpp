#include "FakeWindowManager.h"

#include "platform/ui/FocusModel.h"
#include "platform/ui/Form.h"

#include <QApplication>
#include <QEvent>
#include <QWidget>

namespace qv::ui::testing {

namespace {

void send(QWidget* widget, QEvent::Type type)
{
    QEvent event(type);
    QApplication::sendEvent(widget, &event);
}

}  // namespace

FakeWindowManager::FakeWindowManager() : replaced_(setWindowSystem(this)) {}

FakeWindowManager::~FakeWindowManager() { setWindowSystem(replaced_); }

void FakeWindowManager::activateThenAnswer(Form* form)
{
    if (form) {
        requests_ << form->Name();
        form->widget()->activateWindow();
    }
}

// Under the offscreen platform the window system reports every window it shows as active:
// these reports are the window manager's too.
bool FakeWindowManager::movedByTheUser(const Form&) const { return !focusModel().awaitingWindowSystem(); }

QStringList FakeWindowManager::takeRequests()
{
    QStringList taken = requests_;
    requests_.clear();
    return taken;
}

void FakeWindowManager::answer() { focusModel().windowSystemAnswered(); }

void FakeWindowManager::movesKeyboardTo(Form& form)
{
    if (QWidget* active = QApplication::activeWindow())
        send(active, QEvent::WindowDeactivate);
    send(form.widget(), QEvent::WindowActivate);
}

}  // namespace qv::ui::testing
