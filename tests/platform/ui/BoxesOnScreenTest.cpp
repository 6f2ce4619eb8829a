// Qt's own boxes as the program shows them: French buttons, and the user's keys, clicks and
// close button reaching a box even while a long operation refuses every other input.
#include "ProbeForms.h"
#include "platform/ui/Busy.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/FrenchTexts.h"
#include "platform/ui/support/OnScreenBoxes.h"
#include "platform/ui/support/UiTest.h"

#include <QApplication>
#include <QFontMetrics>
#include <QTest>
#include <QWindow>
#include <gmock/gmock.h>

using namespace qv::ui;
using namespace qv::ui::testing;
using probe::Alpha;
using probe::Beta;
using probe::log;
using ::testing::UnorderedElementsAre;

namespace {

// Each test queues boxes with expect, giving the text awaited and the action that answers the real
// box. verify then checks that they all came.
class BoxesOnScreenTest : public UiTest {
protected:
    void SetUp() override
    {
        // ASSERT stops the test if the French Qt texts fail to load, since every button check here
        // depends on them.
        ASSERT_TRUE(loadFrenchQtTexts());
        probe::registerProbes();
    }

    OnScreenBoxes onScreen;
};

// Sends each character of a NUL-terminated string to the box's window as one key click, so the box
// receives real typing.
void typeInto(QDialog& box, const char* text)
{
    for (const char* c = text; *c; ++c)
        QTest::keyClick(box.windowHandle(), *c);
}

TEST_F(BoxesOnScreenTest, ButtonsReadInFrench)
{
    const auto answerNo = [](QDialog& box) { clickButton(box, QStringLiteral("Non")); };
    // The answers are used in the order given, one for each box shown.
    onScreen.expect("Voulez-vous continuer?", answerNo)
        .expect("Voulez-vous enregistrer?", answerNo)
        .expect("Premier numéro", [](QDialog& box) { clickButton(box, QStringLiteral("Annuler")); })
        .expect("Opération terminée", [](QDialog& box) { clickButton(box, QStringLiteral("OK")); });
    EXPECT_EQ(MsgBox("Voulez-vous continuer?", vbYesNo + vbQuestion), vbNo);
    EXPECT_EQ(MsgBox("Voulez-vous enregistrer?", vbYesNoCancel + vbQuestion, "Attention"), vbNo);
    // Cancel on an input box returns an empty string, even though the default was "1".
    EXPECT_EQ(InputBox("Premier numéro", "Etiquettes", "1"), "");
    EXPECT_EQ(MsgBox("Opération terminée"), vbOK);
    onScreen.verify();

    const auto& shown = onScreen.shown();
    ASSERT_EQ(shown.size(), 4u);
    EXPECT_THAT(shown[0].buttons, UnorderedElementsAre("Oui", "Non"));
    // No title was given, so the box carries the program's name.
    EXPECT_EQ(shown[0].title, "Quirvane");
    EXPECT_THAT(shown[1].buttons, UnorderedElementsAre("Oui", "Non", "Annuler"));
    EXPECT_EQ(shown[1].title, "Attention");
    EXPECT_THAT(shown[2].buttons, UnorderedElementsAre("OK", "Annuler"));
    EXPECT_THAT(shown[3].buttons, UnorderedElementsAre("OK"));
    // A short message leaves its title room in the title bar.
    QFont bold = QApplication::font();
    bold.setBold(true);
    for (const BoxOnScreen& box : shown)
        EXPECT_GE(box.width, QFontMetrics(bold).horizontalAdvance(box.title) + 150) << box.text.toStdString();
}

TEST_F(BoxesOnScreenTest, WhileBusyABoxTakesKeysClicksAndItsCloseButtonAndOtherWindowsStayRefused)
{
    auto& alpha = forms().get<Alpha>();
    alpha.Show();
    // take empties the log of what Show recorded, so the last check sees only what ran while busy.
    log().take();
    onScreen.expect("Confirmez votre choix", [](QDialog& box) { pressKey(box, Qt::Key_Escape); })
        .expect("Confirmez votre choix", [](QDialog& box) { clickButton(box, QStringLiteral("Oui")); })
        .expect("Voulez vous continuer?", [](QDialog& box) { closeWindow(box); })
        .expect("Premier numéro",
                [](QDialog& box) {
                    typeInto(box, "12");
                    pressKey(box, Qt::Key_Return);
                })
        .expect("Opération terminée", [&](QDialog& box) {
            click(alpha.ok);  // refused: the operation still runs
            pressKey(box, Qt::Key_Return);
        });
    {
        BusyScope busy;
        // Escape on a yes/no box answers No.
        EXPECT_EQ(MsgBox("Confirmez votre choix", vbYesNo + vbExclamation), vbNo);
        EXPECT_EQ(MsgBox("Confirmez votre choix", vbYesNo + vbExclamation), vbYes);
        // The close button on a box that has Cancel answers Cancel.
        EXPECT_EQ(MsgBox("Voulez vous continuer?", vbYesNoCancel + vbQuestion), vbCancel);
        EXPECT_EQ(InputBox("Premier numéro", "Etiquettes"), "12");
        EXPECT_EQ(MsgBox("Opération terminée"), vbOK);
    }
    onScreen.verify();
    // The empty log shows that the click on alpha.ok, refused while busy, reached no handler.
    EXPECT_TRUE(log().take().isEmpty());
}

// The window manager gives a box the keyboard and hands it back to the box's owner.
TEST_F(BoxesOnScreenTest, ABoxBelongsToTheActiveWindowOrToTheOwnerOfAWindowThatNeverTakesTheKeyboard)
{
    auto& alpha = forms().get<Alpha>();
    auto& list = forms().get<Beta>();
    list.ownedBy(QStringLiteral("Alpha"));
    // Beta belongs to Alpha and never takes the keyboard, so a box shown while Beta is active is
    // given to Alpha.
    list.neverTakesKeyboard();
    QWidget* owner = nullptr;
    const auto answer = [&](QDialog& box) {
        owner = box.parentWidget();
        pressKey(box, Qt::Key_Return);
    };
    onScreen.expect("Dans la fenêtre", answer).expect("Dans la liste", answer);
    alpha.Show();
    MsgBox("Dans la fenêtre");
    EXPECT_EQ(owner, alpha.widget());
    owner = nullptr;
    list.Show();
    ASSERT_EQ(forms().ActiveForm(), &list);
    MsgBox("Dans la liste");
    // Beta is the active form, yet the box's parent is Alpha's widget.
    EXPECT_EQ(owner, alpha.widget());
    onScreen.verify();
}

}  // namespace
