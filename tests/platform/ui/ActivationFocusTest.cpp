// The program's own activation and focus: what fires, in which order, and what does not.
#include "FakeWindowManager.h"
#include "ProbeForms.h"
#include "platform/ui/support/PendingEvents.h"
#include "platform/ui/support/UiTest.h"

#include <QApplication>
#include <QComboBox>
#include <QFocusEvent>
#include <QLineEdit>
#include <QTest>
#include <QWindow>

using namespace qv::ui;
using namespace qv::ui::testing;
using probe::Alpha;
using probe::Beta;
using probe::Gamma;
using probe::log;

namespace {

class Unplaced : public Form {
public:
    Unplaced() : Form("Unplaced")
    {
        designSize(2400, 1200);
        ownedBy(QStringLiteral("Alpha"));
    }
};

class ActivationFocusTest : public UiTest {
protected:
    void SetUp() override { probe::registerProbes(); }
    Alpha& alpha() { return forms().get<Alpha>(); }
    Beta& beta() { return forms().get<Beta>(); }
    Gamma& gamma() { return forms().get<Gamma>(); }
    void qtEvent(QWidget* widget, QEvent::Type type)
    {
        QEvent event(type);
        QApplication::sendEvent(widget, &event);
    }
    // The handlers are over: the program's requests go out and what the window system
    // reported comes in (the offscreen platform reports every window it shows as active).
    void settle() { letPendingEventsRun(); }
    // The program's last step answered: the window manager's next moves are the user's.
    void answered()
    {
        settle();
        wm.answer();
        wm.takeRequests();
        log().take();
    }
    // A press on the window's background, where no control is.
    void pressOn(Form& form)
    {
        QTest::mouseClick(form.interior(), Qt::LeftButton, {}, QPoint(form.interior()->width() - 4, 4));
    }

    FakeWindowManager wm;
};

TEST_F(ActivationFocusTest, ShowLoadsResizesActivatesAndFocusesTheFirstControl)
{
    alpha().Show();
    EXPECT_EQ(log().take(),
              QStringList({"Alpha.Form_Load", "Alpha.Form_Resize", "Alpha.Form_Activate", "Alpha.t1_GotFocus"}));
    alpha().Show();  // already the active window
    EXPECT_TRUE(log().take().isEmpty());
    EXPECT_EQ(forms().ActiveForm(), &alpha());
    EXPECT_EQ(forms().ActiveControl(), &alpha().t1);
}

TEST_F(ActivationFocusTest, MovingBetweenOurWindowsActivatesEachTime)
{
    alpha().Show();
    log().take();
    beta().Show();
    EXPECT_EQ(log().take(), QStringList({"Beta.Form_Load", "Beta.Form_Resize", "Alpha.Form_Deactivate",
                                         "Beta.Form_Activate", "Alpha.t1_LostFocus", "Beta.t1_GotFocus"}));
    activate(alpha());
    EXPECT_EQ(log().take(),
              QStringList({"Beta.Form_Deactivate", "Alpha.Form_Activate", "Beta.t1_LostFocus", "Alpha.t1_GotFocus"}));
    activate(alpha());
    EXPECT_TRUE(log().take().isEmpty());
}

TEST_F(ActivationFocusTest, NoActivateWhenQtReactivatesTheActiveWindow)
{
    // What Qt sends when one of our message boxes closes, or when the user comes back from
    // another program: the window that was active becomes active again.
    alpha().Show();
    answered();
    qtEvent(alpha().widget(), QEvent::WindowDeactivate);
    qtEvent(alpha().widget(), QEvent::WindowActivate);
    QFocusEvent back(QEvent::FocusIn, Qt::ActiveWindowFocusReason);
    QApplication::sendEvent(alpha().t1.widget(), &back);
    EXPECT_TRUE(log().take().isEmpty());
}

// The window manager answers the program's steps in order. Before its answer it moves the
// keyboard for the program (a window focused as it is mapped); after it, for the user (a title
// bar clicked): that move is followed, and no move is ever asked back.
TEST_F(ActivationFocusTest, TheWindowManagersMovesBeforeItsAnswerActivateNothingThoseAfterItAreTheUsers)
{
    alpha().Show();
    beta().Show();
    settle();
    EXPECT_EQ(wm.takeRequests(), QStringList({"Beta"})) << "once, for the window the program ends in";
    log().take();
    wm.movesKeyboardTo(alpha());
    settle();
    EXPECT_TRUE(log().take().isEmpty());
    EXPECT_EQ(forms().ActiveForm(), &beta());
    EXPECT_TRUE(wm.takeRequests().isEmpty()) << "nothing is asked back";

    wm.answer();
    wm.movesKeyboardTo(alpha());
    settle();
    EXPECT_EQ(log().take(),
              QStringList({"Beta.Form_Deactivate", "Alpha.Form_Activate", "Beta.t1_LostFocus", "Alpha.t1_GotFocus"}));
    EXPECT_EQ(forms().ActiveForm(), &alpha());
    EXPECT_TRUE(wm.takeRequests().isEmpty()) << "the window manager's move is not asked for again";

    // A window shown, then the program back where the keyboard is: the window manager may focus
    // the new one as it maps it, so the program's window is asked for all the same.
    gamma().Show();
    alpha().t2.SetFocus();
    settle();
    EXPECT_EQ(wm.takeRequests(), QStringList({"Alpha"}));
}

// The entry window and its two lists: the user clicks into the first box of the window shown
// first, before or after the window manager has answered, and types there.
TEST_F(ActivationFocusTest, AClickRightAfterTheProgramShowedItsWindowsIsTheUsers)
{
    for (const bool beforeTheAnswer : {true, false}) {
        SCOPED_TRACE(beforeTheAnswer ? "before the answer" : "after it");
        alpha().Show();
        beta().Show();
        gamma().Show();
        settle();
        if (!beforeTheAnswer)
            wm.answer();
        wm.takeRequests();
        log().take();
        wm.movesKeyboardTo(alpha());  // it focuses the clicked window, then the press comes
        click(alpha().t2);
        type(alpha().t2, "Dupont");
        settle();
        EXPECT_EQ(forms().ActiveControl(), &alpha().t2);
        EXPECT_EQ(alpha().t2.Text(), "Dupont");
        EXPECT_EQ(log().events.count("Alpha.Form_Activate"), 1);
        EXPECT_TRUE(wm.takeRequests().isEmpty()) << "the window the user clicked has the keyboard";
        forms().reset();
        probe::registerProbes();
    }
}

// The draw window's byes question: its activation asks, "Oui" shows the help window. When the
// box goes, the window manager gives the keyboard back to the box's window, before or after
// the activation the program asks for next: no new activation of the draw window.
class BoxFallbackTest : public ActivationFocusTest, public ::testing::WithParamInterface<bool> {};

TEST_P(BoxFallbackTest, TheWindowManagerGivingTheWindowBackAfterItsBoxActivatesNothing)
{
    const bool fallbackLast = GetParam();
    alpha().Show();
    beta().Show();
    answered();
    log().hooks["Alpha.Form_Activate"] = [&] {
        MsgBox("Plus d'aide ?", vbYesNo);
        beta().Show();
    };
    boxes.expectMsgBox("Plus d'aide ?", vbYesNo, programTitle(), vbYes);
    pressOn(alpha());  // the user comes to it
    settle();
    if (fallbackLast)
        wm.movesKeyboardTo(beta());
    wm.movesKeyboardTo(alpha());
    settle();
    wm.answer();
    EXPECT_EQ(log().take().count("Alpha.Form_Activate"), 1);
    EXPECT_EQ(forms().ActiveForm(), &beta());
    EXPECT_EQ(wm.takeRequests(), QStringList({"Beta"}));
}

INSTANTIATE_TEST_SUITE_P(Orders, BoxFallbackTest, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "AfterTheActivationAskedFor" : "BeforeIt"; });

TEST_F(ActivationFocusTest, NoActivateAfterAMessageBoxInAHandler)
{
    alpha().Show();
    beta().Show();
    answered();
    log().hooks["Alpha.Form_Activate"] = [] { MsgBox("Refusé"); };
    boxes.expectMsgBox("Refusé", vbOKOnly, programTitle());
    activate(alpha());
    settle();
    wm.movesKeyboardTo(alpha());  // the box closed: the window manager gives the window back
    wm.answer();
    EXPECT_EQ(log().take().count("Alpha.Form_Activate"), 1);
    EXPECT_EQ(wm.takeRequests(), QStringList({"Alpha"}));
}

TEST_F(ActivationFocusTest, WindowsShownOnTheWayActivateOnceAndTheKeyboardEndsWhereTheProgramLeftIt)
{
    alpha().Show();
    answered();
    // A handler shows two windows and comes back: the platform reports the windows it put on
    // screen, late, in its own order.
    beta().Show();
    gamma().Show();
    alpha().t2.SetFocus();
    settle();
    const QStringList events = log().take();
    EXPECT_EQ(events.count("Beta.Form_Activate"), 1) << events.join(", ").toStdString();
    EXPECT_EQ(events.count("Gamma.Form_Activate"), 1);
    EXPECT_EQ(forms().ActiveControl(), &alpha().t2);
    EXPECT_EQ(wm.takeRequests(), QStringList({"Alpha"}));
    EXPECT_EQ(QApplication::activeWindow(), alpha().widget());
}

// The window with the keyboard goes: it comes back to the window the program activated, or,
// when the window that goes was the active one, to the window it was opened from, whatever
// the window manager chose meanwhile; that window is not activated again.
TEST_F(ActivationFocusTest, TheWindowManagersChoiceAfterAWindowWentActivatesNothing)
{
    alpha().Show();
    beta().Show();
    gamma().Show();
    answered();
    gamma().t1.SetFocus();
    beta().Hide();
    settle();
    wm.movesKeyboardTo(alpha());
    settle();
    wm.answer();
    QStringList events = log().take();
    EXPECT_FALSE(events.contains("Alpha.Form_Activate")) << events.join(", ").toStdString();
    EXPECT_EQ(forms().ActiveControl(), &gamma().t1);
    EXPECT_EQ(wm.takeRequests(), QStringList({"Gamma"}));

    // The result window handing over to the one of the other rule: the window with the
    // keyboard goes, the other window is shown, the window manager's choice comes late.
    gamma().Hide();
    beta().Show();
    settle();
    wm.movesKeyboardTo(alpha());
    settle();
    wm.answer();
    events = log().take();
    EXPECT_FALSE(events.contains("Alpha.Form_Activate")) << events.join(", ").toStdString();
    EXPECT_EQ(events.count("Beta.Form_Activate"), 1);
    EXPECT_EQ(forms().ActiveForm(), &beta());
    EXPECT_EQ(wm.takeRequests(), QStringList({"Beta"}));
}

// Closed by the user (its close button, Alt+F4) or by the program, the active window gives the
// keyboard to the window it was opened from, its owner first, without activating it again.
TEST_F(ActivationFocusTest, TheActiveWindowThatGoesGivesTheKeyboardToTheWindowItWasOpenedFrom)
{
    alpha().Show();
    beta().Show();  // from alpha
    answered();
    beta().widget()->close();
    settle();
    EXPECT_EQ(log().take(), QStringList({"Beta.Form_Unload", "Alpha.t1_GotFocus"}));
    EXPECT_EQ(forms().ActiveForm(), &alpha());
    EXPECT_EQ(wm.takeRequests(), QStringList({"Alpha"}));

    // Opened from a window that went since: the one that window was opened from.
    beta().Show();   // from alpha
    gamma().Show();  // from beta
    beta().Unload();
    answered();
    gamma().Unload();
    settle();
    EXPECT_EQ(log().take(), QStringList({"Gamma.Form_Unload", "Alpha.t1_GotFocus"}));
    EXPECT_EQ(wm.takeRequests(), QStringList({"Alpha"}));

    // An owned window goes back to its owner, wherever it was opened from.
    gamma().ownedBy(QStringLiteral("Alpha"));
    beta().Show();
    gamma().Show();  // from beta
    answered();
    gamma().widget()->close();
    settle();
    EXPECT_EQ(forms().ActiveForm(), &alpha());
    EXPECT_EQ(wm.takeRequests(), QStringList({"Alpha"}));
    EXPECT_FALSE(log().take().contains("Alpha.Form_Activate"));
}

// twm moves the keyboard to the window under the pointer as the user closes the active one:
// where the keyboard goes back anyway, that is no new activation.
TEST_F(ActivationFocusTest, TheKeyboardPassedOnAsTheUserClosesAWindowActivatesNothing)
{
    alpha().Show();
    beta().Show();  // from alpha
    answered();
    wm.userClosesWhileKeyboardFollowsPointer(beta(), alpha());
    settle();
    const QStringList events = log().take();
    EXPECT_FALSE(events.contains("Alpha.Form_Activate")) << events.join(", ").toStdString();
    EXPECT_EQ(events.count("Alpha.t1_GotFocus"), 1) << events.join(", ").toStdString();
    EXPECT_EQ(forms().ActiveForm(), &alpha());
}

// twm gives the keyboard to the window the pointer enters, and Qt reports it after the press
// that came next: the press, followed already, opened another window, which stays active.
// When the window manager gives the keyboard only after the press has been handled, the window
// the press opened is asked for again.
TEST_F(ActivationFocusTest, AMoveReportedAfterThePressThatFollowedItActivatesNothing)
{
    for (const bool focusBeforePress : {true, false}) {
        SCOPED_TRACE(focusBeforePress ? "focus, press, report" : "press, focus, report");
        alpha().Show();
        beta().Show();
        answered();
        log().hooks["Alpha.ok_Click"] = [&] { beta().Show(); };
        if (focusBeforePress)
            wm.userEntersAndPresses(alpha(), [&] { click(alpha().ok); });
        else
            wm.userEntersAndPressesBeforeTheFocusFollows(alpha(), [&] { click(alpha().ok); });
        settle();
        const QStringList events = log().take();
        EXPECT_EQ(forms().ActiveForm(), &beta()) << events.join(", ").toStdString();
        EXPECT_EQ(events.count("Alpha.Form_Activate"), 1) << events.join(", ").toStdString();
        EXPECT_EQ(wm.takeRequests().count("Beta"), 1) << "the window the press opened is asked for";
        forms().reset();
        probe::registerProbes();
    }
}

TEST_F(ActivationFocusTest, AMoveOfTheWindowManagerWhileBusyActivatesNothingAndIsNotAskedBack)
{
    alpha().Show();
    beta().Show();
    answered();
    {
        BusyScope busy;
        wm.movesKeyboardTo(alpha());
        DoEvents();
    }
    settle();
    EXPECT_TRUE(log().take().isEmpty());
    EXPECT_EQ(forms().ActiveForm(), &beta());
    EXPECT_TRUE(wm.takeRequests().isEmpty());
}

TEST_F(ActivationFocusTest, APressOnAWindowsBackgroundComesToIt)
{
    alpha().Show();
    beta().Show();
    settle();
    log().take();
    QTest::mouseClick(alpha().interior(), Qt::LeftButton, {}, QPoint(alpha().interior()->width() - 4, 4));
    EXPECT_EQ(log().take(),
              QStringList({"Beta.Form_Deactivate", "Alpha.Form_Activate", "Beta.t1_LostFocus", "Alpha.t1_GotFocus"}));
}

// The window manager left the keyboard in alpha (it refused the activation asked for, say):
// the keys go where the window system gives them, and the user is in that window.
TEST_F(ActivationFocusTest, KeysTheWindowSystemGivesAnotherOfOurWindowsGoThereAndActivateIt)
{
    alpha().Show();
    beta().Show();
    beta().t2.SetFocus();
    log().take();
    QTest::keyClick(alpha().widget()->windowHandle(), '1');
    QTest::keyClick(alpha().widget()->windowHandle(), '2');
    EXPECT_EQ(alpha().t1.Text(), "12");
    EXPECT_EQ(beta().t2.Text(), "");
    EXPECT_EQ(log().take(),
              QStringList({"Beta.Form_Deactivate", "Alpha.Form_Activate", "Beta.t2_LostFocus", "Alpha.t1_GotFocus"}));
    EXPECT_EQ(forms().ActiveControl(), &alpha().t1);

    // An activation that asks a question drops the key typed before the question came.
    beta().Show();
    log().hooks["Alpha.Form_Activate"] = [] { MsgBox("Plus d'aide ?", vbYesNo); };
    boxes.expectMsgBox("Plus d'aide ?", vbYesNo, programTitle(), vbNo);
    QTest::keyClick(alpha().widget()->windowHandle(), '3');
    EXPECT_EQ(alpha().t1.Text(), "12");
}

// The result lists: shown and activated by the program (their refill runs), clicked, never
// given the keyboard, which stays in the window the organiser types in.
TEST_F(ActivationFocusTest, AWindowThatNeverTakesTheKeyboardIsActivatedByTheProgramAndLeavesTheKeyboardWhereItIs)
{
    gamma().neverTakesKeyboard();
    alpha().Show();
    settle();
    log().take();
    gamma().Show();
    alpha().t2.SetFocus();
    settle();
    QStringList events = log().take();
    EXPECT_EQ(events.count("Gamma.Form_Activate"), 1) << events.join(", ").toStdString();
    EXPECT_EQ(QApplication::activeWindow(), alpha().widget());
    EXPECT_TRUE(gamma().widget()->windowFlags() & Qt::WindowDoesNotAcceptFocus);

    click(gamma().ok);
    EXPECT_TRUE(log().take().contains("Gamma.ok_Click"));
    EXPECT_EQ(forms().ActiveForm(), &gamma());
    settle();
    EXPECT_EQ(QApplication::activeWindow(), alpha().widget()) << "the keyboard stays";

    QTest::keyClick(alpha().widget()->windowHandle(), '5');
    EXPECT_EQ(alpha().t2.Text(), "5");
    EXPECT_EQ(forms().ActiveControl(), &alpha().t2);
}

TEST_F(ActivationFocusTest, AnOwnedWindowIsGivenToTheWindowManagerAsItsOwnersOwn)
{
    beta().ownedBy(QStringLiteral("Alpha"));
    gamma().ownedBy(QStringLiteral("Alpha"));
    gamma().BorderStyle(vbSizableToolWindow);
    beta().Show();  // its owner not loaded: none
    EXPECT_EQ(beta().owner(), nullptr);
    EXPECT_EQ(beta().widget()->windowHandle()->transientParent(), nullptr);
    beta().Hide();
    alpha().Show();
    beta().Show();
    gamma().Show();
    for (Form* owned : {static_cast<Form*>(&beta()), static_cast<Form*>(&gamma())}) {
        EXPECT_EQ(owned->owner(), &alpha());
        EXPECT_EQ(owned->widget()->windowHandle()->transientParent(), alpha().widget()->windowHandle());
    }
    // Qt writes the owner only for these kinds of window.
    EXPECT_EQ(beta().widget()->windowType(), Qt::Dialog);
    EXPECT_EQ(gamma().widget()->windowType(), Qt::Tool);

    // One without a place of its own comes beside its owner, not over it.
    beta().Hide();
    gamma().Hide();
    forms().Register<Unplaced>("Unplaced");
    auto& unplaced = forms().get<Unplaced>();
    unplaced.Show();
    EXPECT_EQ(pixelsX(unplaced.Left()), alpha().widget()->frameGeometry().right() + 1);  // the frame Qt has
    EXPECT_DOUBLE_EQ(unplaced.Top(), alpha().Top());
}

TEST_F(ActivationFocusTest, AControlGivenTheFocusWhileItsWindowLoadsTakesItWhenShown)
{
    log().hooks["Alpha.Form_Load"] = [&] { alpha().t2.SetFocus(); };
    alpha().Show();
    EXPECT_EQ(log().take(),
              QStringList({"Alpha.Form_Load", "Alpha.Form_Resize", "Alpha.Form_Activate", "Alpha.t2_GotFocus"}));
    EXPECT_EQ(forms().ActiveControl(), &alpha().t2);
}

TEST_F(ActivationFocusTest, VisibleTrueOnAShownWindowDoesNotActivateIt)
{
    alpha().Show();
    beta().Show();
    log().take();
    alpha().Visible(true);
    EXPECT_TRUE(log().take().isEmpty());
    alpha().Show();
    EXPECT_TRUE(log().take().contains("Alpha.Form_Activate"));
}

TEST_F(ActivationFocusTest, SetFocusMovesLostThenGotAndAcrossWindowsActivates)
{
    alpha().Show();
    beta().Show();
    log().take();
    beta().t2.SetFocus();
    EXPECT_EQ(log().take(), QStringList({"Beta.t1_LostFocus", "Beta.t2_GotFocus"}));
    alpha().t2.SetFocus();
    EXPECT_EQ(log().take(),
              QStringList({"Beta.t2_LostFocus", "Beta.Form_Deactivate", "Alpha.Form_Activate", "Alpha.t2_GotFocus"}));
    alpha().t2.SetFocus();
    EXPECT_TRUE(log().take().isEmpty());
}

TEST_F(ActivationFocusTest, SetFocusOnAHiddenOrDisabledControlDoesNothing)
{
    alpha().Show();
    log().take();
    alpha().t2.Visible(false);
    alpha().t2.SetFocus();
    alpha().combo.Enabled(false);
    alpha().combo.SetFocus();
    beta();  // loaded, never shown
    log().take();
    beta().t1.SetFocus();
    EXPECT_TRUE(log().take().isEmpty());
    EXPECT_EQ(forms().ActiveControl(), &alpha().t1);
}

TEST_F(ActivationFocusTest, HandlersMayMoveTheFocusAgain)
{
    alpha().Show();
    log().take();
    // A refusal in LostFocus puts the focus back: the move to t2 delivers nothing more.
    log().hooks["Alpha.t1_LostFocus"] = [&] { alpha().t1.SetFocus(); };
    focus(alpha().t2);
    EXPECT_EQ(log().take(), QStringList({"Alpha.t1_LostFocus", "Alpha.t1_GotFocus"}));
    EXPECT_EQ(forms().ActiveControl(), &alpha().t1);

    // Moving to where the focus is already going adds nothing.
    log().hooks["Alpha.t1_LostFocus"] = [&] { alpha().t2.SetFocus(); };
    alpha().t2.SetFocus();
    EXPECT_EQ(log().take(), QStringList({"Alpha.t1_LostFocus", "Alpha.t2_GotFocus"}));

    // A GotFocus that sends the focus on: the nested move is delivered in full.
    log().hooks.clear();
    log().hooks["Alpha.combo_GotFocus"] = [&] { alpha().t1.SetFocus(); };
    alpha().combo.SetFocus();
    EXPECT_EQ(log().take(), QStringList({"Alpha.t2_LostFocus", "Alpha.combo_GotFocus", "Alpha.combo_LostFocus",
                                         "Alpha.t1_GotFocus"}));
}

TEST_F(ActivationFocusTest, ComboListAndOurBoxesAreNoFocusMoves)
{
    alpha().Show();
    alpha().combo.SetFocus();
    log().take();
    auto* combo = static_cast<QComboBox*>(alpha().combo.widget());
    combo->addItem("000001");
    combo->showPopup();
    combo->hidePopup();
    QFocusEvent toBox(QEvent::FocusOut, Qt::ActiveWindowFocusReason);
    QApplication::sendEvent(combo, &toBox);
    QFocusEvent popupBack(QEvent::FocusIn, Qt::PopupFocusReason);
    QApplication::sendEvent(alpha().t2.widget(), &popupBack);
    EXPECT_TRUE(log().take().isEmpty());
    EXPECT_EQ(forms().ActiveControl(), &alpha().combo);
}

TEST_F(ActivationFocusTest, ClickRunsAfterTheLostFocusOfTheControlThatHadTheFocus)
{
    alpha().Show();
    log().take();
    click(alpha().ok);
    EXPECT_EQ(log().take(), QStringList({"Alpha.t1_LostFocus", "Alpha.ok_GotFocus", "Alpha.ok_Click"}));
}

TEST_F(ActivationFocusTest, ClickStillRunsWhenTheLostFocusMovedTheFocusWithoutABox)
{
    alpha().Show();
    log().take();
    log().hooks["Alpha.t1_LostFocus"] = [&] { alpha().t2.SetFocus(); };
    click(alpha().ok);
    EXPECT_EQ(log().take(), QStringList({"Alpha.t1_LostFocus", "Alpha.t2_GotFocus", "Alpha.ok_Click"}));
}

TEST_F(ActivationFocusTest, ClickDroppedAfterABoxInLostFocus)
{
    alpha().Show();
    log().take();
    log().hooks["Alpha.t1_LostFocus"] = [&] {
        MsgBox("Date incorrecte");
        alpha().t1.SetFocus();
    };
    boxes.expectMsgBox("Date incorrecte", vbOKOnly, programTitle());
    click(alpha().ok);
    EXPECT_EQ(log().take(), QStringList({"Alpha.t1_LostFocus", "Alpha.t1_GotFocus"}));

    log().hooks.clear();
    boxes.expectInputBox("Numéro", "Etiquettes", "");
    log().hooks["Alpha.t1_LostFocus"] = [] { InputBox("Numéro", "Etiquettes"); };
    click(alpha().ok);
    EXPECT_FALSE(log().events.contains("Alpha.ok_Click"));
    log().take();
    log().hooks.clear();
    click(alpha().ok);  // the focus is on the button now: a plain click
    EXPECT_EQ(log().take(), QStringList({"Alpha.ok_Click"}));
}

TEST_F(ActivationFocusTest, TabMovesInDeclarationOrder)
{
    alpha().Show();
    log().take();
    key(alpha().t1, Qt::Key_Tab);
    key(alpha().t2, Qt::Key_Backtab);
    EXPECT_EQ(log().take(),
              QStringList({"Alpha.t1_LostFocus", "Alpha.t2_GotFocus", "Alpha.t2_LostFocus", "Alpha.t1_GotFocus"}));
}

TEST_F(ActivationFocusTest, ClickingIntoAnotherWindowsControlMovesFocusAndActivates)
{
    alpha().Show();
    beta().Show();
    log().take();
    click(alpha().t2);
    EXPECT_EQ(log().take(),
              QStringList({"Beta.t1_LostFocus", "Beta.Form_Deactivate", "Alpha.Form_Activate", "Alpha.t2_GotFocus"}));
}

}  // namespace
