#pragma once
// A window manager that a test drives: it takes the program's requests and moves the keyboard
// between windows when the test says so, as a real one does for the user (a title bar clicked)
// or in answer to the program (its choice after a box or a window went, a window focused as it
// is mapped). Three kinds, as the window managers found on desktops:
// - DealsAtOnce deals with each request as it comes and answers when the test says so;
// - OrdersByTime deals with the requests, in order, when it answers: one older than the user's
//   last action at the window manager (a title bar clicked) is refused, so the keyboard stays
//   where the user put it;
// - NeverAnswers deals with each request as it comes and never answers: the program stops
//   waiting at its bound, which for this one passes at once.
// The program's requests carry the time of the last key or press the program was given.

#include "platform/ui/WindowSystem.h"

#include <QObject>
#include <QStringList>
#include <functional>
#include <map>
#include <vector>

namespace qv::ui {
class Form;
}

namespace qv::ui::testing {

class FakeWindowManager final : public QObject, public WindowSystem {
public:
    enum class Kind {
        DealsAtOnce,
        OrdersByTime,
        NeverAnswers
    };
    explicit FakeWindowManager(Kind kind = Kind::DealsAtOnce);
    ~FakeWindowManager() override;

    void activateThenAnswer(Form* form) override;
    bool movedByTheUser(const Form& form) const override;
    void followed(const Form& form) override;
    bool caughtUpWithTheProgram(const Form& form) const override;
    std::chrono::milliseconds answerBound() const override;

    // The windows the program asked to activate, in order, since the last call.
    QStringList takeRequests();
    // The windows it gave the keyboard to on request, in order, since the last call.
    QStringList takeGrants();
    // The window manager has done all the program asked.
    void answer();
    // The window manager gives the keyboard to this window now.
    void movesKeyboardTo(Form& form);
    // The user clicks the window's title bar: the window manager's own time of the user moves on.
    void userClicksTitleBar(Form& form);
    // The user closes the window, and the window manager, its keyboard following the pointer,
    // moves the keyboard to the other window at once (twm): the move is seen before the close
    // reaches the program, and reported after.
    void userClosesWhileKeyboardFollowsPointer(Form& closed, Form& under);
    // The user moves the pointer into the window, whose keyboard follows it (twm), and presses
    // there at once: Qt reports the move only after the press has been handled.
    void userEntersAndPresses(Form& form, const std::function<void()>& press);
    // The same, the window manager giving the keyboard only after the press reached the program.
    void userEntersAndPressesBeforeTheFocusFollows(Form& form, const std::function<void()>& press);

    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Request {
        QString window;
        unsigned time;
    };
    void dealWith(const Request& request);
    void reportActivation(Form& form);
    void reportNotedMove(Form& form, bool byUser);

    Kind kind_;
    WindowSystem* replaced_;
    QStringList requests_;
    QStringList grants_;
    std::vector<Request> waiting_;
    unsigned clock_ = 0;
    unsigned programUserTime_ = 0;  // the last key or press given to the program
    unsigned userTime_ = 0;         // the user's last action the window manager saw
    // The windows the keyboard was seen to move to for the user before Qt reported it, as the
    // X layer notes them: consumed once the program has followed.
    std::map<QString, bool> seenMovedByUser_;
    QStringList followed_;  // the windows the program made active, in order
    QString caughtUpWith_;
};

}  // namespace qv::ui::testing
