// The program's requests for an activation against the window managers found on desktops: one
// that orders them by the time of the user's action, one that never answers.
#include "FakeWindowManager.h"
#include "ProbeForms.h"
#include "platform/ui/FocusModel.h"
#include "platform/ui/support/PendingEvents.h"
#include "platform/ui/support/UiTest.h"

#include <QTest>

using namespace qv::ui;
using namespace qv::ui::testing;
using probe::Alpha;
using probe::Beta;
using probe::Gamma;
using probe::log;

namespace {

class WindowManagerKindsTest : public UiTest {
protected:
    void SetUp() override { probe::registerProbes(); }
    Alpha& alpha() { return forms().get<Alpha>(); }
    Beta& beta() { return forms().get<Beta>(); }
    Gamma& gamma() { return forms().get<Gamma>(); }
};

// The user clicks a button that opens a window, then, before the window manager has dealt with
// the program's request, the title bar of the window the button was in: the request carries the
// time of the button's press, older than that click, and is refused.
TEST_F(WindowManagerKindsTest, ARequestOlderThanTheUsersLastActionIsRefusedAndTheKeysGoWhereTheUserWent)
{
    for (const bool titleBarClicked : {false, true}) {
        SCOPED_TRACE(titleBarClicked ? "title bar clicked" : "no click");
        FakeWindowManager wm(FakeWindowManager::Kind::OrdersByTime);
        alpha().Show();
        letPendingEventsRun();
        wm.answer();
        wm.takeRequests();
        wm.takeGrants();
        log().hooks["Alpha.ok_Click"] = [&] { beta().Show(); };
        click(alpha().ok);
        letPendingEventsRun();
        EXPECT_EQ(wm.takeRequests(), QStringList({"Beta"}));
        if (titleBarClicked)
            wm.userClicksTitleBar(alpha());
        wm.answer();
        letPendingEventsRun();
        if (!titleBarClicked) {
            EXPECT_EQ(wm.takeGrants(), QStringList({"Beta"}));
        } else {
            EXPECT_TRUE(wm.takeGrants().isEmpty()) << "the user's window keeps the keyboard";
            log().take();
            log().hooks.clear();
            QTest::keyClick(alpha().widget()->windowHandle(), Qt::Key_Space);
            EXPECT_EQ(forms().ActiveForm(), &alpha());
            const QStringList events = log().take();
            EXPECT_EQ(events.count("Alpha.Form_Activate"), 1) << events.join(", ").toStdString();
            EXPECT_EQ(events.count("Alpha.ok_Click"), 1) << "the key reached the button the user left";
            EXPECT_TRUE(wm.takeRequests().isEmpty()) << "nothing asked back";
        }
        forms().reset();
        probe::registerProbes();
    }
}

// fluxbox names the frame extents and never sets them: the program stops waiting at its bound,
// after every change, and the user's later moves are followed.
TEST_F(WindowManagerKindsTest, AWindowManagerThatNeverAnswersLeavesNothingOwed)
{
    FakeWindowManager wm(FakeWindowManager::Kind::NeverAnswers);
    alpha().Show();
    beta().Show();
    letPendingEventsRun();
    EXPECT_EQ(wm.takeRequests(), QStringList({"Beta"}));
    EXPECT_FALSE(focusModel().awaitingWindowSystem());
    log().take();
    wm.userClicksTitleBar(alpha());
    letPendingEventsRun();
    EXPECT_EQ(forms().ActiveForm(), &alpha());
    EXPECT_EQ(log().take().count("Alpha.Form_Activate"), 1);

    gamma().Show();
    letPendingEventsRun();
    EXPECT_FALSE(focusModel().awaitingWindowSystem()) << "nor after a later change";
    log().take();
    wm.userClicksTitleBar(beta());
    letPendingEventsRun();
    EXPECT_EQ(forms().ActiveForm(), &beta());
    EXPECT_EQ(log().take().count("Beta.Form_Activate"), 1);
}

}  // namespace
