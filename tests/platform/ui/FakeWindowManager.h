#pragma once
// A window manager that a test drives: it takes the program's requests, answers them when the
// test says so, and moves the keyboard between windows when the test says so, as a real one
// does for the user (a title bar clicked) or in answer to the program (its choice after a box
// or a window went, a window focused as it is mapped).

#include "platform/ui/WindowSystem.h"

#include <QStringList>

namespace qv::ui {
class Form;
}

namespace qv::ui::testing {

class FakeWindowManager final : public WindowSystem {
public:
    FakeWindowManager();
    ~FakeWindowManager() override;

    void activateThenAnswer(Form* form) override;
    bool movedByTheUser(const Form& form) const override;

    // The windows the program asked to activate, in order, since the last call.
    QStringList takeRequests();
    // The window manager has done all the program asked.
    void answer();
    // The window manager gives the keyboard to this window now.
    void movesKeyboardTo(Form& form);

private:
    WindowSystem* replaced_;
    QStringList requests_;
};

}  // namespace qv::ui::testing
