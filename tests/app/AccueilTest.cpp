// The about window.
#include "AppTest.h"

#include "app/Accueil.h"

#include <QTest>
#include <QTimer>

using namespace qv;

namespace {

class AccueilTest : public AppTest {};

TEST_F(AccueilTest, IsCaptionedWithTheProgramAndTheLanguagesIcon)
{
    startProgram().f_accueil_Click();
    auto* about = ui::forms().find<app::Accueil>();
    ASSERT_NE(about, nullptr);
    EXPECT_TRUE(about->Visible());
    EXPECT_EQ(about->Caption(), QStringLiteral("Quirvane V1.5.0 "));
    EXPECT_FALSE(about->widget()->windowIcon().isNull());
    EXPECT_FALSE(about->Apropos.Enabled());
}

// A double-click on the about window, over its disabled text too, ends the program at once:
// the event loop stops, with the database closed first.
TEST_F(AccueilTest, DoubleClickClosesTheDatabaseAndEndsTheProgram)
{
    startProgram().f_accueil_Click();
    auto& about = *ui::forms().find<app::Accueil>();
    QTimer::singleShot(0, [&] { QTest::mouseDClick(about.Apropos.widget(), Qt::LeftButton, {}, QPoint(10, 10)); });
    QTimer::singleShot(10000, [] { QCoreApplication::exit(99); });  // never reached when it works

    EXPECT_EQ(QCoreApplication::exec(), 0);
    EXPECT_FALSE(common::bdd().isOpen());
    EXPECT_TRUE(ui::forms().isLoaded(QStringLiteral("Roruri"))) << "no window's closing steps run";
}

}  // namespace
