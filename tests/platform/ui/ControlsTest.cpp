// Text boxes, combo boxes, option and check boxes, menus, the window's background.
#include "platform/ui/Ui.h"
#include "platform/ui/support/UiTest.h"

#include <QApplication>
#include <QClipboard>
#include <QMenuBar>
#include <QTest>

using namespace qv::ui;
using namespace qv::ui::testing;

namespace {

// Each handler appends a line to events. The keyDown and keyPress hooks let a test change the key
// that box's handlers receive.
class Controls : public Form {
public:
    Controls() : Form("Controls")
    {
        design(0, 0, 6000, 4000);
        box.design(120, 120, 1800, 300);
        other.design(120, 600, 1800, 300);
        combo.design(120, 1080, 1800, 300);
        list.design(2400, 1080, 1800, 300);
        // vbComboDropdownList makes this combo accept only listed texts, as the drop-down test
        // checks.
        list.Style(vbComboDropdownList);
        tick.design(2400, 120, 1200, 300);
        int top = 1600;
        // top steps from 1600, so the four options sit at 1900, 2200, 2500 and 2800.
        for (OptionButton& option : Style)
            option.design(120, top += 300, 1500, 300);
        disabled.design(2400, 2400, 1500, 800);
        disabled.Enabled(false);
        box.Change = [this] { events << "box_Change:" + box.Text(); };
        // Logs KeyCode and Shift before the hook runs, so the log shows the code the box received,
        // not the one the hook leaves.
        box.KeyDown = [this](int& KeyCode, int Shift) {
            events << QStringLiteral("box_KeyDown:%1:%2").arg(KeyCode).arg(Shift);
            if (keyDown)
                keyDown(KeyCode);
        };
        // KeyPress has no log line of its own; tests see it only through keyPress.
        box.KeyPress = [this](int& KeyAscii) {
            if (keyPress)
                keyPress(KeyAscii);
        };
        combo.Click = [this] { events << "combo_Click:" + combo.Text(); };
        combo.KeyDown = [this](int& KeyCode, int) {
            events << QStringLiteral("combo_KeyDown:%1:%2").arg(KeyCode).arg(combo.Text());
        };
        tick.Click = [this] { events << QStringLiteral("tick_Click:%1").arg(tick.Value()); };
        on(Style, &OptionButton::Click, &Controls::Style_Click);
        on(Mnu_fichier.Click, &Controls::Mnu_fichier_Click);
    }
    void Style_Click(int Index) { events << QStringLiteral("Style_Click:%1").arg(Index); }
    void Mnu_fichier_Click() { events << "Mnu_fichier_Click"; }
    void Form_Resize() override { events << "Form_Resize"; }
    void Form_MouseDown(int Button, int Shift, double X, double Y) override
    {
        events << QStringLiteral("Form_MouseDown:%1:%2").arg(Button).arg(Shift);
    }
    void Form_DblClick() override { events << "Form_DblClick"; }

    QStringList events;
    // Set by tests. KeyCode and KeyAscii come by reference, so a hook changes the key by writing a
    // new value, or cancels it by writing 0.
    std::function<void(int&)> keyDown;
    std::function<void(int&)> keyPress;

    Menu Mnu_fichier{this, "Mnu_fichier", "&Fichier"};
    // Holds apropos as its child. Together with Mnu_fichier it makes up the two top menus that the
    // menu bar test hides.
    Menu Mnu_aide{this, "Mnu_aide", "     ?"};
    Menu apropos{&Mnu_aide, "apropos", "About"};
    TextBox box{this, "box"};
    TextBox other{this, "other"};
    ComboBox combo{this, "combo"};
    ComboBox list{this, "list"};
    CheckBox tick{this, "tick"};
    ControlArray<OptionButton> Style{this, "Style", {0, 1, 2, 3}};
    TextBox disabled{this, "disabled"};
};

class ControlsTest : public UiTest {
protected:
    void SetUp() override
    {
        forms().Register<Controls>("Controls");
        w = &forms().get<Controls>();
        w->Show();
        // Show fires events such as Form_Resize; clearing them makes each test start from an empty
        // log.
        w->events.clear();
    }
    Controls* w = nullptr;
};

TEST_F(ControlsTest, MaxLengthLimitsTypingAndPastingNeverCodeSetText)
{
    w->box.MaxLength(10);
    // MaxLength limits only the user: a 21-character text set by code stays whole.
    w->box.Text("mercredi 12 juin 2024");
    EXPECT_EQ(w->box.Text(), "mercredi 12 juin 2024");

    w->box.Text("12/06/20");
    w->box.SelStart(8);
    // With 8 characters in place, only 2 more fit under 10, so "24" goes in and "5" is dropped.
    type(w->box, "245");
    EXPECT_EQ(w->box.Text(), "12/06/2024");

    w->box.Text("abc");
    w->box.SelStart(3);
    // Pasting is limited like typing: of the 13 pasted letters after "abc", only 7 fit, giving
    // "abcdefghij".
    QApplication::clipboard()->setText("defghijklmnop");
    key(w->box, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(w->box.Text(), "abcdefghij");

    // A longer text set by code can still be shortened by the user.
    w->box.Text("0123456789ABC");
    w->box.SelStart(13);
    // Backspace from 13 characters to 12 is accepted even though the text is still over the limit.
    key(w->box, Qt::Key_Backspace);
    EXPECT_EQ(w->box.Text(), "0123456789AB");
}

TEST_F(ControlsTest, ChangeFiresOnEveryRealChangeByUserOrCode)
{
    w->box.Text("a");
    // Setting the same text again is no change and fires nothing.
    w->box.Text("a");
    w->box.SelStart(1);
    type(w->box, "b");
    EXPECT_EQ(w->events.filter("Change"), QStringList({"box_Change:a", "box_Change:ab"}));
}

TEST_F(ControlsTest, KeyDownRunsFirstWithTheOriginalCodesAndMayCancelOrMoveTheFocus)
{
    key(w->box, Qt::Key_Return);
    key(w->box, Qt::Key_Enter, Qt::KeypadModifier);
    key(w->box, Qt::Key_Escape);
    // Shift+A arrives as two KeyDowns, first the Shift key itself and then A, both with Shift 1.
    key(w->box, Qt::Key_A, Qt::ShiftModifier);
    EXPECT_EQ(w->events.filter("KeyDown"), QStringList({"box_KeyDown:13:0", "box_KeyDown:13:0", "box_KeyDown:27:0",
                                                        "box_KeyDown:16:1", "box_KeyDown:65:1"}));

    w->box.Text("");
    w->keyDown = [](int& KeyCode) {
        // Setting KeyCode to 0 cancels the key, so typing "axb" leaves "ab".
        if (KeyCode == vbKeyX)
            KeyCode = 0;
    };
    type(w->box, "axb");
    EXPECT_EQ(w->box.Text(), "ab");

    // A handler that moves the focus keeps the key from both boxes.
    w->keyDown = [this](int& KeyCode) {
        // Moving the focus from inside KeyDown keeps the 'c' out of both boxes, and other becomes
        // the active control.
        if (KeyCode == vbKeyReturn || KeyCode == vbKeyC)
            w->other.SetFocus();
    };
    type(w->box, "c");
    EXPECT_EQ(w->box.Text(), "ab");
    EXPECT_EQ(w->other.Text(), "");
    EXPECT_EQ(forms().ActiveControl(), &w->other);
}

TEST_F(ControlsTest, KeyPressMayCancelOrChangeTheCharacter)
{
    w->keyPress = [](int& KeyAscii) {
        // KeyPress may replace the character, or cancel it with 0: "l'a#b" becomes "l`ab".
        if (KeyAscii == '\'')
            KeyAscii = '`';
        if (KeyAscii == '#')
            KeyAscii = 0;
    };
    type(w->box, "l'a#b");
    EXPECT_EQ(w->box.Text(), "l`ab");
}

TEST_F(ControlsTest, ReturnEnterEscapeAndBackspaceGiveTheirCharacterToKeyDownAndKeyPress)
{
    QList<int> pressed;
    w->keyPress = [&](int& KeyAscii) { pressed << KeyAscii; };
    key(w->box, Qt::Key_Return);
    key(w->box, Qt::Key_Enter, Qt::KeypadModifier);
    key(w->box, Qt::Key_Escape);
    key(w->box, Qt::Key_Backspace);
    EXPECT_EQ(w->events.filter("KeyDown"),
              QStringList({"box_KeyDown:13:0", "box_KeyDown:13:0", "box_KeyDown:27:0", "box_KeyDown:8:0"}));
    // KeyPress receives the same codes KeyDown got for these four keys.
    EXPECT_EQ(pressed, (QList<int>{13, 13, 27, 8}));
}

TEST_F(ControlsTest, EditableComboHoldsAnyTextAndEnterInsertsNothing)
{
    for (const char* item : {"000001", "000002", "000003"})
        w->combo.AddItem(item);
    // An editable combo holds a text that matches no item. ListIndex stays -1, and adding an item
    // leaves the text alone.
    w->combo.Text("000099");
    EXPECT_EQ(w->combo.Text(), "000099");
    EXPECT_EQ(w->combo.ListIndex(), -1);
    w->combo.AddItem("000004");
    EXPECT_EQ(w->combo.Text(), "000099");

    w->combo.Text("000002");
    // Return in the combo adds no item and fires no Click. KeyDown sees the text as it stands at
    // that moment.
    key(w->combo, Qt::Key_Return);
    w->combo.Text("000007");
    key(w->combo, Qt::Key_Return);
    // Three items plus "000004"; neither Return added one.
    EXPECT_EQ(w->combo.ListCount(), 4);
    EXPECT_TRUE(w->events.filter("Click").isEmpty());
    EXPECT_EQ(w->events.filter("KeyDown"), QStringList({"combo_KeyDown:13:000002", "combo_KeyDown:13:000007"}));

    // No completion: typing the start of an item leaves what was typed.
    w->combo.Text("");
    type(w->combo, "0000");
    EXPECT_EQ(w->combo.Text(), "0000");

    // Removing item 0 shifts the rest down. Index 9 is past the end and throws.
    w->combo.RemoveItem(0);
    EXPECT_EQ(w->combo.List(0), "000002");
    EXPECT_THROW(w->combo.List(9), UiError);
    w->combo.Clear();
    EXPECT_EQ(w->combo.ListCount(), 0);
}

TEST_F(ControlsTest, ComboClickFiresOnTheUsersChoiceAfterKeyDown)
{
    for (const char* item : {"1 - Doublette", "2 - Triplette"})
        w->combo.AddItem(item);
    // Selecting by code fires no Click.
    w->combo.ListIndex(0);
    EXPECT_TRUE(w->events.filter("Click").isEmpty());
    // Down fires KeyDown while the text still shows the old item, then Click with the new one.
    key(w->combo, Qt::Key_Down);
    EXPECT_EQ(w->events.filter("combo_"), QStringList({"combo_KeyDown:40:1 - Doublette", "combo_Click:2 - Triplette"}));
    EXPECT_EQ(w->combo.ListIndex(), 1);
}

// A list filled under an empty box, or under a text that is none of its items.
TEST_F(ControlsTest, TheFirstDownInAComboShowingNoItemGivesTheFirstItem)
{
    // Both an empty text and an unlisted one leave ListIndex at -1 after filling, and the first
    // Down must then give item 0, not item 1.
    for (const char* shown : {"", "9 - Autre"}) {
        SCOPED_TRACE(shown);
        w->combo.Clear();
        w->combo.Text(QString::fromUtf8(shown));
        for (const char* item : {"1 - Doublette", "2 - Triplette", "3 - Tête à tête"})
            w->combo.AddItem(item);
        ASSERT_EQ(w->combo.ListIndex(), -1);
        focus(w->combo);
        key(w->combo, Qt::Key_Down);
        EXPECT_EQ(w->combo.Text(), QStringLiteral("1 - Doublette"));
    }
    // A box showing an item goes on from it.
    w->combo.Clear();
    w->combo.Text(QStringLiteral("2 - Triplette"));
    for (const char* item : {"1 - Doublette", "2 - Triplette", "3 - Tête à tête"})
        w->combo.AddItem(item);
    // The text matches item 1, so Down goes on to item 2.
    key(w->combo, Qt::Key_Down);
    EXPECT_EQ(w->combo.Text(), QStringLiteral("3 - Tête à tête"));
}

TEST_F(ControlsTest, APickInTheComboListClicksAnItemTypedThenLeftDoesNot)
{
    for (const char* item : {"000001", "000002", "000003"})
        w->combo.AddItem(item);
    w->combo.Text(QStringLiteral("000001"));
    w->events.clear();
    // pick chooses item 2 from the list as the user would, which fires Click with its text.
    pick(w->combo, 2);
    EXPECT_EQ(w->events.filter("Click"), QStringList({"combo_Click:000003"}));

    w->events.clear();
    focus(w->combo);
    w->combo.Text(QString());
    // Typing an item's text and then leaving by a focus change fires no Click.
    type(w->combo, QStringLiteral("000002"));
    focus(w->box);
    EXPECT_EQ(w->events.filter("Click"), QStringList()) << "leaving the box is no pick";
}

TEST_F(ControlsTest, DropDownListSelectsByTextAndRefusesAnUnlistedOne)
{
    w->list.AddItem("000001");
    w->list.AddItem("000002");
    // Setting Text selects the matching item, here index 1.
    w->list.Text("000002");
    EXPECT_EQ(w->list.ListIndex(), 1);
    // An unlisted text throws and leaves the earlier selection.
    EXPECT_THROW(w->list.Text("000003"), UiError);
    EXPECT_EQ(w->list.Text(), "000002");
}

TEST_F(ControlsTest, OptionArrayKeepsOneSelectedAndClicksOnlyOnAChange)
{
    w->Style(2).Value(true);
    // The second Value(true) changes nothing, so only one Click fires.
    w->Style(2).Value(true);
    EXPECT_EQ(w->events, QStringList({"Style_Click:2"}));

    // Clicking an option clears the others. The second click on the same option is no change and
    // fires nothing.
    click(w->Style(1));
    click(w->Style(1));
    EXPECT_EQ(w->events, QStringList({"Style_Click:2", "Style_Click:1"}));
    EXPECT_TRUE(w->Style(1).Value());
    EXPECT_FALSE(w->Style(2).Value());

    // Clearing the selected option by code leaves none selected and fires no Click, so the log
    // keeps its two entries.
    w->Style(1).Value(false);
    for (OptionButton& option : w->Style)
        EXPECT_FALSE(option.Value()) << option.Index();
    EXPECT_EQ(w->events.size(), 2);
    // Style holds indexes 0 to 3, so 4 throws.
    EXPECT_THROW(w->Style(4), UiError);
}

TEST_F(ControlsTest, CheckBoxClicksOnEveryChangeOfValue)
{
    w->tick.Value(vbChecked);
    // The same value again fires nothing; the click then unchecks, giving 0.
    w->tick.Value(vbChecked);
    click(w->tick);
    EXPECT_EQ(w->events, QStringList({"tick_Click:1", "tick_Click:0"}));
}

TEST_F(ControlsTest, HidingEveryTopMenuGivesTheBarsHeightToTheInnerArea)
{
    const double height = w->ScaleHeight();
    const double outer = w->Height();
    // Mnu_aide is still visible, so the bar stays and the inner area keeps its height.
    w->Mnu_fichier.Visible(false);
    EXPECT_EQ(w->ScaleHeight(), height);
    // With both top menus hidden the bar goes away. The inner area gains the bar's height while
    // the outer height stays the same.
    w->Mnu_aide.Visible(false);
    EXPECT_GT(w->ScaleHeight(), height);
    EXPECT_EQ(w->Height(), outer);
    EXPECT_FALSE(w->menuBar()->isVisible());
    w->Mnu_aide.Visible(true);
    w->Mnu_fichier.Visible(true);
    EXPECT_EQ(w->ScaleHeight(), height);
    // One Form_Resize fires when the bar hides and one when it comes back.
    EXPECT_EQ(w->events, QStringList({"Form_Resize", "Form_Resize"}));
}

TEST_F(ControlsTest, MenuEntriesClick)
{
    // The bar's first action belongs to Mnu_fichier, the first top menu declared.
    w->menuBar()->actions().first()->trigger();
    EXPECT_EQ(w->events, QStringList({"Mnu_fichier_Click"}));
}

TEST_F(ControlsTest, BackgroundMouseReportsTheButtonAlsoOverADisabledControl)
{
    // The right button with Shift on the interior reports Button 2 and Shift 1.
    QTest::mouseClick(w->interior(), Qt::RightButton, Qt::ShiftModifier, QPoint(350, 20));
    // A double click on the disabled box reaches the form's DblClick once.
    QTest::mouseDClick(w->disabled.widget(), Qt::LeftButton);
    EXPECT_EQ(w->events.first(), "Form_MouseDown:2:1");
    EXPECT_EQ(w->events.count("Form_DblClick"), 1);
}

}  // namespace
