// Where the keyboard is while results are typed: in the first team box once the lists have
// refilled (the window opened, a score stored or corrected, a round or a tournament chosen),
// in the score box once a game is found or picked in a list; the window system agreeing once
// its own late reports of the windows shown and activated are in.

#include "ResultWindowTest.h"

#include "platform/ui/Forms.h"
#include "results/ResultStore.h"
#include "results/manqres.h"
#include "results/valresu.h"

#include <QApplication>
#include <QTest>
#include <functional>
#include <utility>
#include <vector>

namespace qv::results {
namespace {

using namespace ui;
using ui::testing::activate;
using ui::testing::clickCell;
using ui::testing::focus;
using ui::testing::key;
using ui::testing::type;

struct Step {
    const char* name;
    std::function<void(ResultWindow&)> act;
    bool scoreNext;  // the score box takes the keyboard, else the first team box
};

void enter(Control& box, const QString& text)
{
    focus(box);
    if (auto* textBox = dynamic_cast<TextBox*>(&box))
        textBox->Text(QString());
    type(box, text);
    key(box, Qt::Key_Return);
}

void chooseRound(ResultWindow& w, const char* tour)
{
    focus(w.Tour);
    w.Tour.Text(QString::fromUtf8(tour));
}

manqres& missing() { return forms().get<manqres>(); }
valresu& recorded() { return forms().get<valresu>(); }

const Step steps[] = {
    {"Opened", [](ResultWindow&) {}, false},
    {"ScoreStored",
     [](ResultWindow& w) {
         enter(w.Equipe1, QStringLiteral("3"));
         enter(w.Score1, QStringLiteral("5"));
     },
     false},
    {"ResultCorrected",
     [](ResultWindow& w) {
         chooseRound(w, "1");
         key(w.Tour, Qt::Key_Return);
         clickCell(recorded().les_resultats, 1, 0);
         w.Score1.Text(QString());
         type(w.Score1, QStringLiteral("7"));
         key(w.Score1, Qt::Key_Return);
     },
     false},
    {"RoundChosenWithEnter",
     [](ResultWindow& w) {
         chooseRound(w, "1");
         key(w.Tour, Qt::Key_Return);
     },
     false},
    {"RoundChosenByLeavingItsBox",
     [](ResultWindow& w) {
         chooseRound(w, "1");
         key(w.Tour, Qt::Key_Tab);
     },
     false},
    {"TournamentChosen",
     [](ResultWindow& w) {
         focus(w.listconcours);
         w.listconcours.Text(QStringLiteral("1"));
         key(w.listconcours, Qt::Key_Return);
     },
     false},
    {"GameFoundByItsTeam", [](ResultWindow& w) { enter(w.Equipe1, QStringLiteral("2")); }, true},
    {"GamePickedInTheMissingList", [](ResultWindow&) { clickCell(missing().les_resultats, 1, 0); }, true},
    {"GamePickedInTheRecordedList",
     [](ResultWindow& w) {
         chooseRound(w, "1");
         key(w.Tour, Qt::Key_Return);
         clickCell(recorded().les_resultats, 2, 0);
     },
     true},
};

class ResultKeyboardTest : public ResultWindowTest, public ::testing::WithParamInterface<Step> {};

TEST_P(ResultKeyboardTest, TheKeyboardIsWhereTheNextThingIsTyped)
{
    // Tournament 1, another one drawn, to choose in the box; then the three rounds opened.
    drawnTournament();
    team(1, 1, {1, 2}), team(1, 3, {3, 4});
    game(1, 1, 3);
    threeRounds();
    auto& w = opened();
    settleWindows();  // what the window system reports of the windows shown and activated

    GetParam().act(w);
    settleWindows();

    TextBox& expected = GetParam().scoreNext ? w.Score1 : w.Equipe1;
    EXPECT_EQ(forms().ActiveForm(), &w);
    const Control* focused = forms().ActiveControl();
    EXPECT_EQ(focused, &expected) << (focused ? (focused->Parent().Name() + u'.' + focused->Name()).toStdString()
                                              : std::string("nothing"));
    EXPECT_EQ(QApplication::activeWindow(), w.widget());
    EXPECT_EQ(QApplication::focusWidget(), expected.widget());
    EXPECT_TRUE(forms().isShown(QStringLiteral("manqres")) && forms().isShown(QStringLiteral("valresu")))
        << "the lists stay beside the window";
}

INSTANTIATE_TEST_SUITE_P(Steps, ResultKeyboardTest, ::testing::ValuesIn(steps),
                         [](const auto& info) { return std::string(info.param.name); });

// A click on a button of the window opens what it opens and leaves the keyboard in the box
// it was in: the next game typed is stored, and its Enter never presses the button again.
struct ButtonClick {
    const char* name;
    ui::PictureButton EResultats::*button;
};

const ButtonClick buttonClicks[] = {
    {"MissingResults", &EResultats::manquants},
    {"RecordedResults", &EResultats::VALIDATION},
    {"TableOfGames", &EResultats::hit},
    {"Ranking", &EResultats::valtir},
};

class ButtonClickTest : public ResultWindowTest, public ::testing::WithParamInterface<ButtonClick> {
protected:
    // Team 3, Enter, its score 5, Enter, where the keyboard is: stored as 5-13.
    void typeAGameOn()
    {
        const auto keyboard = [] { return QApplication::focusWidget(); };
        QTest::keyClicks(keyboard(), QStringLiteral("3"));
        QTest::keyClick(keyboard(), Qt::Key_Return);
        QTest::keyClicks(keyboard(), QStringLiteral("5"));
        QTest::keyClick(keyboard(), Qt::Key_Return);
        const auto game = gameWithFirstTeam(bdd(), concours_, 3, 3);
        ASSERT_TRUE(game);
        EXPECT_EQ(game->score1, 5);
        EXPECT_EQ(game->score2, 13);
    }
};

TEST_P(ButtonClickTest, AClickOnAButtonLeavesTheKeyboardInTheBoxTheGamesAreTypedIn)
{
    threeRounds();
    auto& w = opened();
    settleWindows();
    ASSERT_EQ(forms().ActiveControl(), &w.Equipe1);

    ui::testing::click(w.*GetParam().button);
    settleWindows();
    // The table of games and the ranking come forward; the organiser comes back.
    if (forms().ActiveForm() != &w)
        activate(w);
    settleWindows();
    EXPECT_EQ(forms().ActiveControl(), &w.Equipe1);
    EXPECT_EQ(QApplication::focusWidget(), w.Equipe1.widget());

    typeAGameOn();
    if (HasFatalFailure())
        return;
    EXPECT_EQ(forms().ActiveControl(), &w.Equipe1);
}

// The same buttons reached by Tab and pressed by Enter: the keyboard goes back to the team box,
// at once or once the window the button opened is closed (Alt+F4), and the organiser types on.
TEST_P(ButtonClickTest, AButtonPressedFromTheKeyboardGivesTheKeyboardBackToTheTeamBox)
{
    threeRounds();
    auto& w = opened();
    settleWindows();
    ui::Control& button = w.*GetParam().button;
    for (int tabs = 0; tabs < 12 && forms().ActiveControl() != &button; ++tabs)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    ASSERT_EQ(forms().ActiveControl(), &button);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    settleWindows();
    if (ui::Form* opened = forms().ActiveForm(); opened != &w) {
        opened->userClose();
        settleWindows();
    }
    EXPECT_EQ(forms().ActiveControl(), &w.Equipe1);
    EXPECT_EQ(QApplication::focusWidget(), w.Equipe1.widget());

    typeAGameOn();
}

INSTANTIATE_TEST_SUITE_P(Buttons, ButtonClickTest, ::testing::ValuesIn(buttonClicks),
                         [](const auto& info) { return std::string(info.param.name); });

// The second team's box, which the program fills and the user never types in, is no Tab stop.
TEST_F(ResultWindowTest, TabGoesFromTheFirstTeamToTheFirstScore)
{
    threeRounds();
    auto& w = opened();
    focus(w.Equipe1);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(forms().ActiveControl(), &w.Score1);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(forms().ActiveControl(), &w.Equipe1);
}

// A result picked in the recorded list: the score typed replaces the one shown, it never runs
// on after it ("13" then "12" must not read "1312").
TEST_F(ResultWindowTest, TheScoreTypedAfterAPickInTheRecordedListReplacesTheOneShown)
{
    threeRounds();
    auto& w = opened();
    chooseRound(w, "1");
    key(w.Tour, Qt::Key_Return);
    settle();
    clickCell(recorded().les_resultats, 1, 0);  // 1 against 3, 13 to 5
    settle();
    ASSERT_EQ(w.Score1.Text(), QStringLiteral("13"));

    type(w.Score1, QStringLiteral("12"));
    key(w.Score1, Qt::Key_Return);

    auto rs = bdd().OpenSnapshot(
        db::Sql("select score_1, score_2 from scores where concours=? and tour=1 and equipe_1=1"), {concours_});
    ASSERT_FALSE(rs.EOF());
    EXPECT_EQ(rs[0].toInt(), 12);
    EXPECT_EQ(rs[1].toInt(), 13);
}

// A recorded result corrected by keyboard alone after a click in the recorded list, under
// either rule: the box that Tab or the click gives the keyboard has its score selected, and
// what is typed replaces it, a special word too (translated on Enter, never under the key).
// A score refused on Enter keeps the keyboard and stays selected in its box, so that the one
// typed next replaces it there and never becomes the other team's.
struct Correction {
    const char* name;
    std::int16_t resultats13;
    int score1, score2;  // recorded for game 1-3 of round 1
    std::vector<Qt::Key> moves;
    const char* typed;
    int stored1, stored2;
    const char* refused = nullptr;  // typed and entered first, in the same box
};

const Correction corrections[] = {
    {"ByPointsTheSecondScoreReachedByTab", 0, 9, 1, {Qt::Key_Tab}, "3", 9, 3},
    {"WonAt13TheSecondScoreReachedByTab", 1, 13, 1, {Qt::Key_Tab}, "3", 13, 3},
    {"ByPointsBackByShiftTab", 0, 9, 1, {Qt::Key_Tab, Qt::Key_Backtab}, "7", 7, 1},
    {"ByPointsOverASpecialWord", 0, -1, 13, {}, "8", 8, 13},
    {"WonAt13OverASpecialWord", 1, -1, 13, {}, "8", 8, 13},
    {"WonAt13AfterARefusedSecondScore", 1, 13, 11, {Qt::Key_Tab}, "7", 13, 7, "14"},
    {"WonAt13AfterThirteenInTheSecondBox", 1, 13, 11, {Qt::Key_Tab}, "7", 13, 7, "13"},
    {"WonAt13AfterARefusedFirstScore", 1, 11, 13, {}, "7", 7, 13, "14"},
    {"ByPointsAfterARefusedSecondScore", 0, 13, 11, {Qt::Key_Tab}, "7", 13, 7, "14"},
    {"ByPointsAfterARefusedFirstScore", 0, 11, 13, {}, "7", 7, 13, "14"},
};

class CorrectionTest : public ResultWindowTest, public ::testing::WithParamInterface<Correction> {};

TEST_P(CorrectionTest, WhatIsTypedOverARecordedScoreIsWhatIsStored)
{
    const Correction& c = GetParam();
    test::TournamentSettings settings;
    settings.resultats13 = c.resultats13;
    threeRounds(settings);
    bdd().Execute(db::Sql("update scores set score_1=?, score_2=? where concours=? and tour=1 and equipe_1=1"),
                  {c.score1, c.score2, concours_});
    auto& w = opened(c.resultats13 == 1 ? QStringLiteral("EResultats_treize") : QStringLiteral("EResultats_vespor"));
    chooseRound(w, "1");
    key(w.Tour, Qt::Key_Return);
    settle();
    clickCell(recorded().les_resultats, 1, 0);
    settle();
    ASSERT_EQ(forms().ActiveControl(), &w.Score1);
    // The keys go where the keyboard is, as a person's do.
    const auto keyboard = [] { return QApplication::focusWidget(); };
    const auto stored = [&] {
        auto rs = bdd().OpenSnapshot(
            db::Sql("select score_1, score_2 from scores where concours=? and tour=1 and equipe_1=1"), {concours_});
        return std::pair{rs[0].toInt(), rs[1].toInt()};
    };
    for (const Qt::Key move : c.moves)
        QTest::keyClick(keyboard(), move, move == Qt::Key_Backtab ? Qt::ShiftModifier : Qt::NoModifier);
    const auto* box = dynamic_cast<const TextBox*>(forms().ActiveControl());
    ASSERT_TRUE(box);
    if (c.refused) {
        QTest::keyClicks(keyboard(), QString::fromUtf8(c.refused));
        QTest::keyClick(keyboard(), Qt::Key_Return);
        settle();
        EXPECT_EQ(stored(), std::pair(c.score1, c.score2)) << "the refused score is stored";
        ASSERT_EQ(forms().ActiveControl(), box) << "the keyboard leaves the refused score";
        EXPECT_EQ(box->Text(), QString::fromUtf8(c.refused));
        EXPECT_EQ(box->SelLength(), box->Text().size());
    }
    QTest::keyClicks(keyboard(), QString::fromUtf8(c.typed));
    ASSERT_EQ(forms().ActiveControl(), box);
    EXPECT_EQ(box->Text(), QString::fromUtf8(c.typed));
    QTest::keyClick(keyboard(), Qt::Key_Return);

    EXPECT_EQ(stored(), std::pair(c.stored1, c.stored2));
    EXPECT_EQ(w.Equipe1.Text(), QString()) << "the boxes are emptied after a store";
}

INSTANTIATE_TEST_SUITE_P(Cases, CorrectionTest, ::testing::ValuesIn(corrections),
                         [](const auto& info) { return std::string(info.param.name); });

// Typed "round, Enter" under either rule, the round is chosen at once: its lists beside the
// window and the keyboard in the first team box, so that the next game typed is not lost in
// the round box.
class RoundEnterTest : public ResultWindowTest, public ::testing::WithParamInterface<std::int16_t> {};

TEST_P(RoundEnterTest, EnterInTheRoundBoxChoosesTheRoundAndHandsTheKeyboardToTheFirstTeamBox)
{
    test::TournamentSettings settings;
    settings.resultats13 = GetParam();
    threeRounds(settings);
    auto& w = opened(GetParam() == 1 ? QStringLiteral("EResultats_treize") : QStringLiteral("EResultats_vespor"));
    ASSERT_EQ(w.Tour.Text(), QStringLiteral("003"));
    ASSERT_EQ(missing().les_resultats.Rows(), 3) << "round 3 lacks two results";

    chooseRound(w, "1");
    key(w.Tour, Qt::Key_Return);
    settleWindows();

    EXPECT_EQ(missing().les_resultats.Rows(), 1) << "the missing list still shows round 3";
    EXPECT_EQ(recorded().les_resultats.Rows(), 3) << "the recorded list does not show round 1";
    EXPECT_EQ(forms().ActiveControl(), &w.Equipe1);
    EXPECT_EQ(QApplication::focusWidget(), w.Equipe1.widget());
}

INSTANTIATE_TEST_SUITE_P(Rules, RoundEnterTest, ::testing::Values(std::int16_t{1}, std::int16_t{0}),
                         [](const auto& info) { return info.param == 1 ? "WonAt13" : "ByPoints"; });

}  // namespace
}  // namespace qv::results
