// The notice along the bottom of a window: shown without a box, without moving the focus
// or the activation, and gone at a click.
#include "platform/ui/Notice.h"
#include "ProbeForms.h"
#include "platform/ui/support/UiTest.h"

#include <QLabel>
#include <QTest>
#include <QWidget>

using namespace qv::ui;
using namespace qv::ui::testing;
using probe::Alpha;
using probe::Beta;
using probe::log;

namespace {

class NoticeTest : public UiTest {
protected:
    void SetUp() override { probe::registerProbes(); }
    QLabel* shownNotice(Form& window)
    {
        for (QLabel* label : window.interior()->findChildren<QLabel*>())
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

    ShowNotice(alpha, "Impression enregistrée dans le fichier /tmp/inscriptions-20240101-120000.pdf");

    EXPECT_EQ(NoticeText(alpha), "Impression enregistrée dans le fichier /tmp/inscriptions-20240101-120000.pdf");
    EXPECT_EQ(NoticeText(beta), "");
    EXPECT_TRUE(log().take().isEmpty()) << "no focus or activation event";
    EXPECT_EQ(forms().ActiveForm(), &beta);
    EXPECT_EQ(forms().ActiveControl(), &beta.t2);
}

TEST_F(NoticeTest, ANewNoticeReplacesTheShownOneAndAClickOnItHidesIt)
{
    auto& alpha = forms().get<Alpha>();
    alpha.Show();
    ShowNotice(alpha, "premier");
    ShowNotice(alpha, "second");
    ShowNotice(alpha, "");  // nothing to tell
    EXPECT_EQ(NoticeText(alpha), "second");
    QLabel* notice = shownNotice(alpha);
    ASSERT_NE(notice, nullptr);
    EXPECT_EQ(notice->geometry().bottom(), alpha.interior()->rect().bottom()) << "along the bottom";
    EXPECT_EQ(notice->width(), alpha.interior()->width());

    QTest::mouseClick(notice, Qt::LeftButton);
    EXPECT_EQ(NoticeText(alpha), "");
}

}  // namespace
