// Scores typed in the result windows: what Enter stores, only on the game shown, and how
// the window and its lists follow.

#include "ResultWindowTest.h"

#include "common/Messages.h"
#include "common/TournamentContext.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Forms.h"
#include "results/ResultTexts.h"
#include "results/manqres.h"
#include "results/valresu.h"

namespace qv::results {
namespace {

using db::Sql;
using namespace ui;
using ui::testing::clickCell;
using ui::testing::focus;
using ui::testing::key;
using ui::testing::type;

class ScoreWindowTest : public ResultWindowTest {
protected:
    // The game of the first team typed, found as the user finds it.
    void showGame(ResultWindow& w, const char* team)
    {
        focus(w.Equipe1);
        w.Equipe1.Text(QString::fromUtf8(team));
        key(w.Equipe1, Qt::Key_Return);
    }

    void enterScore(TextBox& box, const char* text)
    {
        focus(box);
        type(box, QString::fromUtf8(text));
        key(box, Qt::Key_Return);
    }

    // "score_1-score_2" of every game of round 3, by first team; "-" for no result.
    QStringList roundThree()
    {
        QStringList found;
        auto rs = bdd().OpenSnapshot(
            Sql("select equipe_1, score_1, score_2 from scores where concours=? and tour=3 order by equipe_1"),
            {concours_});
        for (; !rs.EOF(); rs.MoveNext()) {
            const auto score = [&](const char* field) {
                return rs[field].isNull() ? QStringLiteral("-") : QString::number(rs[field].toInt());
            };
            found << QString::number(rs["equipe_1"].toInt()) + u':' + score("score_1") + u'/' + score("score_2");
        }
        return found;
    }
};

TEST_F(ScoreWindowTest, AtThirteenPointsTheLosersScoreIsStoredOnTheGameShownOnly)
{
    threeRounds();
    auto& w = opened();
    ASSERT_EQ(w.Tour.Text(), QStringLiteral("003"));
    showGame(w, "3");
    ASSERT_EQ(forms().ActiveControl(), &w.Score1);

    enterScore(w.Score1, "5");
    EXPECT_EQ(roundThree(), (QStringList{"2:-/-", "3:5/13"}));
    for (TextBox* box : {&w.Equipe1, &w.Equipe2, &w.Score1, &w.Score2})
        EXPECT_EQ(box->Text(), QString());
    EXPECT_EQ(w.tour_P1.Caption(), countLine(1));
    EXPECT_EQ(forms().get<manqres>().les_resultats.Rows(), 2);  // heading and the game left
    EXPECT_EQ(forms().get<valresu>().les_resultats.TextMatrix(1, 2), QStringLiteral("5"));
    EXPECT_EQ(forms().ActiveControl(), &w.Equipe1);

    // A special word, in any letter case, in the winner's box of the other game.
    showGame(w, "2");
    enterScore(w.Score2, common::mes(43).toUpper().toUtf8().constData());
    EXPECT_EQ(roundThree(), (QStringList{"2:13/-1", "3:5/13"}));
    EXPECT_EQ(w.tour_P1.Caption(), countLine(0));
}

TEST_F(ScoreWindowTest, BoxesThatNoLongerNameTheGameShownStoreNothing)
{
    threeRounds();
    auto& w = opened();
    showGame(w, "3");
    // Another round typed after the game was shown: round 1's team 3 is no first team there,
    // and round 3's game must not change either.
    focus(w.Tour);
    w.Tour.Text(QStringLiteral("1"));
    enterScore(w.Score1, "5");
    EXPECT_EQ(roundThree(), (QStringList{"2:-/-", "3:-/-"}));
    auto fives =
        bdd().OpenSnapshot(Sql("select count(*) as n from scores where concours=? and score_1=5"), {concours_});
    EXPECT_EQ(fives["n"].toInt(), 0);
    EXPECT_EQ(w.Score2.Text(), QStringLiteral("13"));  // the boxes keep their texts

    // A first team typed over the game shown, without searching it again.
    focus(w.Tour);
    w.Tour.Text(QStringLiteral("3"));
    showGame(w, "3");
    w.Equipe1.Text(QStringLiteral("2"));
    enterScore(w.Score1, "4");
    EXPECT_EQ(roundThree(), (QStringList{"2:-/-", "3:-/-"}));
}

TEST_F(ScoreWindowTest, AKeyWithoutAGameShownAsksForOne)
{
    threeRounds();
    auto& w = opened();
    boxes.expectMsgBox(QStringLiteral("Sélectionnez une rencontre"), vbOKOnly, programTitle());
    focus(w.Score1);
    type(w.Score1, QStringLiteral("5"));
    EXPECT_EQ(w.Score1.Text(), QString());  // the key does not reach the box
    EXPECT_EQ(roundThree(), (QStringList{"2:-/-", "3:-/-"}));
}

TEST_F(ScoreWindowTest, ByPointsBothScoresAreTypedAndEqualOnesStored)
{
    test::TournamentSettings points;
    points.resultats13 = 0;
    threeRounds(points);
    auto& w = opened(QStringLiteral("EResultats_vespor"));
    ASSERT_EQ(w.Name(), QStringLiteral("EResultats_vespor"));
    showGame(w, "3");
    enterScore(w.Score1, "13");
    EXPECT_EQ(forms().ActiveControl(), &w.Score2);  // the other score must be typed
    enterScore(w.Score2, "8");
    showGame(w, "2");
    enterScore(w.Score1, "7");
    enterScore(w.Score2, "7");
    EXPECT_EQ(roundThree(), (QStringList{"2:7/7", "3:13/8"}));
}

// A refused score never looks stored: the game stays in the boxes and the keyboard in the
// refused box, its text selected, so that the score typed next replaces it. So for a score
// out of its range as for a text that is no number.
struct Refusal {
    const char* name;
    std::int16_t resultats13;
    const char* score1;
    const char* score2;
    ScoreBox enterIn;
    ScoreBox refused;
    const char* stored;  // once the refused score is typed again as 8
};

const Refusal refusals[] = {
    {"WonAt13NoNumber", 1, "-18", "", ScoreBox::Score1, ScoreBox::Score1, "3:8/13"},
    {"WonAt13ThirteenForTheFirstTeam", 1, "13", "", ScoreBox::Score1, ScoreBox::Score1, "3:8/13"},
    {"WonAt13FourteenForTheFirstTeam", 1, "14", "", ScoreBox::Score1, ScoreBox::Score1, "3:8/13"},
    {"WonAt13ThirteenForTheSecondTeam", 1, "", "13", ScoreBox::Score2, ScoreBox::Score2, "3:13/8"},
    {"WonAt13FourteenForTheSecondTeam", 1, "", "14", ScoreBox::Score2, ScoreBox::Score2, "3:13/8"},
    {"ByPointsNoNumber", 0, "5", "8x", ScoreBox::Score1, ScoreBox::Score2, "3:5/8"},
    {"ByPointsFourteen", 0, "14", "5", ScoreBox::Score1, ScoreBox::Score1, "3:8/5"},
    {"ByPointsTwentyWhereEnterIsPressed", 0, "5", "20", ScoreBox::Score2, ScoreBox::Score2, "3:5/8"},
};

class RefusedScoreTest : public ScoreWindowTest, public ::testing::WithParamInterface<Refusal> {};

TEST_P(RefusedScoreTest, ARefusedScoreKeepsTheGameAndTheKeyboardInItsBox)
{
    const Refusal& r = GetParam();
    test::TournamentSettings settings;
    settings.resultats13 = r.resultats13;
    threeRounds(settings);
    auto& w = opened(r.resultats13 == 1 ? QStringLiteral("EResultats_treize") : QStringLiteral("EResultats_vespor"));
    showGame(w, "3");
    const auto box = [&](ScoreBox which) -> TextBox& { return which == ScoreBox::Score1 ? w.Score1 : w.Score2; };
    for (const auto& [which, text] : {std::pair{ScoreBox::Score1, r.score1}, std::pair{ScoreBox::Score2, r.score2}}) {
        if (*text) {
            focus(box(which));
            type(box(which), QString::fromUtf8(text));
        }
    }
    TextBox& refused = box(r.refused);
    const QString typed = refused.Text();
    focus(box(r.enterIn));
    key(box(r.enterIn), Qt::Key_Return);

    EXPECT_EQ(roundThree(), (QStringList{"2:-/-", "3:-/-"}));
    EXPECT_EQ(w.Equipe1.Text(), QStringLiteral("3"));
    EXPECT_EQ(w.Equipe2.Text(), QStringLiteral("1"));
    EXPECT_EQ(forms().ActiveControl(), &refused);
    EXPECT_EQ(refused.Text(), typed) << "the refused score is emptied as if stored";
    EXPECT_EQ(refused.SelLength(), refused.Text().size());

    type(refused, QStringLiteral("8"));
    key(refused, Qt::Key_Return);
    EXPECT_EQ(roundThree(), (QStringList{"2:-/-", r.stored}));
}

INSTANTIATE_TEST_SUITE_P(Refusals, RefusedScoreTest, ::testing::ValuesIn(refusals),
                         [](const auto& info) { return std::string(info.param.name); });

// Shift alone, as Shift+Tab begins, is no key typed: no question, no score emptied.
TEST_F(ScoreWindowTest, ShiftCtrlOrAltAloneInAScoreBoxTypesNothing)
{
    threeRounds();
    auto& w = opened();
    for (const Qt::Key modifier : {Qt::Key_Shift, Qt::Key_Control, Qt::Key_Alt}) {
        focus(w.Score1);
        key(w.Score1, modifier);  // no game shown: no "Sélectionnez une rencontre"
    }
    showGame(w, "3");
    w.Score2.Text(QStringLiteral("13"));
    focus(w.Score1);
    key(w.Score1, Qt::Key_Shift);
    EXPECT_EQ(w.Score2.Text(), QStringLiteral("13"));
    key(w.Score1, Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(w.Score2.Text(), QStringLiteral("13"));
    EXPECT_EQ(forms().ActiveControl(), &w.Equipe1);
}

TEST_F(ScoreWindowTest, ARecordedResultIsCorrectedFromTheRecordedList)
{
    threeRounds();
    bdd().Execute(Sql("update scores set score_1=13, score_2=4 where concours=? and tour=3 and equipe_1=3"),
                  {concours_});
    auto& w = opened();
    auto& recorded = forms().get<valresu>();
    ASSERT_EQ(recorded.les_resultats.TextMatrix(1, 0), QStringLiteral("3"));
    clickCell(recorded.les_resultats, 1, 0);
    ASSERT_EQ(w.Equipe1.Text(), QStringLiteral("3"));
    focus(w.Score1);
    w.Score1.Text(QString());
    enterScore(w.Score1, "9");
    EXPECT_EQ(roundThree(), (QStringList{"2:-/-", "3:9/13"}));
    EXPECT_EQ(recorded.les_resultats.TextMatrix(1, 2), QStringLiteral("9"));
}

TEST_F(ScoreWindowTest, FormedTeamsAreFoundByTheEntryNumberOfTheCurrentTournamentOnly)
{
    const test::TournamentSettings formedTeams = test::formedTeams(QStringLiteral("1 - Doublette"));
    // Another tournament whose draw gives code 2 to team 1 too.
    drawnTournament(formedTeams, 4);
    team(1, 1, {2}), game(1, 1, 3);
    drawnTournament(formedTeams, 4);
    bdd().Execute(Sql("update Engages set codtirage=5-numengag where concours=?"), {concours_});
    team(1, 1, {1}), team(1, 2, {2}), team(1, 3, {3}), team(1, 4, {4});
    game(1, 1, 2), game(1, 3, 4);
    auto& w = opened();
    showGame(w, "3");  // entry 3 has code 2: team 2, the second team of game 1
    ASSERT_TRUE(w.shownGame());
    showGame(w, "4");  // entry 4: code 1, team 1
    ASSERT_EQ(w.shownGame(), (ShownGame{1, 1, 2}));
    enterScore(w.Score1, "6");
    const auto stored = [&](std::int32_t concours) {
        auto rs = bdd().OpenSnapshot(Sql("select score_1 from scores where concours=? and equipe_1=1"), {concours});
        return rs["score_1"].value();
    };
    EXPECT_EQ(stored(concours_).toInt(), 6);
    EXPECT_TRUE(stored(concours_ - 1).isNull());
}

TEST_F(ScoreWindowTest, APrefixLeftInTheHiddenPlayerBoxDoesNotTurnAnEntryNumberIntoAPlayer)
{
    threeRounds();
    const auto formed = drawnTournament(test::formedTeams(QStringLiteral("1 - Doublette")), 4);
    bdd().Execute(Sql("update Engages set codtirage=5-numengag where concours=?"), {formed});
    team(1, 1, {1}), team(1, 2, {2}), team(1, 3, {3}), team(1, 4, {4});
    game(1, 1, 2), game(1, 3, 4);
    common::currentTournament().numconcours = formed - 1;  // the mêlée first, its prefix box shown
    auto& w = opened();
    ASSERT_TRUE(w.prejoueur.Visible());
    focus(w.prejoueur);
    type(w.prejoueur, QStringLiteral("1"));

    focus(w.listconcours);
    w.listconcours.Text(QString::number(formed));
    key(w.listconcours, Qt::Key_Return);
    settle();
    ASSERT_FALSE(w.prejoueur.Visible());
    ASSERT_EQ(w.prejoueur.Text(), QStringLiteral("1"));

    // "1" is entry 1 (code 4, second team of game 3-4), not a player behind the prefix "1".
    showGame(w, "1");
    EXPECT_EQ(w.Equipe1.Text(), QStringLiteral("2"));
    EXPECT_EQ(w.Equipe2.Text(), QStringLiteral("1"));
    EXPECT_EQ(w.shownGame(), (ShownGame{1, 3, 4}));
    EXPECT_EQ(forms().ActiveControl(), &w.Score1);
}

}  // namespace
}  // namespace qv::results
