// Twips, scales, the list of controls, and the window's Resize.
#include "platform/ui/Notice.h"
#include "platform/ui/Ui.h"
#include "platform/ui/support/UiTest.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

using namespace qv::ui;
using namespace qv::ui::testing;

namespace {

// A fixed-border window with no minimise or maximise buttons. It has a control parked far to the
// left, a combo designed taller than a combo can be, a control array holding index 1 only, and a
// menu, which has no place.
class Layout : public Form {
public:
    Layout() : Form("Layout")
    {
        design(135, 720, 4200, 855);
        BorderStyle(vbFixedSingle);
        MinButton(false);
        MaxButton(false);
        Attendre.design(0, 0, 4215, 855);
        f_concours.design(180, 135, 600, 590);
        parked.design(-74900, 135, 600, 590);
        Discipline.design(1000, 135, 1800, 2000);
        for (Label& t : TITRE)
            t.design(0, 0, 3000, 400);
    }
    // Counts how many times Resize fires, for the resize test.
    void Form_Resize() override { ++resizes; }
    int resizes = 0;

    TextBox Attendre{this, "Attendre"};
    PictureButton f_concours{this, "f_concours"};
    CommandButton parked{this, "parked"};
    ComboBox Discipline{this, "Discipline"};
    ControlArray<Label> TITRE{this, "TITRE", {1}};
    Menu Mnu_concours{this, "Mnu_concours", "&Concours"};
};

class FormGeometryTest : public UiTest {
protected:
    void SetUp() override { forms().Register<Layout>("Layout"); }
    Layout& layout() { return forms().get<Layout>(); }
};

TEST_F(FormGeometryTest, DesignGeometryIsKeptInTwipsAndPlacedInPixels)
{
    Layout& w = layout();
    // The scale measures the inner area in twips. `Width` and `Height` include the frame, so they
    // are larger.
    EXPECT_EQ(w.ScaleWidth(), 4200);
    EXPECT_EQ(w.ScaleHeight(), 855);
    EXPECT_EQ(w.Left(), 135);
    EXPECT_EQ(w.Top(), 720);
    EXPECT_GT(w.Width(), w.ScaleWidth());
    EXPECT_GT(w.Height(), w.ScaleHeight());
    // At this test's 15 twips per pixel, 4200 twips is 280 pixels and 855 is 57. The button maps
    // to (12, 9, 40, 39), with 590/15 = 39.3 becoming 39.
    EXPECT_EQ(w.interior()->width(), 280);
    EXPECT_EQ(w.interior()->height(), 57);
    EXPECT_EQ(w.f_concours.widget()->geometry(), QRect(12, 9, 40, 39));
    // -74900/15 is not a whole pixel, yet `Left` returns the design value exactly.
    EXPECT_EQ(w.parked.Left(), -74900);  // parked controls keep their exact place
}

TEST_F(FormGeometryTest, ControlsAreListedInDeclarationOrderWithArrayIndexAndKind)
{
    Layout& w = layout();
    QStringList listed;
    for (Control* c : w.Controls())
        listed << QStringLiteral("%1(%2)%3").arg(c->Name()).arg(c->Index()).arg(c->HasPlace());
    // Each entry is the name, the array index (-1 when the control is not in an array) and whether
    // the control has a place; the menu has none.
    EXPECT_EQ(listed, QStringList({"Attendre(-1)1", "f_concours(-1)1", "parked(-1)1", "Discipline(-1)1", "TITRE(1)1",
                                   "Mnu_concours(-1)0"}));
    EXPECT_EQ(w.Controls()[1]->Kind(), ControlKind::PictureButton);
}

TEST_F(FormGeometryTest, MoveTakesTwoToFourValuesAndAComboKeepsItsHeight)
{
    Layout& w = layout();
    const double comboHeight = w.Discipline.Height();
    EXPECT_LT(comboHeight, 2000);
    // The combo takes the new width but keeps its own height and ignores 5000.
    w.Discipline.Move(300, 400, 2500, 5000);
    EXPECT_EQ(w.Discipline.Left(), 300);
    EXPECT_EQ(w.Discipline.Width(), 2500);
    EXPECT_EQ(w.Discipline.Height(), comboHeight);
    // Two values only move the control. A third sets the width, and the height stays at 590.
    w.f_concours.Move(10, 20);
    w.f_concours.Move(10, 20, 900);
    EXPECT_EQ(w.f_concours.Width(), 900);
    EXPECT_EQ(w.f_concours.Height(), 590);
}

TEST_F(FormGeometryTest, ACustomScaleMeasuresTheInnerAreaAndTheControls)
{
    Layout& w = layout();
    // The arguments are twips per unit across and down, so the inner width becomes 4200/16.326,
    // about 257.26 units.
    w.ScaleUnit(16.326, 15);
    EXPECT_DOUBLE_EQ(w.ScaleWidth(), 4200 / 16.326);
    EXPECT_DOUBLE_EQ(w.ScaleHeight(), 855 / 15.0);
    w.f_concours.Move(10, 9, 20, 20);
    EXPECT_DOUBLE_EQ(w.f_concours.Left(), 10);
    EXPECT_DOUBLE_EQ(w.f_concours.Width(), 20);
    // 10 units × 16.326 = 163.26 twips, which is 10.88 pixels at 15 twips per pixel, placed at 11.
    EXPECT_EQ(w.f_concours.widget()->x(), 11);  // 163.26 twips
    w.ScaleMode(vbPixels);
    // In pixels the scale width is back to the inner area's 280.
    EXPECT_DOUBLE_EQ(w.ScaleWidth(), 280);
}

TEST_F(FormGeometryTest, ResizeFiresAtTheFirstShowAndOnEveryChangeOfInnerSize)
{
    Layout& w = layout();
    w.BorderStyle(vbSizable);
    // A size change before the first show does not fire Resize; the show itself does.
    w.Width(6000);  // not shown yet
    EXPECT_EQ(w.resizes, 0);
    w.Show();
    EXPECT_EQ(w.resizes, 1);
    w.Hide();
    w.Show();
    // Hiding and showing again leaves the size unchanged, so Resize does not fire.
    EXPECT_EQ(w.resizes, 1);
    w.Move(0, 0, 7000, 3000);
    EXPECT_EQ(w.resizes, 2);
    EXPECT_EQ(w.Width(), 7000);
    // A move without a new size does not fire Resize.
    w.Move(100, 100);
    EXPECT_EQ(w.resizes, 2);
    w.widget()->resize(500, 200);  // the user drags the border
    EXPECT_EQ(w.resizes, 3);
    // 500 pixels at 15 twips per pixel give an inner width of 7500 twips.
    EXPECT_EQ(w.ScaleWidth(), 7500);
}

TEST_F(FormGeometryTest, MinimisedWindowsSayIt)
{
    Layout& w = layout();
    w.Show();
    EXPECT_EQ(w.WindowState(), vbNormal);
    w.WindowState(vbMinimized);
    EXPECT_EQ(w.WindowState(), vbMinimized);
}

TEST_F(FormGeometryTest, CaptionIconAndPictures)
{
    Layout& w = layout();
    w.Caption("Quirvane V1.5.0 ");
    EXPECT_EQ(w.Caption(), "Quirvane V1.5.0 ");
    EXPECT_FALSE(w.Icon("/nowhere/1.ico"));
    EXPECT_FALSE(w.f_concours.Picture("/nowhere/concours.png"));
}

}  // namespace

// A window the program places lies on the screen with its frame; one the system places stays
// so when only its size changes.
TEST_F(FormGeometryTest, AShownWindowIsKeptOnTheScreenAndASizeAloneDoesNotPlaceIt)
{
    auto& w = forms().get<Layout>();
    w.Show();
    // A place off the top left is corrected so the frame starts on the screen.
    w.Move(-3000, -600);
    EXPECT_GE(w.widget()->frameGeometry().left(), 0);
    EXPECT_GE(w.widget()->frameGeometry().top(), 0);
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    // Moving the window by a whole screen's size pushes it past the bottom right; it is pulled
    // back so the frame fits the available area.
    w.Move(twipsX(screen.width()), twipsY(screen.height()));
    EXPECT_TRUE(screen.contains(w.widget()->frameGeometry())) << w.Left() << " " << w.Top();

    class SystemPlaced : public Form {
    public:
        // Only a size is designed, with no place, so the system chooses where the window goes.
        SystemPlaced() : Form("SystemPlaced") { designSize(3000, 2000); }
    } placedBySystem;
    placedBySystem.Width(4500);
    placedBySystem.Show();
    // Changing the width alone does not count as placing the window.
    EXPECT_FALSE(placedBySystem.widget()->testAttribute(Qt::WA_Moved));
}

// A control the program placed partly outside: the window grows until it holds it, by what it
// lacks only (a notice's strip below is not counted).
TEST_F(FormGeometryTest, AWindowGrowsToHoldAControlPlacedOutsideItsInnerArea)
{
    auto& w = forms().get<Layout>();
    w.Show();
    // The notice adds a strip below the inner area, which does not count toward the growth.
    ShowNotice(w, QStringLiteral("Impression enregistrée dans un fichier"));
    const double height = w.Height(), width = w.Width();
    // 3900 + 600 = 4500 against an inner width of 4200 leaves 300 missing; 600 + 600 = 1200
    // against 855 leaves 345.
    w.f_concours.Move(3900, 600, 600, 600);  // 300 twips too far right, 345 too low
    w.growToHold(w.f_concours);
    EXPECT_EQ(w.Width(), width + 300);
    EXPECT_EQ(w.Height(), height + 345);
    const QRect place(w.f_concours.widget()->mapTo(w.interior(), QPoint(0, 0)), w.f_concours.widget()->size());
    EXPECT_TRUE(w.interior()->rect().contains(place));
    // Once the control is held, a second call changes nothing.
    w.growToHold(w.f_concours);
    EXPECT_EQ(w.Height(), height + 345);  // once held, nothing more
}
