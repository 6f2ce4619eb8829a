// The result windows open on the current tournament, refuse what cannot take results, take
// another tournament from their box, hand over to the window of the other rule, and keep the
// count line and the lists up with the round box.

#include "ResultWindowTest.h"

#include "common/Messages.h"
#include "common/helpers/ZeroPadding.h"
#include "platform/ui/Forms.h"
#include "results/ResultLists.h"
#include "results/ResultTexts.h"

namespace qv::results {
namespace {

using common::mes;
using db::Sql;
using namespace ui;
using ui::testing::click;
using ui::testing::focus;
using ui::testing::key;
using ui::testing::type;

// These are the form names of the two result windows. A tournament with resultats13 set to 0
// always ends up in the second one.
const QString treize = QStringLiteral("EResultats_treize");
const QString vespor = QStringLiteral("EResultats_vespor");

class ResultWindowOpeningTest : public ResultWindowTest {
protected:
    // Builds the refusal text with the tournament number padded to six digits, as the tournament
    // box also shows it; 42 becomes "000042".
    QString undrawn(std::int32_t concours)
    {
        return QStringLiteral("Le tirage du concours ") + common::cadrezero(concours, 6)
               + QStringLiteral(" n'a pas été fait");
    }
    void expectError(const QString& text)
    {
        // Queues the one box expected next: OK only, an exclamation icon and the title "Erreur".
        // verify() then checks that it was given.
        boxes.expectMsgBox(text, vbOKOnly + vbExclamation, QStringLiteral("Erreur"));
    }

    void choose(ResultWindow& w, std::int32_t concours)
    {
        focus(w.listconcours);
        w.listconcours.Text(QString::number(concours));
        // Return confirms the typed number. settle() then runs before any check, so work the
        // choice leaves pending, such as handing over to the other window, is done first.
        key(w.listconcours, Qt::Key_Return);
        settle();
    }

    bool listsShown() const { return forms().isShown("manqres") && forms().isShown("valresu"); }
};

TEST_F(ResultWindowOpeningTest, OpensOnTheHighestTournamentAtTheLowestRoundThatMissesAResult)
{
    test::TournamentSettings other;
    other.avancement = 3;
    // A tournament at stage 3 is accepted; stages 1 and 2 are refused as undrawn. threeRounds()
    // adds a higher number, which the window opens on.
    const auto first = test::addTournament(bdd(), other);
    const auto concours = threeRounds();

    auto& w = opened();

    EXPECT_EQ(w.Name(), treize);
    EXPECT_EQ(common::currentTournament().numconcours, concours);
    EXPECT_EQ(w.Caption(), mes(23));
    EXPECT_EQ(w.listconcours.Text(), common::cadrezero(concours, 6));
    // The tournament box lists both tournaments, lowest number first.
    ASSERT_EQ(w.listconcours.ListCount(), 2);
    EXPECT_EQ(w.listconcours.List(0), common::cadrezero(first, 6));
    EXPECT_EQ(w.datet.Caption(), common::displayDate(QDate(2024, 6, 15)));
    EXPECT_EQ(w.lieut.Caption(), QStringLiteral("Sète"));
    EXPECT_EQ(w.typet.Caption(), QStringLiteral(" Doublette"));  // the code and " -" cut off
    // Round 2 misses only the result of a bye, which never counts.
    EXPECT_EQ(w.Tour.Text(), QStringLiteral("003"));
    EXPECT_EQ(w.Tour.ListCount(), 3);
    // The count line puts mes(109) and the count before a closing word; with a count of 2 that
    // word is mes(4).
    EXPECT_EQ(w.tour_P1.Caption(), QStringLiteral(" ") + mes(109) + QStringLiteral(" 2 ") + mes(4));
    EXPECT_EQ(w.Label4.Caption(), QStringLiteral("Equipe 1     -    Equipe 2"));
    EXPECT_TRUE(w.Label8.Visible());
    EXPECT_TRUE(w.prejoueur.Visible());
    EXPECT_TRUE(w.valtir.Visible());
    EXPECT_TRUE(listsShown());
    EXPECT_EQ(manqresajour(), upToDate);
    EXPECT_EQ(valresuajour(), upToDate);
}

TEST_F(ResultWindowOpeningTest, CountLineAndRoundShownFollowTheMissingResults)
{
    threeRounds();
    bdd().Execute(Sql("update scores set score_1=13, score_2=2 where tour=3 and equipe_1=3"));
    {
        auto& w = opened();
        EXPECT_EQ(w.Tour.Text(), QStringLiteral("003"));
        EXPECT_EQ(w.tour_P1.Caption(), countLine(1));
        // With a count of 1, and of 0 below, the closing word is mes(108), not mes(4).
        EXPECT_EQ(countLine(1), QStringLiteral(" ") + mes(109) + QStringLiteral(" 1 ") + mes(108));
        forms().Unload(treize);
    }
    bdd().Execute(Sql("update scores set score_1=13, score_2=2 where tour=3"));
    auto& w = opened();
    // When no round misses a result, the round box is left empty but still lists all three rounds.
    EXPECT_EQ(w.Tour.Text(), QString());  // every game has its result
    EXPECT_EQ(w.Tour.ListCount(), 3);
    EXPECT_EQ(w.tour_P1.Caption(), QStringLiteral(" ") + mes(109) + QStringLiteral(" 0 ") + mes(108));
}

TEST_F(ResultWindowOpeningTest, WithoutTournamentTheTournamentWindowOpensInstead)
{
    forms().Show(treize);  // closes itself while opening: the showing does nothing
    settle();

    // With no tournament, the result window unloads itself. The tournament window shows in its
    // place, and the lists are never loaded.
    EXPECT_FALSE(forms().isLoaded(treize));
    EXPECT_TRUE(forms().isShown("Econcours"));
    EXPECT_FALSE(forms().isLoaded("manqres"));
}

TEST_F(ResultWindowOpeningTest, AnUndrawnTournamentIsRefusedAtOpening)
{
    test::TournamentSettings settings;
    settings.avancement = 2;
    const auto concours = test::addTournament(bdd(), settings);
    expectError(undrawn(concours));

    // The refusal is given, but the window stays open with an empty round box, no draw button and
    // no lists.
    auto& w = opened();

    EXPECT_EQ(w.Tour.Text(), QString());
    EXPECT_EQ(w.Tour.ListCount(), 0);
    EXPECT_FALSE(w.valtir.Visible());
    EXPECT_FALSE(forms().isLoaded("manqres"));
    EXPECT_FALSE(forms().isLoaded("valresu"));
}

TEST_F(ResultWindowOpeningTest, ACurrentTournamentDeletedSinceFallsBackToTheHighest)
{
    const auto concours = threeRounds();
    // The current tournament names a number that has no tournament.
    common::currentTournament().numconcours = concours + 5;

    auto& w = opened();

    // The window falls back to the highest tournament and also stores it as the current one.
    EXPECT_EQ(common::currentTournament().numconcours, concours);
    EXPECT_EQ(w.listconcours.Text(), common::cadrezero(concours, 6));
}

TEST_F(ResultWindowOpeningTest, TheOtherRuleHandsOverToItsWindowAtOpening)
{
    test::TournamentSettings byPoints;
    byPoints.resultats13 = 0;
    const auto concours = threeRounds(byPoints);

    // treize is asked for, but the tournament counts by points: the window returned is the other
    // one, and treize is not left loaded.
    auto& w = opened(treize);

    EXPECT_EQ(w.Name(), vespor);
    EXPECT_FALSE(forms().isLoaded(treize));
    EXPECT_TRUE(w.Visible());
    EXPECT_EQ(w.listconcours.Text(), common::cadrezero(concours, 6));
    EXPECT_EQ(w.Tour.Text(), QStringLiteral("003"));
    EXPECT_TRUE(listsShown());
}

TEST_F(ResultWindowOpeningTest, ChoosingATournamentOfTheOtherRuleSwitchesWindows)
{
    test::TournamentSettings byPoints;
    byPoints.resultats13 = 0;
    const auto points = threeRounds(byPoints);
    const auto thirteen = threeRounds();
    auto& w = opened();
    ASSERT_EQ(w.Name(), treize);

    choose(w, points);

    ASSERT_FALSE(forms().isLoaded(treize));
    auto* other = window(vespor);
    ASSERT_NE(other, nullptr);
    EXPECT_TRUE(other->Visible());
    // The current tournament also records which result window now serves it.
    EXPECT_EQ(common::currentTournament().fresultats, common::ResultWindow::EResultats_vespor);
    EXPECT_EQ(other->listconcours.Text(), common::cadrezero(points, 6));
    EXPECT_EQ(other->Tour.Text(), QStringLiteral("003"));
    EXPECT_TRUE(listsShown());

    // The hand-over works the other way as well, back to treize.
    choose(*other, thirteen);
    EXPECT_FALSE(forms().isLoaded(vespor));
    ASSERT_NE(window(treize), nullptr);
    EXPECT_TRUE(window(treize)->Visible());
}

TEST_F(ResultWindowOpeningTest, AnUndrawnChoiceHidesTheListsAndGivesOneMessage)
{
    test::TournamentSettings undrawnPoints;
    undrawnPoints.avancement = 1;
    undrawnPoints.resultats13 = 0;
    const auto points = test::addTournament(bdd(), undrawnPoints);
    test::TournamentSettings undrawnThirteen;
    undrawnThirteen.avancement = 1;
    const auto thirteen = test::addTournament(bdd(), undrawnThirteen);
    threeRounds();
    auto& w = opened();
    w.Equipe1.Text(QStringLiteral("3"));

    // Exactly one refusal box is expected for this choice; verify() then checks that no other box
    // was given.
    expectError(undrawn(thirteen));
    choose(w, thirteen);
    boxes.verify();
    EXPECT_FALSE(forms().isShown("manqres"));
    EXPECT_FALSE(forms().isShown("valresu"));
    // The refusal clears the round box and its count line but keeps the game boxes as typed.
    EXPECT_EQ(w.Equipe1.Text(), QStringLiteral("3"));  // the game boxes stay
    EXPECT_EQ(w.Tour.Text(), QString());
    EXPECT_EQ(w.tour_P1.Caption(), QString());

    // Under the other rule the other window opens and gives the refusal.
    expectError(undrawn(points));
    // Choosing an undrawn tournament that counts by points first hands over to the other window,
    // which then gives the refusal itself.
    choose(w, points);
    EXPECT_FALSE(forms().isLoaded(treize));
    ASSERT_NE(window(vespor), nullptr);
    EXPECT_TRUE(window(vespor)->Visible());
    EXPECT_FALSE(forms().isShown("manqres"));
}

TEST_F(ResultWindowOpeningTest, ATournamentWithoutNumberOfGamesIsRefusedOnAChoiceOnly)
{
    test::TournamentSettings noGames;
    noGames.nbparties = 0;
    noGames.avancement = 3;
    const auto empty = test::addTournament(bdd(), noGames);
    threeRounds();
    common::currentTournament().numconcours = empty;
    // Opening on this tournament succeeds and shows the lists, even though its number of games is
    // 0.
    auto& w = opened();  // the opening does not look at the number of games
    EXPECT_EQ(common::currentTournament().numconcours, empty);
    EXPECT_TRUE(listsShown());

    expectError(QStringLiteral("Vous devez indiquer le nombre de parties de ce concours"));
    // Choosing it is refused: the result window and the lists are unloaded, and the tournament
    // window is shown.
    choose(w, empty);

    EXPECT_FALSE(forms().isLoaded(treize));
    EXPECT_FALSE(forms().isLoaded("manqres"));
    EXPECT_TRUE(forms().isShown("Econcours"));
}

TEST_F(ResultWindowOpeningTest, TheTournamentBoxTakesOnlyAConfirmedNumberOfATournament)
{
    const auto concours = threeRounds();
    auto& w = opened();
    const QString shown = common::cadrezero(concours, 6);

    focus(w.listconcours);
    // The inputs are an unknown number, text, a fraction and a number too large for a 32-bit
    // tournament number. Each one restores the shown tournament and leaves the current one
    // unchanged. No box is queued, so none may be given.
    for (const char* text : {"999", "abc", "2.5", "99999999999"}) {
        w.listconcours.Text(QString::fromUtf8(text));
        key(w.listconcours, Qt::Key_Return);  // quietly: no box
        EXPECT_EQ(w.listconcours.Text(), shown) << text;
        EXPECT_EQ(common::currentTournament().numconcours, concours) << text;
    }
    // A number typed but not confirmed goes when the box is left.
    focus(w.listconcours);
    w.listconcours.Text(QStringLiteral("12"));
    focus(w.Equipe1);
    EXPECT_EQ(w.listconcours.Text(), shown);
}

// A number picked in the tournament's list is chosen as by Enter: the box never shows one
// tournament while the window takes the results of another.
TEST_F(ResultWindowOpeningTest, ANumberPickedInTheTournamentListIsChosenAtOnce)
{
    test::TournamentSettings triplettes;
    triplettes.type = QStringLiteral("2 - Triplette");
    const auto first = threeRounds(triplettes);
    test::TournamentSettings byPoints;
    byPoints.resultats13 = 0;
    const auto points = threeRounds(byPoints);
    const auto last = threeRounds();
    auto& w = opened();
    ASSERT_EQ(common::currentTournament().numconcours, last);
    ASSERT_EQ(w.listconcours.List(0), common::cadrezero(first, 6));

    // Picking a list entry acts at once, as Return does: the current tournament, its type and its
    // round follow.
    ui::testing::pick(w.listconcours, 0);
    settle();
    EXPECT_EQ(common::currentTournament().numconcours, first);
    EXPECT_EQ(w.listconcours.Text(), common::cadrezero(first, 6));
    EXPECT_EQ(w.typet.Caption(), QStringLiteral(" Triplette"));
    EXPECT_EQ(w.Tour.Text(), QStringLiteral("003"));
    EXPECT_TRUE(listsShown());

    // One of the other rule: its window takes over.
    ui::testing::pick(w.listconcours, 1);
    settle();
    EXPECT_FALSE(forms().isLoaded(treize));
    auto* other = window(vespor);
    ASSERT_NE(other, nullptr);
    EXPECT_TRUE(other->Visible());
    EXPECT_EQ(other->listconcours.Text(), common::cadrezero(points, 6));
    EXPECT_TRUE(listsShown());
}

TEST_F(ResultWindowOpeningTest, TheExtraRoundIsListedAtOpeningButNotAfterAChoice)
{
    const auto concours = threeRounds();
    // Adds a fourth round with one game, team 1 against team 0.
    team(4, 1, {1, 8}), game(4, 1, 0);
    auto& w = opened();
    EXPECT_EQ(w.Tour.ListCount(), 4);

    choose(w, concours);
    // Choosing the same tournament again lists only three rounds; round 4 no longer appears.
    EXPECT_EQ(w.Tour.ListCount(), 3);
    EXPECT_EQ(w.Tour.Text(), QStringLiteral("003"));
}

TEST_F(ResultWindowOpeningTest, EnterInTheRoundBoxChoosesTheRoundUnderBothRules)
{
    // The same steps run under both rules. Each pass adds its own tournament, makes it current and
    // unloads its window at the end.
    for (const bool thirteen : {true, false}) {
        SCOPED_TRACE(thirteen);
        test::TournamentSettings settings;
        settings.resultats13 = thirteen ? 1 : 0;
        threeRounds(settings);
        common::currentTournament().numconcours = concours_;
        auto& w = opened();
        w.Equipe1.Text(QStringLiteral("3"));
        w.Score1.Text(QStringLiteral("7"));
        focus(w.Tour);
        w.Tour.Text(QStringLiteral("2"));
        key(w.Tour, Qt::Key_Return);
        // Return takes round 2, with no missing result, and clears the typed team and score.
        // Leaving the box, tested next, keeps them.
        EXPECT_EQ(w.tour_P1.Caption(), countLine(0));
        EXPECT_EQ(w.Equipe1.Text(), QString());
        EXPECT_EQ(w.Score1.Text(), QString());
        forms().Unload(w.Name());
    }
}

TEST_F(ResultWindowOpeningTest, LeavingTheRoundBoxRecountsAndRefreshesTheListsForANewRoundOnly)
{
    threeRounds();
    auto& w = opened();
    w.Equipe1.Text(QStringLiteral("3"));
    focus(w.Tour);
    // Leaving the box on an unchanged round does not mark the lists out of date and does not bring
    // them forward: the result window stays active.
    focus(w.Equipe1);  // the same round: the lists stay as they are
    EXPECT_EQ(manqresajour(), upToDate);
    EXPECT_EQ(forms().ActiveForm(), &w);

    focus(w.Tour);
    w.Tour.Text(QStringLiteral("002"));
    focus(w.Equipe1);
    EXPECT_EQ(w.tour_P1.Caption(), countLine(0));
    // Leaving for a new round recounts, but it keeps the game boxes, unlike Return.
    EXPECT_EQ(w.Equipe1.Text(), QStringLiteral("3"));  // leaving keeps the game boxes
    EXPECT_TRUE(listsShown());
    EXPECT_EQ(forms().ActiveControl(), &w.Equipe1);  // ready for a game of the new round

    // A round that is not a whole number is no round.
    focus(w.Tour);
    w.Tour.Text(QStringLiteral("2.5"));
    focus(w.Equipe1);
    // Like round 2, the fraction gives a count line of zero.
    EXPECT_EQ(w.tour_P1.Caption(), countLine(0));
}

TEST_F(ResultWindowOpeningTest, ButtonsOpenTheTableOfGamesAndTheListsAndClosingClosesTheLists)
{
    threeRounds();
    auto& w = opened();
    forms().Unload("manqres");
    forms().Unload("valresu");

    // Each button shows its form again after the lists were unloaded.
    click(w.manquants);
    EXPECT_TRUE(forms().isShown("manqres"));
    click(w.VALIDATION);
    EXPECT_TRUE(forms().isShown("valresu"));
    click(w.hit);
    EXPECT_TRUE(forms().isShown("TabParties"));

    // Unloading the result window also unloads both lists.
    forms().Unload(treize);
    EXPECT_FALSE(forms().isLoaded("manqres"));
    EXPECT_FALSE(forms().isLoaded("valresu"));
}

}  // namespace
}  // namespace qv::results
