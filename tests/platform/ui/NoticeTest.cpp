// The notice under a window: shown without a box, without moving the focus or the
// activation, over no control and through to what is under the pointer; the window takes
// it in a strip of its own and gets its size back when it goes.
#include "platform/ui/Notice.h"
#include "ProbeForms.h"
#include "platform/ui/support/UiTest.h"

#include <QLabel>
#include <QTest>
#include <QTimer>
#include <QWidget>

using namespace qv::ui;
using namespace qv::ui::testing;
using probe::Alpha;
using probe::Beta;
using probe::log;

namespace {

const QString kWhere = "Impression enregistrée dans le fichier /tmp/Résultats enregistrés 2030-06-15 10h00.pdf";

class NoticeTest : public UiTest {
protected:
    void SetUp() override { probe::registerProbes(); }
    QLabel* shownNotice(Form& window)
    {
        for (QLabel* label : window.widget()->findChildren<QLabel*>())
            if (label->isVisible() && label->text() == NoticeText(window))
                return label;
        return nullptr;
    }
};

TEST_F(NoticeTest, ANoticeLeavesTheActiveWindowAndTheFocusWhereTheyWere)
{
    auto& alpha = forms().get<Alpha>();
    auto& beta = forms().get<Beta>();
    alpha.Show();
    beta.Show();
    beta.t2.SetFocus();
    log().take();

    ShowNotice(alpha, kWhere);

    EXPECT_EQ(NoticeText(alpha), kWhere);
    EXPECT_EQ(NoticeText(beta), "");
    EXPECT_TRUE(log().take().isEmpty()) << "no focus, activation or resize event";
    EXPECT_EQ(forms().ActiveForm(), &beta);
    EXPECT_EQ(forms().ActiveControl(), &beta.t2);
}

TEST_F(NoticeTest, ANoticeLiesUnderTheControlsInAStripOfItsOwnAndClicksGoThroughIt)
{
    auto& alpha = forms().get<Alpha>();
    alpha.Show();
    // The controls along the window's lower edge, where a notice would show.
    alpha.ok.Move(0, alpha.ScaleHeight() - 400, alpha.ScaleWidth(), 400);
    const QRect interior = alpha.interior()->geometry();
    const double heightTwips = alpha.Height();
    const int windowHeight = alpha.widget()->height();
    log().take();

    ShowNotice(alpha, "premier");
    ShowNotice(alpha, kWhere);
    ShowNotice(alpha, "");  // nothing to tell
    EXPECT_EQ(NoticeText(alpha), kWhere);
    QLabel* notice = shownNotice(alpha);
    ASSERT_NE(notice, nullptr);
    EXPECT_EQ(notice->geometry().top(), interior.bottom() + 1) << "right under the inner area";
    EXPECT_EQ(notice->width(), alpha.widget()->width());
    EXPECT_GE(notice->height(), notice->heightForWidth(notice->width())) << "the whole text";
    EXPECT_EQ(alpha.widget()->height(), windowHeight + notice->height());
    EXPECT_EQ(alpha.interior()->geometry(), interior);
    EXPECT_EQ(alpha.Height(), heightTwips + twipsY(notice->height())) << "the outer height counts the strip";
    EXPECT_TRUE(log().take().isEmpty()) << "the window's inner size did not change: no Form_Resize";
    for (const Control* control : alpha.Controls())
        EXPECT_FALSE(notice->geometry().intersects(
            QRect(control->widget()->mapTo(alpha.widget(), QPoint()), control->widget()->size())))
            << control->Name().toStdString();
    EXPECT_NE(alpha.widget()->childAt(notice->geometry().center()), notice) << "a click goes through";

    // Gone after its time: the window is as it was.
    notice->findChild<QTimer*>()->start(0);
    EXPECT_TRUE(QTest::qWaitFor([&] { return NoticeText(alpha).isEmpty(); }, 5000));
    EXPECT_EQ(alpha.widget()->height(), windowHeight);
    EXPECT_EQ(alpha.interior()->geometry(), interior);
    EXPECT_EQ(alpha.Height(), heightTwips);
    EXPECT_TRUE(log().take().isEmpty());
}

TEST_F(NoticeTest, ANoticeTakenAwayGoesAtOnceAndGivesTheWindowItsSizeBack)
{
    auto& alpha = forms().get<Alpha>();
    alpha.Show();
    const int windowHeight = alpha.widget()->height();
    HideNotice(alpha);  // none shown: nothing happens
    EXPECT_EQ(alpha.widget()->height(), windowHeight);

    ShowNotice(alpha, kWhere);
    ASSERT_GT(alpha.widget()->height(), windowHeight);
    log().take();
    HideNotice(alpha);
    EXPECT_EQ(NoticeText(alpha), "");
    EXPECT_EQ(alpha.widget()->height(), windowHeight);
    EXPECT_TRUE(log().take().isEmpty());
}

// The strip holds the whole text at the window's width as it is now, right under the inner
// area, and Height counts it beside the inner height and the frame.
void expectWholeTextUnderTheArea(Form& window, QLabel& notice, double frame)
{
    const QWidget& outer = *window.widget();
    EXPECT_EQ(notice.width(), outer.width());
    EXPECT_EQ(notice.height(), notice.heightForWidth(outer.width())) << "wrapped to the window's width";
    EXPECT_EQ(notice.geometry().top(), window.interior()->geometry().bottom() + 1);
    EXPECT_EQ(notice.geometry().bottom(), outer.height() - 1);
    EXPECT_EQ(window.Height(), window.ScaleHeight() + twipsY(notice.height()) + frame);
}

TEST_F(NoticeTest, TheStripIsMeasuredAgainForEachWidthAndEachText)
{
    auto& alpha = forms().get<Alpha>();
    alpha.Show();
    const double width = alpha.Width();
    const double innerHeight = alpha.ScaleHeight();
    const double frame = alpha.Height() - innerHeight;
    ShowNotice(alpha, kWhere);
    QLabel* notice = shownNotice(alpha);
    ASSERT_NE(notice, nullptr);
    const int wide = notice->height();
    expectWholeTextUnderTheArea(alpha, *notice, frame);

    // The program narrows the window: more lines, the inner area as it was.
    alpha.Width(width / 2);
    expectWholeTextUnderTheArea(alpha, *notice, frame);
    EXPECT_GT(notice->height(), wide);
    EXPECT_EQ(alpha.ScaleHeight(), innerHeight);

    // A new text is measured at the width it meets.
    ShowNotice(alpha, "court");
    expectWholeTextUnderTheArea(alpha, *notice, frame);
    EXPECT_LT(notice->height(), wide);

    ShowNotice(alpha, kWhere);
    alpha.Width(width);
    expectWholeTextUnderTheArea(alpha, *notice, frame);
    EXPECT_EQ(notice->height(), wide);
    EXPECT_EQ(alpha.ScaleHeight(), innerHeight);

    // A height the program sets is the window's own: the strip comes under it, never out of
    // the controls' room.
    const double height = alpha.Height() - twipsY(wide);
    alpha.Height(height + 300);
    expectWholeTextUnderTheArea(alpha, *notice, frame);
    EXPECT_EQ(alpha.ScaleHeight(), innerHeight + 300);
    EXPECT_EQ(alpha.Height(), height + 300 + twipsY(wide));

    // The user narrows the window to a size of theirs: the strip takes what its text needs
    // at that width, the inner area the rest.
    const QSize outer = alpha.widget()->size();
    alpha.widget()->resize(outer.width() / 2, outer.height());
    ASSERT_TRUE(QTest::qWaitFor([&] { return pixelsX(alpha.ScaleWidth()) == outer.width() / 2; }, 5000));
    expectWholeTextUnderTheArea(alpha, *notice, frame);
    EXPECT_GT(notice->height(), wide);
    EXPECT_EQ(alpha.widget()->height(), outer.height());
}

}  // namespace
