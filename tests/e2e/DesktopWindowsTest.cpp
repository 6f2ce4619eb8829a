// Our windows under a real window manager, driven by clicks and keys sent through the X server:
// the first click after the program opened its windows, a click on a title bar, the byes
// question answered every way, and windows closed by the window manager. The window manager
// moves the keyboard; the program follows it and never takes it back.

#include "DesktopResults.h"

#include "common/Messages.h"
#include "common/TournamentContext.h"
#include "draws/DrawMessages.h"
#include "draws/TabParties.h"
#include "platform/ui/support/OnScreenBoxes.h"
#include "results/Palmares.h"
#include "tournaments/Econcours.h"
#include "tournaments/Ejoueurs.h"
#include "tournaments/listengag.h"
#include "tournaments/listjo.h"

#include <QDialog>
#include <ostream>
#include <tuple>

namespace qv::e2e {
namespace {

using db::Sql;
using namespace ui::testing;

constexpr int kAnswerMs = 15000;  // the program to do what a click or a key asked

class DesktopWindowsTest : public DesktopResultsTest {
protected:
    tournaments::Ejoueurs& openEntries()
    {
        XHand().click(*main().f_joueurs.widget()).run();
        tournaments::Ejoueurs* entries = nullptr;
        EXPECT_TRUE(QTest::qWaitFor(
            [&] {
                entries = ui::forms().find<tournaments::Ejoueurs>();
                auto* known = ui::forms().find<tournaments::listjo>();
                auto* listed = ui::forms().find<tournaments::listengag>();
                return entries && known && listed && onScreen(*entries) && onScreen(*known) && onScreen(*listed);
            },
            kShowMs));
        windowManagerCaughtUp();
        return *entries;
    }

    int entriesOf(std::int32_t concours)
    {
        return count(Sql("select count(*) from Engages where concours=") << concours);
    }
};

TEST_F(DesktopWindowsTest, TheFirstClickIntoTheEntryWindowAfterItOpenedWithItsListsTakesTheNameTyped)
{
    const std::int32_t concours = test::addTournament(bdd(), {});
    auto& entries = openEntries();
    XHand().click(*entries.NomJ(0).widget()).type(QStringLiteral("Dupont")).click(*entries.Okc.widget()).run();
    EXPECT_TRUE(QTest::qWaitFor([&] { return entriesOf(concours) == 1; }, kStoreMs))
        << "the entry typed after one click into Nom was not stored";
    EXPECT_EQ(count(Sql("select count(*) from Joueurs where Nom='Dupont'")), 1);
}

TEST_F(DesktopWindowsTest, AClickOnTheTitleBarOfTheEntryWindowRightAfterItOpenedKeepsTheKeyboardThere)
{
    test::addTournament(bdd(), {});
    auto& entries = openEntries();
    XHand().clickTitleBar(*entries.widget()).run();
    EXPECT_TRUE(QTest::qWaitFor([&] { return xFocusedWindow() == entries.widget()->winId(); }, kShowMs));
    windowManagerCaughtUp();
    EXPECT_EQ(xFocusedWindow(), entries.widget()->winId()) << "the keyboard was taken back";
    EXPECT_EQ(ui::forms().ActiveForm(), &entries);
}

TEST_F(DesktopWindowsTest, TheFirstClickIntoTheDrawWindowsTournamentBoxWithTheByesChoiceUpChoosesTheNumberTyped)
{
    const std::int32_t eight = test::addTournament(bdd(), {});
    test::addEntries(bdd(), eight, 8);
    const std::int32_t ten = test::addTournament(bdd(), {});  // 2 over in every round: the byes choice
    test::addEntries(bdd(), ten, 10);
    XHand().click(*main().f_tirages.widget()).run();
    ui::Form* grompus = nullptr;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            grompus = ui::forms().find(QStringLiteral("Grompus"));
            auto* tirages = ui::forms().find<draws::Tirages>();
            return grompus && tirages && onScreen(*grompus) && onScreen(*tirages);
        },
        kShowMs));
    windowManagerCaughtUp();
    auto& tirages = ui::forms().get<draws::Tirages>();
    ASSERT_EQ(common::currentTournament().numconcours, ten);

    XHand()
        .click(*tirages.listconcours.widget())
        .key(QStringLiteral("ctrl+a"))
        .type(QString::number(eight))
        .key(QStringLiteral("Return"))
        .run();
    EXPECT_TRUE(QTest::qWaitFor([&] { return common::currentTournament().numconcours == eight; }, kAnswerMs))
        << "the number typed after one click into the box went nowhere";
    EXPECT_EQ(tirages.listconcours.Text(), QStringLiteral("%1").arg(eight, 6, 10, QLatin1Char('0')));
}

TEST_F(DesktopWindowsTest, WithTheRankingOpenTheFirstClickIntoTheResultWindowTakesTheGameTyped)
{
    const std::int32_t concours = drawn({}, 16);
    auto& w = openResults();
    XHand().click(*w.valtir.widget()).run();
    ASSERT_TRUE(upWithKeyboard(QStringLiteral("Palmares")));
    windowManagerCaughtUp();

    const results::StoredGame game = results::gamesWithoutResult(bdd(), concours, 1).front();
    XHand().click(*w.Equipe1.widget()).run();
    typeGameAtThirteen(game.equipe1);
    EXPECT_TRUE(storedAsTyped(concours, game.equipe1)) << "the game typed after one click into Equipe1 was not stored";
}

// The organiser types on as a refusal's box goes: the key lands in the box refused, wherever
// the window manager had the keyboard while the box was up.
TEST_F(DesktopWindowsTest, AKeyTypedRightAfterARefusalsBoxClosedLandsInTheBoxRefused)
{
    XHand().click(*main().f_concours.widget()).run();
    tournaments::Econcours* econcours = nullptr;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            econcours = ui::forms().find<tournaments::Econcours>();
            return econcours && onScreen(*econcours);
        },
        kShowMs));
    windowManagerCaughtUp();

    OnScreenBoxes boxesOnScreen;
    boxesOnScreen.expect(QStringLiteral("Vous devez indiquer le nombre de parties"),
                         [](QDialog& box) { xKeys(box, QStringLiteral("Return")); });
    XHand().click(*econcours->Text2.widget()).type(QStringLiteral("20/06/2030")).click(*econcours->ok.widget()).run();
    ASSERT_TRUE(QTest::qWaitFor([&] { return boxesOnScreen.shown().size() == 1 && !QApplication::activeModalWidget(); },
                                kShowMs));
    XHand().type(QStringLiteral("5")).run();
    EXPECT_TRUE(QTest::qWaitFor([&] { return econcours->parties.Text() == QStringLiteral("5"); }, kAnswerMs))
        << "the 5 typed after the box closed is not in Nb parties: \"" << econcours->parties.Text().toStdString()
        << "\", the X focus on " << xFocusedWindow();
    boxesOnScreen.verify();

    econcours->Combo1.Text(QStringLiteral("1 - Doublette"));
    boxesOnScreen.expect(common::mes(95) + QStringLiteral("000001"),
                         [](QDialog& box) { xClickButton(box, QStringLiteral("OK")); });
    XHand().click(*econcours->ok.widget()).run();
    EXPECT_TRUE(QTest::qWaitFor([&] { return count(Sql("select count(*) from Concours where nbparties=5")) == 1; },
                                kStoreMs))
        << "the tournament of 5 games was not stored";
    boxesOnScreen.verify();
}

// The ranking and the table of games closed through the window manager (Alt+F4): the keyboard
// goes back to the result window they were opened from, and the next game, typed as soon as
// the window is gone, is stored.
TEST_F(DesktopWindowsTest, ARankingOrATableClosedByTheWindowManagerGivesTheKeyboardBackToTheResultWindow)
{
    const std::int32_t concours = drawn({}, 32);
    auto& w = openResults();
    const QList<results::StoredGame> games = results::gamesWithoutResult(bdd(), concours, 1);
    ASSERT_GE(games.size(), 2);
    int typed = 0;
    for (const char* side : {"Palmares", "TabParties"}) {
        SCOPED_TRACE(side);
        ui::PictureButton& opens = QLatin1String(side) == QLatin1String("Palmares") ? w.valtir : w.hit;
        XHand().click(*opens.widget()).run();
        ASSERT_TRUE(upWithKeyboard(QString::fromLatin1(side)));
        windowManagerCaughtUp();
        XHand().key(QStringLiteral("alt+F4")).run();
        ASSERT_TRUE(QTest::qWaitFor([&] { return !ui::forms().find(QString::fromLatin1(side)); }, kShowMs));
        EXPECT_EQ(xFocusedWindow(), w.widget()->winId()) << "the keyboard was not handed over as the window went";

        const results::StoredGame game = games[typed++];
        typeGameAtThirteen(game.equipe1);
        EXPECT_TRUE(storedAsTyped(concours, game.equipe1))
            << "the game typed after the window went was not stored, the X focus on " << xFocusedWindow();
        expectKeyboardIn(w, w.Equipe1);
        windowManagerCaughtUp();
    }
}

// The draw window's byes question, asked once as the user comes back to the draw window, and
// never again in answer to its own answer, by keys or by mouse.
struct ByesAnswer {
    const char* name;
    const char* keys;    // by keyboard
    const char* button;  // by mouse
};
void PrintTo(const ByesAnswer& answer, std::ostream* out) { *out << answer.name; }

class DesktopByesAnswersTest : public DesktopWindowsTest,
                               public ::testing::WithParamInterface<std::tuple<ByesAnswer, bool>> {
protected:
    OnScreenBoxes boxesOnScreen;
};

TEST_P(DesktopByesAnswersTest, TheQuestionComesOncePerActivation)
{
    const auto& [answer, byKeys] = GetParam();
    test::TournamentSettings triplettes;
    triplettes.type = QStringLiteral("2 - Triplette");
    const std::int32_t twenty = test::addTournament(bdd(), triplettes);  // 2 over, (2 × 4) Mod 6 ≠ 0
    test::addEntries(bdd(), twenty, 20);
    test::addEntries(bdd(), test::addTournament(bdd(), {}), 8);
    XHand().click(*main().f_tirages.widget()).run();
    auto* tirages = static_cast<draws::Tirages*>(upWithKeyboard(QStringLiteral("Tirages")));
    ASSERT_TRUE(tirages);
    windowManagerCaughtUp();

    // The tournament of twenty chosen in the box: the byes choice is offered beside the window.
    XHand()
        .click(*tirages->listconcours.widget())
        .key(QStringLiteral("ctrl+a"))
        .type(QString::number(twenty))
        .key(QStringLiteral("Return"))
        .run();
    ASSERT_TRUE(upWithKeyboard(QStringLiteral("Grompus")));
    windowManagerCaughtUp();

    // Back to the draw window: the question, answered.
    const QString keys = QString::fromLatin1(answer.keys);
    const QString button = QString::fromUtf8(answer.button);
    boxesOnScreen.expect(draws::byesQuestion(), [&](QDialog& box) {
        if (byKeys)
            xKeys(box, keys);
        else
            xClickButton(box, button);
    });
    XHand().click(*tirages->interior(), emptySpot(*tirages)).run();
    ASSERT_TRUE(QTest::qWaitFor([&] { return boxesOnScreen.shown().size() == 1 && !QApplication::activeModalWidget(); },
                                kShowMs));
    const QString name = QString::fromLatin1(answer.name);
    if (name == QLatin1String("Oui")) {
        EXPECT_TRUE(upWithKeyboard(QStringLiteral("helpexempts"))) << "the help window did not take the keyboard";
    } else if (name == QLatin1String("Non")) {
        EXPECT_TRUE(QTest::qWaitFor(
            [&] { return !ui::forms().find<draws::Tirages>() && !ui::forms().find(QStringLiteral("Grompus")); },
            kShowMs));
        EXPECT_TRUE(QTest::qWaitFor([&] { return xFocusedWindow() == main().widget()->winId(); }, kShowMs))
            << "the keyboard is not back in the main window";
    } else {
        EXPECT_TRUE(QTest::qWaitFor([&] { return xFocusedWindow() == tirages->widget()->winId(); }, kShowMs))
            << "the keyboard is not back in the draw window";
        EXPECT_EQ(tirages->tourplus.Value(), ui::vbUnchecked);
    }
    windowManagerCaughtUp();
    boxesOnScreen.verify();
    EXPECT_EQ(boxesOnScreen.shown().size(), 1u) << "the question came back after its answer";

    // The help window closed through the window manager: the keyboard back in the draw window,
    // and no question.
    if (name == QLatin1String("Oui")) {
        XHand().key(QStringLiteral("alt+F4")).run();
        EXPECT_TRUE(QTest::qWaitFor([&] { return xFocusedWindow() == tirages->widget()->winId(); }, kShowMs));
        windowManagerCaughtUp();
        EXPECT_EQ(boxesOnScreen.shown().size(), 1u) << "the question came back as the help window went";
    }
}

INSTANTIATE_TEST_SUITE_P(Answers, DesktopByesAnswersTest,
                         ::testing::Combine(::testing::Values(ByesAnswer{"Oui", "alt+o", "Oui"},
                                                              ByesAnswer{"Non", "alt+n", "Non"},
                                                              ByesAnswer{"Annuler", "Escape", "Annuler"}),
                                            ::testing::Bool()),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param).name)
                                    + (std::get<1>(info.param) ? "ByKeys" : "ByMouse");
                         });

}  // namespace
}  // namespace qv::e2e
