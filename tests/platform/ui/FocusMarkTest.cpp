// What the keyboard's place looks like: the focus mark of a check box or an option button
// stands out from every window's background, and a box handed a word wider than itself shows
// the word's start.
#include "platform/ui/Ui.h"
#include "platform/ui/support/PendingEvents.h"
#include "platform/ui/support/UiTest.h"

#include <QApplication>
#include <QImage>
#include <QWidget>
#include <cmath>

using namespace qv::ui;
using namespace qv::ui::testing;

namespace {

class Marks : public Form {
public:
    Marks() : Form("Marks")
    {
        design(0, 0, 4000, 2000);
        box.design(120, 120, 1500, 300);
        tick.design(120, 600, 1500, 300);
        Option1(0).design(120, 1000, 1500, 300);
        Option1(1).design(1800, 1000, 1500, 300);
        word.design(2000, 120, 735, 495);  // a score box
        word.FontSize(12);
        start.design(2000, 700, 735, 495);
        start.FontSize(12);
        for (CheckBox* c : {&tick})
            c->Caption(QStringLiteral("Complet"));
        Option1(0).Caption(QStringLiteral("Tireur"));
        Option1(1).Caption(QStringLiteral("Pointeur"));
    }
    TextBox box{this, "box"};
    CheckBox tick{this, "tick"};
    ControlArray<OptionButton> Option1{this, "Option1", {0, 1}};
    TextBox word{this, "word"};
    TextBox start{this, "start"};
};

double luminance(const QColor& colour)
{
    const auto linear = [](double c) { return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); };
    return 0.2126 * linear(colour.redF()) + 0.7152 * linear(colour.greenF()) + 0.0722 * linear(colour.blueF());
}

double contrast(const QColor& a, const QColor& b)
{
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

class FocusMarkTest : public UiTest {
protected:
    void SetUp() override
    {
        forms().Register<Marks>("Marks");
        w = &forms().get<Marks>();
    }
    static void settle()
    {
        letPendingEventsRun();
    }
    static QImage look(Control& control) { return control.widget()->grab().toImage(); }
    Marks* w = nullptr;
};

// The orange of the entry and draw windows, the brick of the result window, the system's grey,
// white and black. The mark's pixels must stand 3 to 1 against what they cover, as the desktop's
// rules ask of what shows a state.
TEST_F(FocusMarkTest, TheMarkOfACheckBoxOrAnOptionStandsOutOnEveryBackground)
{
    const Color backgrounds[] = {RGB(255, 128, 0), RGB(192, 64, 0), vbButtonFace, RGB(255, 255, 255), RGB(0, 0, 0)};
    for (const Color background : backgrounds) {
        w->BackColor(background);
        w->Show();
        const QColor behind = w->widget()->palette().color(QPalette::Window);
        for (Control* control : std::initializer_list<Control*>{&w->tick, &w->Option1(0), &w->Option1(1)}) {
            SCOPED_TRACE(QStringLiteral("%1 on %2").arg(control->Name(), behind.name()).toStdString());
            w->box.SetFocus();
            settle();
            const QImage without = look(*control);
            control->SetFocus();
            settle();
            ASSERT_EQ(QApplication::focusWidget(), control->widget());
            const QImage with = look(*control);
            int standingOut = 0;
            for (int y = 0; y < with.height(); ++y)
                for (int x = 0; x < with.width(); ++x)
                    if (contrast(with.pixelColor(x, y), without.pixelColor(x, y)) >= 3)
                        ++standingOut;
            EXPECT_GE(standingOut, 40) << "a mark that can hardly be seen";
        }
    }
}

// "Abandon" in a score box too narrow for it, handed the keyboard: selected, from its start.
TEST_F(FocusMarkTest, AWordWiderThanItsBoxGivenTheKeyboardShowsItsStart)
{
    w->Show();
    w->word.Text(QStringLiteral("Abandon"));
    w->start.Text(QStringLiteral("Ab"));
    w->start.SetFocus();
    settle();
    const QImage beginning = look(w->start);
    w->word.SetFocus();
    settle();
    ASSERT_EQ(w->word.SelText(), QStringLiteral("Abandon"));
    const QImage shown = look(w->word);
    // The two boxes draw the selected "Ab" alike where it stands.
    const int ab = w->word.widget()->fontMetrics().horizontalAdvance(QStringLiteral("Ab"));
    ASSERT_LT(ab, shown.width() / 2);
    EXPECT_EQ(shown.copy(0, 0, ab, shown.height()), beginning.copy(0, 0, ab, beginning.height()));
}

}  // namespace
