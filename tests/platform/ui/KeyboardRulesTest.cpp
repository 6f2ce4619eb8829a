// The desktop's keyboard rules in every control: a text box that Tab or the program gives the
// keyboard has its text selected, Enter presses the focused button, a group of option buttons
// is one Tab stop whose arrows choose, and each control that takes the keyboard shows it.
#include "platform/ui/Ui.h"
#include "platform/ui/support/PendingEvents.h"
#include "platform/ui/support/UiTest.h"

#include <QApplication>
#include <QImage>
#include <QLineEdit>
#include <QTest>

using namespace qv::ui;
using namespace qv::ui::testing;

namespace {

class Keyboard : public Form {
public:
    Keyboard() : Form("Keyboard")
    {
        design(0, 0, 7000, 4000);
        first.design(120, 120, 1800, 300);
        second.design(120, 480, 1800, 300);
        combo.design(120, 840, 1800, 300);
        tick.design(120, 1200, 1500, 300);
        int top = 1200;
        for (OptionButton& option : Style)
            option.design(2400, top += 300, 1500, 300);
        framed.design(4200, 120, 2400, 1500);
        inFrame(0).design(120, 300, 1800, 300);
        inFrame(1).design(120, 700, 1800, 300);
        ok.design(120, 3000, 1200, 400);
        picture.design(1500, 3000, 700, 500);
        picture.Caption(QStringLiteral("Enr."));
        second.GotFocus = [this] {
            if (placeCaret)
                second.SelStart(1);
        };
        on(Style, &OptionButton::Click, &Keyboard::Style_Click);
        on(inFrame, &OptionButton::Click, &Keyboard::inFrame_Click);
        ok.Click = [this] { events << "ok_Click"; };
        picture.Click = [this] { events << "picture_Click"; };
    }
    void Style_Click(int Index) { events << QStringLiteral("Style_Click:%1").arg(Index); }
    void inFrame_Click(int Index) { events << QStringLiteral("inFrame_Click:%1").arg(Index); }

    QStringList events;
    bool placeCaret = false;

    TextBox first{this, "first"};
    TextBox second{this, "second"};
    ComboBox combo{this, "combo"};
    CheckBox tick{this, "tick"};
    ControlArray<OptionButton> Style{this, "Style", {0, 1, 2, 3}};
    Frame framed{this, "framed"};
    ControlArray<OptionButton> inFrame{this, "inFrame", {0, 1}, &framed};
    CommandButton ok{this, "ok"};
    PictureButton picture{this, "picture"};
};

class KeyboardRulesTest : public UiTest {
protected:
    void SetUp() override
    {
        forms().Register<Keyboard>("Keyboard");
        w = &forms().get<Keyboard>();
        w->Show();
        letPendingEventsRun();  // the window system's reports of the window shown and activated
        w->events.clear();
    }
    // Keys where the keyboard is, as a person's go.
    static void press(Qt::Key key, Qt::KeyboardModifiers modifiers = {})
    {
        QTest::keyClick(QApplication::focusWidget(), key, modifiers);
    }
    static void typed(const QString& text) { QTest::keyClicks(QApplication::focusWidget(), text); }
    static QString focusedName()
    {
        const Control* control = forms().ActiveControl();
        return control ? control->Name() + (control->Index() >= 0 ? QString::number(control->Index()) : QString())
                       : QStringLiteral("nothing");
    }
    Keyboard* w = nullptr;
};

TEST_F(KeyboardRulesTest, TabAndTheProgramSelectABoxsTextSoThatTypingReplacesItAClickDoesNot)
{
    w->first.Text(QStringLiteral("12"));
    w->second.Text(QStringLiteral("34"));
    w->combo.Text(QStringLiteral("56"));
    ASSERT_EQ(forms().ActiveControl(), &w->first);

    press(Qt::Key_Tab);
    typed(QStringLiteral("7"));
    EXPECT_EQ(w->second.Text(), QStringLiteral("7"));
    press(Qt::Key_Tab);
    typed(QStringLiteral("8"));
    EXPECT_EQ(w->combo.Text(), QStringLiteral("8")) << "an editable combo box as a text box";
    press(Qt::Key_Backtab, Qt::ShiftModifier);
    press(Qt::Key_Backtab, Qt::ShiftModifier);
    typed(QStringLiteral("9"));
    EXPECT_EQ(w->first.Text(), QStringLiteral("9"));

    w->second.SetFocus();
    typed(QStringLiteral("1"));
    EXPECT_EQ(w->second.Text(), QStringLiteral("1"));
    // Given the keyboard again by the program where it already is (a refusal keeping it).
    w->second.SetFocus();
    typed(QStringLiteral("2"));
    EXPECT_EQ(w->second.Text(), QStringLiteral("2"));

    // A click puts the caret where it lands (at the end, right of a short text).
    QTest::mouseClick(w->first.widget(), Qt::LeftButton, {}, w->first.widget()->rect().center());
    ASSERT_EQ(forms().ActiveControl(), &w->first);
    typed(QStringLiteral("0"));
    EXPECT_EQ(w->first.Text(), QStringLiteral("90"));
}

TEST_F(KeyboardRulesTest, AHandlerThatPlacesTheCaretKeepsIt)
{
    w->second.Text(QStringLiteral("34"));
    w->placeCaret = true;
    press(Qt::Key_Tab);
    ASSERT_EQ(forms().ActiveControl(), &w->second);
    typed(QStringLiteral("x"));
    EXPECT_EQ(w->second.Text(), QStringLiteral("3x4"));
}

TEST_F(KeyboardRulesTest, EnterAndSpacePressTheFocusedButtonOnlyIt)
{
    focus(w->first);
    press(Qt::Key_Return);
    focus(w->tick);
    press(Qt::Key_Return);
    EXPECT_EQ(w->tick.Value(), vbUnchecked) << "Enter ticks no check box";
    EXPECT_TRUE(w->events.isEmpty()) << w->events.join(", ").toStdString();

    for (Control* button : std::initializer_list<Control*>{&w->ok, &w->picture}) {
        focus(*button);
        press(Qt::Key_Return);
        press(Qt::Key_Enter, Qt::KeypadModifier);
        press(Qt::Key_Space);
    }
    EXPECT_EQ(w->events,
              QStringList({"ok_Click", "ok_Click", "ok_Click", "picture_Click", "picture_Click", "picture_Click"}));
}

TEST_F(KeyboardRulesTest, AGroupOfOptionButtonsIsOneTabStopEnteredAtItsChosenButton)
{
    w->Style(2).Value(true);
    focus(w->tick);
    QStringList stops;
    for (int step = 0; step < 6; ++step) {
        press(Qt::Key_Tab);
        stops << focusedName();
    }
    // No button of the frame's group chosen: it is entered at its first.
    EXPECT_EQ(stops, QStringList({"Style2", "inFrame0", "ok", "picture", "first", "second"}));

    focus(w->ok);
    press(Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(focusedName(), QStringLiteral("inFrame0"));
    press(Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(focusedName(), QStringLiteral("Style2"));
    press(Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(focusedName(), QStringLiteral("tick"));
}

TEST_F(KeyboardRulesTest, TheArrowsChooseTheNextButtonOfTheGroupAsAClickWould)
{
    w->Style(1).Value(true);
    w->Style(2).Enabled(false);
    w->events.clear();
    focus(w->Style(1));
    press(Qt::Key_Down);
    EXPECT_EQ(focusedName(), QStringLiteral("Style3")) << "a disabled button is passed";
    EXPECT_TRUE(w->Style(3).Value());
    EXPECT_FALSE(w->Style(1).Value());
    press(Qt::Key_Right);  // round the end of the group
    press(Qt::Key_Up);
    press(Qt::Key_Left);
    EXPECT_EQ(focusedName(), QStringLiteral("Style1"));
    EXPECT_EQ(w->events, QStringList({"Style_Click:3", "Style_Click:0", "Style_Click:3", "Style_Click:1"}));

    // The frame's buttons are a group of their own.
    w->events.clear();
    focus(w->inFrame(0));
    press(Qt::Key_Down);
    press(Qt::Key_Down);
    EXPECT_EQ(w->events, QStringList({"inFrame_Click:1", "inFrame_Click:0"}));
    EXPECT_TRUE(w->Style(1).Value());
}

// Qt's styles draw the focus of buttons only in a window they take for driven by the keyboard.
TEST_F(KeyboardRulesTest, EachButtonAndBoxThatTakesTheKeyboardShowsAMarkThere)
{
    const auto look = [](Control& control) { return control.widget()->grab().toImage(); };
    for (Control* control : std::initializer_list<Control*>{&w->tick, &w->Style(0), &w->ok, &w->picture}) {
        SCOPED_TRACE(control->Name().toStdString());
        w->first.SetFocus();
        letPendingEventsRun();
        const QImage without = look(*control);
        control->SetFocus();
        letPendingEventsRun();
        ASSERT_EQ(QApplication::focusWidget(), control->widget());
        EXPECT_NE(look(*control), without) << "no focus mark";
    }
    // Also once the mouse has been used.
    click(w->tick);
    letPendingEventsRun();
    ASSERT_EQ(QApplication::focusWidget(), w->tick.widget());
    const QImage marked = look(w->tick);
    w->first.SetFocus();
    letPendingEventsRun();
    EXPECT_NE(look(w->tick), marked) << "no focus mark after a click";
}

}  // namespace

// A toolbar's buttons and a read-only status line beside the boxes typed in.
class Toolbar : public Form {
public:
    Toolbar() : Form("Toolbar")
    {
        design(0, 0, 5000, 2000);
        typed.design(120, 120, 1200, 300);
        status.design(120, 480, 3000, 300);
        status.Locked(true);
        status.BorderStyle(vbBSNone);
        status.Text(QStringLiteral("Tirage terminé"));
        tool.design(120, 900, 700, 500);
        tool.Caption(QStringLiteral("Manq."));
        tool.clickLeavesKeyboard(typed);
        tool.GotFocus = [this] { events << "tool_GotFocus"; };
        tool.Click = [this] { events << "tool_Click"; };
        typed.LostFocus = [this] { events << "typed_LostFocus"; };
        locked.design(1500, 900, 1200, 300);
        locked.Locked(true);
        notes.design(3000, 900, 1500, 900);
        notes.MultiLine(true);
        notes.Locked(true);
    }
    QStringList events;
    TextBox typed{this, "typed"};
    TextBox status{this, "status"};
    PictureButton tool{this, "tool"};
    TextBox locked{this, "locked"};
    TextBox notes{this, "notes"};
};

class ToolbarTest : public KeyboardRulesTest {
protected:
    void SetUp() override
    {
        forms().Register<Toolbar>("Toolbar");
        t = &forms().get<Toolbar>();
        t->Show();
        letPendingEventsRun();
        t->events.clear();
    }
    Toolbar* t = nullptr;
};

TEST_F(ToolbarTest, AClickOnAToolbarButtonPressesItAndLeavesTheKeyboardInTheBox)
{
    ASSERT_EQ(forms().ActiveControl(), &t->typed);
    click(t->tool);
    click(t->tool);
    EXPECT_EQ(t->events, QStringList({"tool_Click", "tool_Click"})) << "no LostFocus, no GotFocus";
    EXPECT_EQ(forms().ActiveControl(), &t->typed);
    EXPECT_EQ(QApplication::focusWidget(), t->typed.widget());
    typed(QStringLiteral("12"));
    press(Qt::Key_Return);
    EXPECT_EQ(t->typed.Text(), QStringLiteral("12"));
    EXPECT_EQ(t->events.count("tool_Click"), 2) << "Enter went to the box, not to the button";

    // Tab reaches the button, and Enter or Space presses it there: the keyboard goes to its home
    // box, its text selected, so that the next number typed replaces it.
    for (const Qt::Key pressKey : {Qt::Key_Return, Qt::Key_Space}) {
        t->events.clear();
        press(Qt::Key_Tab);
        ASSERT_EQ(focusedName(), QStringLiteral("tool"));
        press(pressKey);
        EXPECT_EQ(t->events, QStringList({"typed_LostFocus", "tool_GotFocus", "tool_Click"}));
        EXPECT_EQ(forms().ActiveControl(), &t->typed);
        EXPECT_EQ(QApplication::focusWidget(), t->typed.widget());
        EXPECT_EQ(t->typed.SelText(), QStringLiteral("12"));
    }
}

TEST_F(ToolbarTest, TabPassesALockedLineThatShowsNoCaretAndStopsInALockedTextOfManyLines)
{
    QStringList stops;
    for (int step = 0; step < 4; ++step) {
        press(Qt::Key_Tab);
        stops << focusedName();
    }
    EXPECT_EQ(stops, QStringList({"tool", "notes", "typed", "tool"}));
    press(Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(focusedName(), QStringLiteral("typed"));

    // A locked line still takes the keyboard from the program and a click (a double-click
    // on it may act).
    t->locked.SetFocus();
    EXPECT_EQ(focusedName(), QStringLiteral("locked"));
}
