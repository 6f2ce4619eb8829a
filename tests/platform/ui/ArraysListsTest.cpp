// Control arrays wired by index, list boxes, labels, picture boxes, and a window that holds
// the focus itself.
#include "platform/ui/Ui.h"
#include "platform/ui/support/UiTest.h"

#include <QFontMetrics>
#include <QLabel>
#include <QListWidget>
#include <QTest>

using namespace qv::ui;
using namespace qv::ui::testing;

namespace {

class Arrays : public Form {
public:
    // design appears to take left, top, width and height. The loops step left so the elements sit
    // side by side: left goes 0, 1300, 2600 for the two NomJ boxes, then 3000, 3400, 3800 for the
    // three pictures.
    Arrays() : Form("Arrays")
    {
        design(0, 0, 6000, 4000);
        int left = 0;
        for (TextBox& box : NomJ)
            box.design(left += 1300, 120, 1200, 300);
        for (PictureBox& picture : win)
            picture.design(left += 400, 600, 300, 300);
        tableau.design(120, 1200, 3000, 1500);
        TITRE(1).design(120, 3000, 3000, 600);
        Equipe1.design(3500, 3000, 1200, 300);
        // The label test double-clicks this locked box and still expects both its DblClick handler
        // and the focus.
        Equipe1.Locked(true);
        // on with a ControlArray wires one handler for every element. The handler receives the
        // element's Index first, ahead of the event's own arguments.
        on(NomJ, &TextBox::LostFocus, &Arrays::NomJ_LostFocus);
        on(NomJ, &TextBox::KeyDown, &Arrays::NomJ_KeyDown);
        on(win, &PictureBox::Click, &Arrays::win_Click);
        on(tableau.Click, &Arrays::tableau_Click);
        on(TITRE, &Label::DblClick, &Arrays::TITRE_DblClick);
        on(Equipe1.DblClick, &Arrays::Equipe1_DblClick);
    }
    void NomJ_LostFocus(int Index) { events << QStringLiteral("NomJ_LostFocus(%1)").arg(Index); }
    void NomJ_KeyDown(int Index, int& KeyCode, int)
    {
        events << QStringLiteral("NomJ_KeyDown(%1):%2").arg(Index).arg(KeyCode);
    }
    void win_Click(int Index) { events << QStringLiteral("win_Click(%1)").arg(Index); }
    void tableau_Click() { events << "tableau_Click:" + tableau.Text(); }
    void TITRE_DblClick(int Index) { events << QStringLiteral("TITRE_DblClick(%1)").arg(Index); }
    void Equipe1_DblClick() { events << "Equipe1_DblClick"; }

    // The handlers fill this in the order the events fire; tests compare it whole or filtered.
    QStringList events;
    // These indexes start at 0, while TITRE below starts at 1, which is what LBound reports.
    ControlArray<TextBox> NomJ{this, "NomJ", {0, 1}};
    ControlArray<PictureBox> win{this, "win", {0, 1, 2}};
    ListBox tableau{this, "tableau"};
    ControlArray<Label> TITRE{this, "TITRE", {1}};
    TextBox Equipe1{this, "Equipe1"};
};

class Bare : public Form {
public:
    Bare() : Form("Bare") { note.design(0, 0, 2000, 300); }
    void Form_GotFocus() override { events << "Form_GotFocus"; }
    void Form_LostFocus() override { events << "Form_LostFocus"; }
    QStringList events;
    Label note{this, "note"};
};

class ArraysListsTest : public UiTest {
protected:
    void SetUp() override
    {
        forms().Register<Arrays>("Arrays");
        forms().Register<Bare>("Bare");
        w = &forms().get<Arrays>();
        // Arrays is shown in every test, and its first NomJ element then holds the focus, as the
        // LostFocus(0) entries show.
        w->Show();
    }
    Arrays* w = nullptr;
};

TEST_F(ArraysListsTest, ArrayHandlersReceiveTheElementsIndex)
{
    // The focus moves from element 0, which has held it since Show, so LostFocus reports index 0
    // before any KeyDown.
    w->NomJ(1).SetFocus();
    // Return reaches KeyDown as code 13, after the element index 1.
    key(w->NomJ(1), Qt::Key_Return);
    click(w->win(2));
    EXPECT_EQ(w->events, QStringList({"NomJ_LostFocus(0)", "NomJ_KeyDown(1):13", "win_Click(2)"}));
    EXPECT_EQ(w->NomJ.LBound(), 0);
    EXPECT_EQ(w->NomJ.UBound(), 1);
    EXPECT_EQ(w->TITRE.LBound(), 1);
}

TEST_F(ArraysListsTest, ListBoxKeepsItsOrderAndClicksOnTheUsersChoice)
{
    for (const char* line : {"T Tour 1", "  1 - 2", "  3 - 4"})
        w->tableau.AddItem(line);
    // AddItem with an index inserts there. The order becomes "T Tour 0", "T Tour 1", "  1 - 2", "
    // 3 - 4", so index 2 below is "  1 - 2".
    w->tableau.AddItem("T Tour 0", 0);
    EXPECT_EQ(w->tableau.ListCount(), 4);
    EXPECT_EQ(w->tableau.List(0), "T Tour 0");
    // Selecting by code fires no Click, as the empty events check shows.
    w->tableau.ListIndex(2);
    EXPECT_EQ(w->tableau.Text(), "  1 - 2");
    EXPECT_TRUE(w->events.isEmpty());
    auto* list = static_cast<QListWidget*>(w->tableau.widget());
    // A real click on item 3 first takes the focus from NomJ(0), so LostFocus(0) comes before
    // Click. By the time Click fires, Text already holds the clicked line.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(3)).center());
    EXPECT_EQ(w->events, QStringList({"NomJ_LostFocus(0)", "tableau_Click:  3 - 4"}));
    w->tableau.RemoveItem(0);
    // After one of four items is removed, the valid indexes are 0 to 2, so 3 throws.
    EXPECT_THROW(w->tableau.List(3), UiError);
    w->tableau.Clear();
    // Clear leaves nothing selected, which reads back as -1.
    EXPECT_EQ(w->tableau.ListIndex(), -1);
}

TEST_F(ArraysListsTest, LabelsShowLinesAndALockedBoxTakesDoubleClicks)
{
    w->TITRE(1).Caption("Classement\r\ndu concours");
    // The QLabel shows only \n, while Caption gives back the \r\n line break as it was set.
    EXPECT_EQ(static_cast<QLabel*>(w->TITRE(1).widget())->text(), "Classement\ndu concours");
    EXPECT_EQ(w->TITRE(1).Caption(), "Classement\r\ndu concours");
    dblClick(w->TITRE(1));
    dblClick(w->Equipe1);
    EXPECT_EQ(w->events.filter("DblClick"), QStringList({"TITRE_DblClick(1)", "Equipe1_DblClick"}));
    EXPECT_EQ(forms().ActiveControl(), &w->Equipe1);
}

// A one-line label keeps its alignment while its text fits, and shows the beginning of a
// text too long for it; a label of two lines wraps instead.
TEST_F(ArraysListsTest, ALabelTooNarrowForItsTextShowsItsBeginning)
{
    Bare& bare = forms().get<Bare>();
    bare.Show();
    auto* shown = static_cast<QLabel*>(bare.note.widget());
    // The label is 2000 twips wide and 300 high, so it has room for a single line.
    bare.note.Alignment(vbRightJustify);
    bare.note.Caption("16/12/2026 Lyon");
    EXPECT_EQ(shown->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight);
    // This caption is too long for the line, so the label shows its beginning with left alignment
    // and does not wrap.
    bare.note.Caption("16/12/2026 Boulodrome municipal de Saint-Rémy-de-Provence 13");
    EXPECT_EQ(shown->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignLeft);
    EXPECT_FALSE(shown->wordWrap());
    // At 700 twips high there is room for two lines. The right alignment set earlier comes back
    // and the text wraps.
    bare.note.Move(0, 0, 2000, 700);
    EXPECT_EQ(shown->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight);
    EXPECT_TRUE(shown->wordWrap());
}

// A label of two lines wraps at blanks; a word longer than a line, or words that would need a
// third line, are cut where they must be so that the text shows whole. The caption stays as
// given.
TEST_F(ArraysListsTest, ALabelOfTwoLinesCutsInsideWordsOnlyWhenBlanksDoNotFit)
{
    Bare& bare = forms().get<Bare>();
    bare.Show();
    auto* shown = static_cast<QLabel*>(bare.note.widget());
    const QString date = QStringLiteral("20/12/2026 ");
    // Inside this test w names this 35-letter word, not the fixture's form.
    const QString w(35, QLatin1Char('W'));
    // Each case gives a size in twips, a caption, and whether a break must fall inside a word. The
    // second case is the date followed by one word of 65 W's; the third is a 35-letter word and a
    // 14-letter word after the date.
    const struct {
        const char* what;
        int width, height;  // twips
        QString caption;
        bool cut;
    } cases[] = {
        {"fits at blanks", 6000, 390, date + QStringLiteral("Boulodrome municipal de Saint-Étienne"), false},
        {"one word longer than a line", 6000, 390, date + w + w.left(30), true},
        {"words that need a third line at blanks", 6000, 390, date + w + QStringLiteral(" ") + w.left(14), true},
        {"two lines either way", 615, 375, QStringLiteral("Rech. joueur "), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        bare.note.Move(0, 0, c.width, c.height);
        bare.note.Caption(c.caption);
        EXPECT_EQ(bare.note.Caption(), c.caption);
        EXPECT_TRUE(shown->wordWrap());
        // Removing the inserted line breaks must give back the caption exactly, so the label only
        // adds breaks and never drops a character.
        EXPECT_EQ(QString(shown->text()).remove(u'\n'), c.caption);
        // Breaks at blanks are left to word wrap, so the text then equals the caption; only a cut
        // inside a word inserts a line break.
        EXPECT_EQ(shown->text() != c.caption, c.cut);
        const QRect room = shown->contentsRect();
        // Lays out the shown text with word wrap at the label's width and a height of 100000, then
        // checks that it fits the room both ways.
        const QRect laidOut = QFontMetrics(shown->font())
                                  .boundingRect(QRect(0, 0, room.width(), 100000), Qt::TextWordWrap, shown->text());
        EXPECT_LE(laidOut.width(), room.width());
        EXPECT_LE(laidOut.height(), room.height() + 1) << "a pixel for twips rounded to pixels";
    }
}

TEST_F(ArraysListsTest, AWindowWithoutAControlThatTakesTheFocusHoldsItItself)
{
    Bare& bare = forms().get<Bare>();
    bare.Show();
    // Bare is shown after Arrays and takes the activation. It has only a label, so the form itself
    // gets Form_GotFocus.
    EXPECT_EQ(bare.events, QStringList({"Form_GotFocus"}));
    // Focusing a control on the other form takes the focus from Bare, which then reports
    // Form_LostFocus.
    w->NomJ(0).SetFocus();
    EXPECT_EQ(bare.events, QStringList({"Form_GotFocus", "Form_LostFocus"}));
    // The focused control's form becomes the active form.
    EXPECT_EQ(forms().ActiveForm(), w);
}

}  // namespace
