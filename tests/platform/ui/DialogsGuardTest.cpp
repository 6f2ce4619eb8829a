// Scripted boxes, the guard around handlers, and the busy guard.
#include "ProbeForms.h"
#include "platform/db/DbError.h"
#include "platform/ui/support/UiTest.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QWidget>
#include <gtest/gtest-spi.h>
#include <stdexcept>

using namespace qv::ui;
using namespace qv::ui::testing;
using probe::Alpha;
using probe::log;

namespace {

// boxes is UiTest's scripted queue. Each expected box is matched by text, style and title, and
// answered as set.
class DialogsGuardTest : public UiTest {
protected:
    void SetUp() override { probe::registerProbes(); }
};

TEST_F(DialogsGuardTest, ExpectedBoxesGetTheirAnswersAndABoxWithoutTitleShowsTheProgramsName)
{
    // The second expectation gives "Quirvane" as its title: a MsgBox called without a title is
    // matched against the program's name.
    boxes.expectMsgBox("Voulez-vous le supprimer?", vbYesNo + vbQuestion, "Attention", vbYes)
        .expectMsgBox("tirage OK", vbOKOnly, "Quirvane")
        .expectInputBox("Premier numéro", "Etiquettes", "5")
        .expectInputBox("Dernier numéro", "Etiquettes", "");
    EXPECT_EQ(MsgBox("Voulez-vous le supprimer?", vbYesNo + vbQuestion, "Attention"), vbYes);
    EXPECT_EQ(MsgBox("tirage OK"), vbOK);
    EXPECT_EQ(InputBox("Premier numéro", "Etiquettes", "1"), "5");
    EXPECT_EQ(InputBox("Dernier numéro", "Etiquettes"), "");
    EXPECT_EQ(boxes.shown().size(), 4u);
    // shown records what each call passed, including the default "1" of the first input box.
    EXPECT_EQ(boxes.shown()[2].defaultText, "1");
}

TEST_F(DialogsGuardTest, AnUnexpectedOrDifferentBoxFailsTheTest)
{
    int answer = 0;
    // An unexpected box fails the test without stopping it, and answers vbNo.
    EXPECT_NONFATAL_FAILURE(answer = MsgBox("Supprimer ?", vbYesNo, "Attention"), "unexpected message box");
    EXPECT_EQ(answer, vbNo);
    boxes.expectMsgBox("Supprimer ?", vbYesNo + vbQuestion, "Attention", vbYes);
    // The expected style includes vbQuestion and the call omits it, so the box fails and also
    // answers vbNo.
    EXPECT_NONFATAL_FAILURE(answer = MsgBox("Supprimer ?", vbYesNo, "Attention"), "expected message box");
    EXPECT_EQ(answer, vbNo);
    EXPECT_NONFATAL_FAILURE(InputBox("Numéro"), "unexpected input box");
}

TEST_F(DialogsGuardTest, AnExpectedBoxThatNeverCameFailsTheTest)
{
    boxes.expectMsgBox("tirage KO", vbOKOnly, programTitle());
    // verify reports each queued box that was never shown, quoting its text.
    EXPECT_NONFATAL_FAILURE(boxes.verify(), "expected box never came: message box \"tirage KO\"");
}

TEST_F(DialogsGuardTest, AFailingHandlerIsReportedAndTheProgramGoesOn)
{
    auto& alpha = forms().get<Alpha>();
    alpha.Show();
    alpha.ok.SetFocus();
    // take clears what Show and SetFocus logged.
    log().take();
    log().hooks["Alpha.ok_Click"] = [] { throw qv::db::DbError("no such table: Concours"); };
    // A DbError becomes a critical box titled "Erreur", with its message after a French line
    // naming the database.
    boxes.expectMsgBox("Erreur de la base de données :\r\nno such table: Concours", vbOKOnly + vbCritical, "Erreur");
    click(alpha.ok);

    log().hooks["Alpha.ok_Click"] = [] { throw std::runtime_error("plus de place"); };
    boxes.expectMsgBox("L'opération a échoué :\r\nplus de place", vbOKOnly + vbCritical, "Erreur");
    click(alpha.ok);

    // A file that could not be written is no fault of the database.
    log().hooks["Alpha.ok_Click"] = [] { throw qv::db::FileError("Le disque où se trouve palmares.csv est plein."); };
    boxes.expectMsgBox("L'opération a échoué :\r\nLe disque où se trouve palmares.csv est plein.",
                       vbOKOnly + vbCritical, "Erreur");
    click(alpha.ok);

    // A change refused by a database opened read-only is said as it is, without alarm.
    log().hooks["Alpha.ok_Click"] = [] { throw qv::db::ReadOnlyError("La base de données est en lecture seule."); };
    boxes.expectMsgBox("La base de données est en lecture seule.", vbOKOnly + vbExclamation, "Attention");
    click(alpha.ok);

    log().hooks.clear();
    click(alpha.ok);
    // Five entries: each of the four failing clicks still logged, and the fifth ran with no hook.
    // The form kept working after every reported failure.
    EXPECT_EQ(log().take(), QStringList(5, "Alpha.ok_Click"));
}

TEST_F(DialogsGuardTest, FailuresOfHandlersRaisedByCodeReachTheCaller)
{
    auto& alpha = forms().get<Alpha>();
    // A handler's failure raised by code is not turned into a box; it reaches the Text call.
    alpha.t1.Change = [] { throw std::runtime_error("refusé"); };
    EXPECT_THROW(alpha.t1.Text("x"), std::runtime_error);
}

TEST_F(DialogsGuardTest, WhileBusyUserActionsAreRefused)
{
    auto& alpha = forms().get<Alpha>();
    alpha.Show();
    alpha.ok.SetFocus();
    log().take();
    {
        BusyScope busy;
        EXPECT_TRUE(isBusy());
        click(alpha.ok);
        type(alpha.t1, "x");
        // A close event sent while busy is refused too, so the form stays shown.
        QCloseEvent close;
        QCoreApplication::sendEvent(alpha.widget(), &close);
        DoEvents();
    }
    // Nothing clicked or typed reached the form while busy.
    EXPECT_TRUE(log().take().isEmpty());
    EXPECT_EQ(alpha.t1.Text(), "");
    EXPECT_TRUE(forms().isShown("Alpha"));
    // Once the scope has ended, clicks reach the handler again.
    click(alpha.ok);
    EXPECT_EQ(log().take(), QStringList({"Alpha.ok_Click"}));
}

}  // namespace
