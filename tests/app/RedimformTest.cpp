// Proportional layout on a real window: whole percents, truncating division, parked
// controls, the skip rule and the first layout as the reference for the whole run.
#include "common/layout/redimform.h"

#include "platform/ui/ComboBox.h"
#include "platform/ui/Constants.h"
#include "platform/ui/Form.h"
#include "platform/ui/Forms.h"
#include "platform/ui/Label.h"
#include "platform/ui/TextBox.h"
#include "platform/ui/support/UiTest.h"

using namespace qv;

namespace {

// Inner size 3000 x 2000 twips: a box at (10, 100) 300 x 200, a combo box, and a label
// parked 75000 to the left of its real left edge 100.
class LaidOutWindow : public ui::Form {
public:
    LaidOutWindow() : Form(QStringLiteral("LaidOutWindow"))
    {
        design(600, 600, 3000, 2000);
        Text1.design(10, 100, 300, 200);
        Combo1.design(600, 900, 1200, 315);
        Parked.design(100 - 75000, 300, 600, 240);
    }
    void Form_Resize() override { common::redimform(*this); }

    // Gives the window this inner size, keeping its place.
    void innerSize(double width, double height)
    {
        Move(Left(), Top(), Width() - ScaleWidth() + width, Height() - ScaleHeight() + height);
    }

    ui::TextBox Text1{this, QStringLiteral("Text1")};
    ui::ComboBox Combo1{this, QStringLiteral("Combo1")};
    ui::Label Parked{this, QStringLiteral("Parked")};
};

class RedimformTest : public ui::testing::UiTest {
protected:
    void SetUp() override
    {
        common::forgetLayoutRecords();
        ui::forms().Register<LaidOutWindow>(QStringLiteral("LaidOutWindow"));
    }

    LaidOutWindow& shown()
    {
        auto& window = ui::forms().get<LaidOutWindow>();
        window.Show();  // the first layout records the design size
        return window;
    }
};

struct Place {
    double left, top, width, height;
};

void expectPlace(const ui::Control& control, Place place)
{
    EXPECT_EQ(control.Left(), place.left) << control.Name().toStdString();
    EXPECT_EQ(control.Top(), place.top) << control.Name().toStdString();
    EXPECT_EQ(control.Width(), place.width) << control.Name().toStdString();
    EXPECT_EQ(control.Height(), place.height) << control.Name().toStdString();
}

struct SizeCase {
    const char* name;
    double width, height;
    Place text1;
    double parkedLeft;
};

class RedimformSizeTest : public RedimformTest, public ::testing::WithParamInterface<SizeCase> {};

TEST_P(RedimformSizeTest, ScalesByWholePercentsTruncated)
{
    const SizeCase& c = GetParam();
    auto& window = shown();
    window.innerSize(c.width, c.height);
    expectPlace(window.Text1, c.text1);
    EXPECT_EQ(window.Parked.Left(), c.parkedLeft) << "a parked control stays parked at its scaled place";
}

INSTANTIATE_TEST_SUITE_P(Sizes, RedimformSizeTest,
                         ::testing::Values(
                             // 150 % wider: left 10 → 15, width 300 → 450; tops and heights unchanged.
                             SizeCase{"HalfAgainWider", 4500, 2000, {15, 100, 450, 200}, 150 - 75000},
                             // 2000 / 3000 gives 66 %, and 10 × 66 / 100 gives 6.
                             SizeCase{"OneThirdNarrower", 2000, 2000, {6, 100, 198, 200}, 66 - 75000},
                             SizeCase{"TwiceAsLarge", 6000, 4000, {20, 200, 600, 400}, 200 - 75000},
                             SizeCase{"BackToTheFirstSize", 3000, 2000, {10, 100, 300, 200}, 100 - 75000}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(RedimformTest, AComboBoxKeepsItsHeightButTakesItsPlaceAndWidth)
{
    auto& window = shown();
    const double height = window.Combo1.Height();
    window.innerSize(6000, 4000);
    EXPECT_EQ(window.Combo1.Left(), 1200);
    EXPECT_EQ(window.Combo1.Top(), 1800);
    EXPECT_EQ(window.Combo1.Width(), 2400);
    EXPECT_EQ(window.Combo1.Height(), height);
}

TEST_F(RedimformTest, AWindowLowDownOrMinimisedIsNotLaidOutAndTheGuardIsReleased)
{
    auto& window = shown();
    window.Hide();  // a shown window is kept on the screen
    window.Move(600, 30000);
    window.innerSize(6000, 4000);
    common::redimform(window);
    expectPlace(window.Text1, {10, 100, 300, 200});

    window.Move(600, 600);
    window.WindowState(ui::vbMinimized);
    common::redimform(window);
    expectPlace(window.Text1, {10, 100, 300, 200});

    window.WindowState(ui::vbNormal);
    common::redimform(window);
    expectPlace(window.Text1, {20, 200, 600, 400});
}

TEST_F(RedimformTest, AReopenedWindowIsLaidOutAgainstItsVeryFirstSize)
{
    shown().innerSize(6000, 4000);
    ui::forms().Unload(QStringLiteral("LaidOutWindow"));
    ui::forms().collect();

    auto& again = ui::forms().get<LaidOutWindow>();
    again.design(600, 600, 4500, 2000);  // opened larger than the first time
    again.Show();
    expectPlace(again.Text1, {15, 100, 450, 200});
}

}  // namespace
