// An organiser's evening on a real X display with a window manager, keys and clicks sent
// through the X server: a round typed by keyboard alone ("team, Enter, score, Enter" without
// looking where the keyboard is), a round picked game by game in the missing list, results
// corrected from the recorded list, the byes question of the draw window answered once, and
// a printout followed at once by a click where its notice shows. Every wait is on a condition.

#include "DesktopResults.h"

#include "common/helpers/ZeroPadding.h"
#include "draws/DrawMessages.h"
#include "draws/DrawnTournament.h"
#include "draws/Tirages.h"
#include "platform/ui/Notice.h"
#include "platform/ui/support/OnScreenBoxes.h"
#include "results/ResultStore.h"
#include "results/ResultWindow.h"
#include "results/manqres.h"
#include "results/valresu.h"
#include "support/rows/TournamentRows.h"

#include <QAbstractItemView>
#include <QAbstractScrollArea>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QTest>
#include <QWindow>
#include <tuple>

namespace qv::e2e {
namespace {

using db::Sql;
using namespace ui::testing;

TEST_F(DesktopResultsTest, ARoundTypedByKeyboardAloneIsStoredWhole)
{
    test::TournamentSettings settings;
    settings.nbparties = 2;
    const std::int32_t concours = drawn(settings, 128);
    auto& w = openResults();
    ASSERT_EQ(w.Tour.Text(), QStringLiteral("001"));
    const QList<results::StoredGame> games = results::gamesWithoutResult(bdd(), concours, 1);
    ASSERT_GE(games.size(), 30);

    for (const results::StoredGame& game : games)
        typeGameAtThirteen(game.equipe1);

    (void)QTest::qWaitFor([&] { return missingResults(concours, 1) == 0; }, kStoreMs);  // checked below, game by game
    QStringList lost;
    for (const results::StoredGame& game : games) {
        const auto now = stored(concours, 1, game.equipe1);
        if (!now || now->score1 != scoreFor(game.equipe1) || now->score2 != 13)
            lost << QString::number(game.equipe1);
    }
    EXPECT_TRUE(lost.isEmpty()) << lost.size() << " of " << games.size()
                                << " results not stored, teams: " << lost.join(u' ').toStdString();
    expectKeyboardIn(w, w.Equipe1);
}

TEST_F(DesktopResultsTest, EachGamePickedInTheMissingListTakesTheScoreTypedThenCorrectionsFromTheRecordedList)
{
    test::TournamentSettings settings;
    settings.nbparties = 2;
    const std::int32_t concours = drawn(settings, 64);
    auto& w = openResults();
    auto& missing = missingList();
    const int games = missingResults(concours, 1);
    ASSERT_GE(games, 16);

    for (int left = games; left > 0; --left) {
        // The person looks at the list, refilled, then clicks its first game and types; never
        // twice on the same spot, which would make two clicks a double-click.
        ASSERT_TRUE(QTest::qWaitFor([&] { return missing.les_resultats.Rows() == left + 1; }, kStoreMs))
            << "the missing list did not follow the stored results";
        const std::int32_t team = missing.les_resultats.TextMatrix(1, 0).toInt();
        XHand hand;
        clickCell(hand, missing.les_resultats, 1, left % 2)
            .type(QString::number(scoreFor(team)))
            .key(QStringLiteral("Return"))
            .run();
        ASSERT_TRUE(QTest::qWaitFor([&] { return missingResults(concours, 1) == left - 1; }, kStoreMs))
            << "the score typed after a click on team " << team << " was not stored";
        EXPECT_EQ(stored(concours, 1, team)->score1, scoreFor(team));
    }

    auto& recorded = recordedList();
    for (int row = 1; row <= 3; ++row) {
        ASSERT_TRUE(QTest::qWaitFor([&] { return recorded.les_resultats.Rows() == games + 1; }, kStoreMs));
        const std::int32_t team = recorded.les_resultats.TextMatrix(row, 0).toInt();
        const int corrected = (scoreFor(team) + 1) % 13;
        XHand hand;  // the score shown is selected: the one typed replaces it
        clickCell(hand, recorded.les_resultats, row, 0)
            .type(QString::number(corrected))
            .key(QStringLiteral("Return"))
            .run();
        EXPECT_TRUE(QTest::qWaitFor([&] { return stored(concours, 1, team)->score1 == corrected; }, kStoreMs))
            << "the correction of team " << team << " was not stored";
    }
    expectKeyboardIn(w, w.Equipe1);
}

// The score shown after a click in the recorded list, or reached by Tab, is selected: the
// real keys typed replace it, a special word too.
TEST_F(DesktopResultsTest, CorrectionsTypedOverRecordedScoresByPointsAreStoredAsTyped)
{
    test::TournamentSettings byPoints;
    byPoints.resultats13 = 0;
    const std::int32_t concours = drawn(byPoints, 16);
    const QList<results::StoredGame> games = results::gamesWithoutResult(bdd(), concours, 1);
    ASSERT_GE(games.size(), 2);
    const std::int32_t nineToOne = games[0].equipe1;
    const std::int32_t forfeit = games[1].equipe1;
    for (const auto& [team, score1, score2] : {std::tuple{nineToOne, 9, 1}, std::tuple{forfeit, -1, 13}})
        bdd().Execute(Sql("update scores set score_1=?, score_2=? where concours=? and tour=1 and equipe_1=?"),
                      {score1, score2, concours, team});
    openResults(QStringLiteral("EResultats_vespor"));
    auto& recorded = recordedList();
    // The row of a team once the list shows both recorded games.
    const auto rowOf = [&](std::int32_t team) {
        int found = 0;
        EXPECT_TRUE(QTest::qWaitFor(
            [&] {
                found = 0;
                for (int row = 1; row < recorded.les_resultats.Rows() && recorded.les_resultats.Rows() == 3; ++row)
                    if (recorded.les_resultats.TextMatrix(row, 0).toInt() == team)
                        found = row;
                return found > 0;
            },
            kStoreMs))
            << "team " << team << " is not in the recorded list";
        return found;
    };
    const auto storedAs = [&](std::int32_t team, int score1, int score2) {
        return QTest::qWaitFor(
            [&] {
                const auto now = stored(concours, 1, team);
                return now && now->score1 == score1 && now->score2 == score2;
            },
            kStoreMs);
    };

    XHand hand;
    clickCell(hand, recorded.les_resultats, rowOf(nineToOne), 0)
        .key(QStringLiteral("Tab"))
        .type(QStringLiteral("3"))
        .key(QStringLiteral("Return"))
        .run();
    EXPECT_TRUE(storedAs(nineToOne, 9, 3)) << "9-1 corrected by Tab and 3 is not 9-3";
    // The person looks at the list refilled before the next click.
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return recorded.les_resultats.TextMatrix(rowOf(nineToOne), 3) == QStringLiteral("3"); }, kStoreMs));

    XHand again;
    clickCell(again, recorded.les_resultats, rowOf(forfeit), 0)
        .type(QStringLiteral("8"))
        .key(QStringLiteral("Return"))
        .run();
    EXPECT_TRUE(storedAs(forfeit, 8, 13)) << "8 typed over the special word is not stored";
}

TEST_F(DesktopResultsTest, AfterATournamentOfTheOtherRuleIsChosenTheKeyboardIsInTheFirstTeamBoxOfTheWindowOnScreen)
{
    const std::int32_t thirteen = drawn({}, 16);
    test::TournamentSettings byPoints;
    byPoints.resultats13 = 0;
    const std::int32_t points = test::addTournament(bdd(), byPoints);
    test::addEntries(bdd(), points, 16);
    ASSERT_TRUE(test::drawTournament(bdd(), points, {}));
    auto& w = openResults();
    auto& recorded = recordedList();

    // One game typed, then clicked in the recorded list for a correction that the organiser
    // leaves: the keyboard never left the result window.
    const results::StoredGame first = results::gamesWithoutResult(bdd(), thirteen, 1).front();
    typeGameAtThirteen(first.equipe1);
    ASSERT_TRUE(QTest::qWaitFor([&] { return recorded.les_resultats.Rows() == 2; }, kStoreMs));
    XHand hand;
    clickCell(hand, recorded.les_resultats, 1, 0).run();
    expectKeyboardIn(w, w.Score1);

    // The tournament by points typed in the tournament box: its window takes over.
    XHand()
        .click(*w.listconcours.widget())
        .key(QStringLiteral("ctrl+a"))
        .type(QString::number(points))
        .key(QStringLiteral("Return"))
        .run();
    results::ResultWindow* other = nullptr;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            other = dynamic_cast<results::ResultWindow*>(ui::forms().find(QStringLiteral("EResultats_vespor")));
            auto* missing = ui::forms().find<results::manqres>();
            return other && onScreen(*other) && missing && onScreen(*missing)
                   && missing->les_resultats.Rows() == results::missingResultCount(bdd(), points, 1) + 1;
        },
        kShowMs))
        << "the window of the points rule did not come up with its lists";
    expectKeyboardIn(*other, other->Equipe1);

    // The next game goes on there: team, Enter, both scores.
    const results::StoredGame game = results::gamesWithoutResult(bdd(), points, 1).front();
    XHand()
        .type(QString::number(game.equipe1))
        .key(QStringLiteral("Return"))
        .type(QStringLiteral("13"))
        .key(QStringLiteral("Return"))
        .type(QString::number(scoreFor(game.equipe1)))
        .key(QStringLiteral("Return"))
        .run();
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            const auto now = stored(points, 1, game.equipe1);
            return now && now->score1 == 13 && now->score2 == scoreFor(game.equipe1);
        },
        kStoreMs))
        << "the game typed after the choice of the tournament was not stored";
}

// A click on a button of the result window opens what it opens and leaves the keyboard in the
// box it was in: the next game typed is stored, its Enter never presses the button again.
class DesktopResultButtonsTest : public DesktopResultsTest {
protected:
    void SetUp() override
    {
        DesktopResultsTest::SetUp();
        if (HasFatalFailure())
            return;
        test::TournamentSettings settings;
        settings.nbparties = 2;
        concours_ = drawn(settings, 32);
        w_ = &openResults();
        games_ = results::gamesWithoutResult(bdd(), concours_, 1);
        ASSERT_GE(games_.size(), 2);
    }

    void typedAndStored(const results::StoredGame& game)
    {
        typeGameAtThirteen(game.equipe1);
        EXPECT_TRUE(storedAsTyped(concours_, game.equipe1))
            << "the game of team " << game.equipe1 << " typed after the click was not stored";
        expectKeyboardIn(*w_, w_->Equipe1);
    }

    std::int32_t concours_ = 0;
    results::ResultWindow* w_ = nullptr;
    QList<results::StoredGame> games_;
};

// The lists beside the window never take the keyboard.
TEST_F(DesktopResultButtonsTest, AfterAClickOnAListsButtonTheNextGameTypedIsStored)
{
    XHand().click(*w_->manquants.widget()).run();
    typedAndStored(games_[0]);
    XHand().click(*w_->VALIDATION.widget()).run();
    typedAndStored(games_[1]);
}

// The table of games and the ranking come forward; the organiser clicks back into the result
// window and types on.
TEST_F(DesktopResultButtonsTest, AfterTheTableOrTheRankingCameForwardAClickBackInTheWindowTypesOn)
{
    const struct {
        ui::PictureButton& button;
        const char* opens;
    } forward[] = {{w_->hit, "TabParties"}, {w_->valtir, "Palmares"}};
    int next = 0;
    for (const auto& f : forward) {
        SCOPED_TRACE(f.opens);
        XHand().click(*f.button.widget()).run();
        ASSERT_TRUE(upWithKeyboard(QString::fromUtf8(f.opens))) << f.opens << " did not come up with the keyboard";
        windowManagerCaughtUp();
        // twm raises a window on a click on its title bar alone, as its users know.
        if (windowManagerLists("_NET_ACTIVE_WINDOW"))
            XHand().click(*w_->interior(), emptySpot(*w_)).run();
        else
            XHand().clickTitleBar(*w_->widget()).run();
        ASSERT_TRUE(QTest::qWaitFor([&] { return xFocusedWindow() == w_->widget()->winId(); }, kShowMs))
            << "the click did not bring the result window back";
        typedAndStored(games_[next++]);
    }
}

// The draw window's tournament picked with the mouse in the box's list: the date line, the
// summary and the draw follow it.
TEST_F(DesktopResultsTest, TheTournamentPickedInTheDrawWindowsListIsTheOneShownAndDrawn)
{
    test::TournamentSettings pitches;
    pitches.nbterrains = 12;
    const std::int32_t picked = test::addTournament(bdd(), pitches);
    test::addEntries(bdd(), picked, 16);
    bdd().Execute(Sql("update Concours set lieu='Agde' where concours=") << picked);
    const std::int32_t before = test::addTournament(bdd(), {});
    test::addEntries(bdd(), before, 8);
    click(main().f_tirages);
    auto& tirages = ui::forms().get<draws::Tirages>();
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return onScreen(tirages) && xFocusedWindow() == tirages.widget()->winId(); }, kShowMs));
    windowManagerCaughtUp();
    ASSERT_EQ(tirages.listconcours.List(0), common::cadrezero(picked, 6));

    auto* box = static_cast<QComboBox*>(tirages.listconcours.widget());
    XHand().click(*box, QPoint(box->width() - 6, box->height() / 2)).run();
    QAbstractItemView* list = box->view();
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return list->isVisible() && list->window()->windowHandle()->isExposed(); }, kShowMs))
        << "the list did not open";
    // Qt's list takes no release as a pick until a double-click's time after it opened: the
    // person clicks again, as one does when the first click went unheard.
    const QPoint item = list->visualRect(list->model()->index(0, 0)).center();
    bool chosen = false;
    for (int attempt = 0; attempt < 10 && !chosen; ++attempt) {
        if (list->isVisible())
            XHand().click(*list->viewport(), item).run();
        chosen = QTest::qWaitFor([&] { return common::currentTournament().numconcours == picked; }, 1000);
    }
    ASSERT_TRUE(chosen) << "the tournament picked was not chosen";
    EXPECT_EQ(tirages.listconcours.Text(), common::cadrezero(picked, 6));
    EXPECT_TRUE(tirages.datet.Caption().endsWith(QStringLiteral(" Agde"))) << tirages.datet.Caption().toStdString();
    EXPECT_EQ(tirages.typet.Caption(), QStringLiteral("4 x Mêlée Dou   -  12 terrains"));
    EXPECT_EQ(tirages.engagement.Caption(), QStringLiteral("16 inscrits, 0 désigné"));

    XHand().click(*tirages.Command1.widget()).run();
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return count(Sql("select avancement from Concours where concours=") << picked) == 3; }, kStoreMs))
        << "the tournament picked was not drawn";
    EXPECT_EQ(count(Sql("select avancement from Concours where concours=") << before), 0);
}

class DesktopByesQuestionTest : public DesktopResultsTest {
protected:
    // The help window on screen with the keyboard, and every reply of the window manager in:
    // one given late to the draw window would ask the question again.
    void waitForTheHelpWindow()
    {
        ui::Form* help = nullptr;
        EXPECT_TRUE(QTest::qWaitFor(
            [&] {
                help = ui::forms().find(QStringLiteral("helpexempts"));
                return help && onScreen(*help) && QApplication::activeWindow() == help->widget()
                       && xFocusedWindow() == help->widget()->winId() && !QApplication::activeModalWidget();
            },
            kShowMs))
            << "the byes help window did not take the keyboard";
        windowManagerCaughtUp();
    }

    ui::testing::OnScreenBoxes boxesOnScreen;
};

TEST_F(DesktopByesQuestionTest, OneYesOpensTheHelpAndNoQuestionFollowsByKeyboardOrMouse)
{
    test::TournamentSettings triplettes;
    triplettes.type = QStringLiteral("2 - Triplette");
    const std::int32_t twenty = test::addTournament(bdd(), triplettes);  // 2 over, (2 × 4) Mod 6 ≠ 0
    test::addEntries(bdd(), twenty, 20);
    test::addEntries(bdd(), test::addTournament(bdd(), {}), 8);
    click(main().f_tirages);
    auto& tirages = ui::forms().get<draws::Tirages>();
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return onScreen(tirages) && xFocusedWindow() == tirages.widget()->winId(); }, kShowMs));

    // The tournament of twenty chosen in the box: the byes choice is offered beside the window.
    auto* box = tirages.listconcours.widget();
    XHand().click(*box).key(QStringLiteral("ctrl+a")).type(QString::number(twenty)).key(QStringLiteral("Return")).run();
    ASSERT_TRUE(upWithKeyboard(QStringLiteral("Grompus")));

    // Back to the draw window: the question, "Oui" by keyboard.
    boxesOnScreen.expect(draws::byesQuestion(), [](QDialog& box) { xKeys(box, QStringLiteral("alt+o")); });
    XHand().click(*tirages.interior(), emptySpot(tirages)).run();
    waitForTheHelpWindow();
    boxesOnScreen.verify();
    EXPECT_EQ(boxesOnScreen.shown().size(), 1u);

    // Coming back from the help window asks again, once: "Oui" by mouse.
    boxesOnScreen.expect(draws::byesQuestion(), [](QDialog& box) { xClickButton(box, QStringLiteral("Oui")); });
    XHand().click(*tirages.interior(), emptySpot(tirages)).run();
    waitForTheHelpWindow();
    boxesOnScreen.verify();
    EXPECT_EQ(boxesOnScreen.shown().size(), 2u);
}

TEST_F(DesktopResultsTest, AClickRightAfterAPrintoutReachesTheControlWhereItsNoticeShows)
{
    const std::int32_t concours = drawn({}, 8);
    bdd().Execute(Sql("update scores set score_1=5, score_2=13 where tour=1 and equipe_1=(select min(equipe_1) from "
                      "scores where tour=1 and concours=?) and concours=?"),
                  {concours, concours});
    openResults();
    auto& recorded = recordedList();
    ASSERT_TRUE(QTest::qWaitFor([&] { return recorded.les_resultats.Rows() > 1; }, kStoreMs));
    ASSERT_EQ(recorded.Detail.Value(), ui::vbUnchecked);

    XHand().click(*recorded.imprime.widget()).run();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !ui::NoticeText(recorded).isEmpty(); }, kShowMs));
    XHand().click(*recorded.Detail.widget(), QPoint(6, recorded.Detail.widget()->height() / 2)).run();
    EXPECT_TRUE(QTest::qWaitFor([&] { return recorded.Detail.Value() == ui::vbChecked; }, kShowMs))
        << "the click on \"Noms des joueurs\" did not reach the box";
}

}  // namespace
}  // namespace qv::e2e
