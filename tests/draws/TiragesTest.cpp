// The draw window on a real database copy: what it shows, its byes question, and the draw
// button with its question, its refusals and a failure part-way.

#include "draws/Tirages.h"
#include "DrawWindowTest.h"
#include "common/helpers/ZeroPadding.h"
#include "draws/DoublonsFile.h"
#include "draws/DrawEntries.h"
#include "draws/DrawMessages.h"
#include "draws/DrawWriter.h"
#include "draws/Grompus.h"
#include "draws/TabParties.h"
#include "draws/helpexempts.h"
#include "platform/ui/Busy.h"
#include "platform/ui/Forms.h"

#include <QDir>
#include <QFile>

namespace qv::draws {
namespace {

using db::Sql;
using ui::testing::activate;
using ui::testing::click;
using ui::testing::key;
using namespace ui;

class TiragesTest : public DrawWindowTest {
protected:
    std::int32_t tournament(const test::TournamentSettings& settings, int entries)
    {
        const auto concours = test::addTournament(bdd(), settings);
        test::addEntries(bdd(), concours, entries);
        return concours;
    }

    // An earlier mêlée draw of the tournament, written as the draw button writes one.
    void drawnBefore(std::int32_t concours, int nbparequipe, std::int16_t nbparties)
    {
        const auto entries = readTournamentEntries(bdd(), concours);
        DrawInput input;
        input.entries = entries.entries;
        input.nbparequipe = nbparequipe;
        input.nbparties = nbparties;
        // Seed 3 gives the same plan on every run. The callback passed to writeDraw ignores the
        // texts it receives.
        SeededRandomSource random(3);
        writeDraw(bdd(), concours, entries, planDraw(input, random), [](const QString&) {});
        // Round 1 gets results, so a later redraw can be seen to clear them.
        bdd().Execute(Sql("update scores set score_1=13, score_2=5 where tour=1 and concours=") << concours);
    }

    QString doublonsPath() const { return folder.file(QString::fromUtf8(doublonsFileName)); }
};

TEST_F(TiragesTest, ShowsTheTournamentWithItsSizes)
{
    test::TournamentSettings settings;
    settings.nbterrains = 12;
    // This tournament has no entries and is there only so the list holds two numbers.
    const auto other = tournament(settings, 0);
    const auto concours = test::addTournament(bdd(), settings);
    std::vector<test::EntrySpec> entries(13);
    // Entries 1 and 3 are shooters, shown as the 2 "désignés".
    entries[0].tireur = entries[2].tireur = true;
    test::addEntries(bdd(), concours, entries);

    auto& w = shown(concours);

    EXPECT_EQ(w.Caption(), common::mes(3));
    ASSERT_EQ(w.listconcours.ListCount(), 2);
    // Numbers are zero-padded to six digits. other was created first and sits at index 0.
    EXPECT_EQ(w.listconcours.List(0), common::cadrezero(other, 6));
    EXPECT_EQ(w.listconcours.Text(), common::cadrezero(concours, 6));
    EXPECT_EQ(w.datet.Caption(), QStringLiteral("15/06/2024 Sète"));
    EXPECT_EQ(w.typet.Caption(), QStringLiteral("4 x Mêlée Dou   -  12 terrains"));
    EXPECT_EQ(w.engagement.Caption(), QStringLiteral("13 joueurs dont 2 désignés"));
    EXPECT_FALSE(w.Etiquettes.Visible());
    // 13 doublette players fill 3 games of 4 with 1 over, which are the values sizes() holds.
    EXPECT_EQ(w.sizes().nbj, 13);
    EXPECT_EQ(w.sizes().nbrencontres, 3);
    EXPECT_EQ(w.sizes().r, 1);
}

TEST_F(TiragesTest, ChoosingATournamentInTheBoxShowsItsDrawState)
{
    const auto melee = tournament({}, 13);
    test::TournamentSettings formed = test::formedTeams();
    // The formed-teams tournament has the extra round and a finished draw, so choosing it must
    // tick tourplus and show the finished state.
    formed.tourComplementaire = 1;
    formed.avancement = common::tiragetermine;
    const auto teams = tournament(formed, 7);
    auto& w = shown(melee);

    w.listconcours.Text(QString::number(teams));
    // Enter makes the typed number the current tournament and rewrites it zero-padded in the box.
    key(w.listconcours, Qt::Key_Return);

    EXPECT_EQ(common::currentTournament().numconcours, teams);
    EXPECT_EQ(w.listconcours.Text(), common::cadrezero(teams, 6));
    EXPECT_EQ(w.typet.Caption(), QStringLiteral("4 x Equipes Têt   -  0 terrains"));
    EXPECT_EQ(w.engagement.Caption(), QStringLiteral("7 Equipes engagées"));
    EXPECT_EQ(w.Text1.Text(), QStringLiteral("Tirage terminé"));
    EXPECT_TRUE(w.Etiquettes.Visible());
    EXPECT_EQ(w.tourplus.Value(), 1);
    EXPECT_EQ(w.tourcompl(), 1);

    // Nothing else is chosen: the box shows the tournament loaded again after a number that no
    // tournament has (one too large for a tournament number included); a text that is no
    // number stays as typed.
    const QString loaded = common::cadrezero(teams, 6);
    // 999 matches no tournament, and 99999999999 and -2147483649 lie outside a 32-bit int. Each
    // keeps the current tournament and puts its padded number back, while "abc" stays as typed.
    const struct {
        const char* typed;
        QString box;
    } others[] = {{"999", loaded}, {"99999999999", loaded}, {"-2147483649", loaded}, {"abc", "abc"}};
    for (const auto& o : others) {
        SCOPED_TRACE(o.typed);
        w.listconcours.Text(QString::fromUtf8(o.typed));
        key(w.listconcours, Qt::Key_Return);
        EXPECT_EQ(common::currentTournament().numconcours, teams);
        EXPECT_EQ(w.listconcours.Text(), o.box);
    }

    // Going back to the undrawn mêlée empties the status, hides the labels button and turns the
    // extra round off.
    w.listconcours.Text(common::cadrezero(melee, 6));
    key(w.listconcours, Qt::Key_Return);
    EXPECT_EQ(w.Text1.Text(), QString());
    EXPECT_FALSE(w.Etiquettes.Visible());
    EXPECT_EQ(w.tourcompl(), 0);
}

// The box never shows one tournament while the window draws another: a number picked in the
// list is chosen as by Enter, a number typed and left without Enter goes.
TEST_F(TiragesTest, ATournamentPickedInTheListIsTheOneShownAndDrawn)
{
    test::TournamentSettings pitches;
    pitches.nbterrains = 12;
    const auto picked = tournament(pitches, 16);
    const auto before = tournament({}, 8);
    // Only picked's place changes, so the date caption proves the picked tournament's details were
    // loaded.
    bdd().Execute(Sql("update Concours set lieu='Agde' where concours=") << picked);
    auto& w = shown(before);
    // picked was created first, so it is the list's first entry.
    ASSERT_EQ(w.listconcours.List(0), common::cadrezero(picked, 6));

    // Picking acts at once, without Enter.
    ui::testing::pick(w.listconcours, 0);

    EXPECT_EQ(common::currentTournament().numconcours, picked);
    EXPECT_EQ(w.listconcours.Text(), common::cadrezero(picked, 6));
    EXPECT_EQ(w.datet.Caption(), QStringLiteral("15/06/2024 Agde"));
    EXPECT_EQ(w.typet.Caption(), QStringLiteral("4 x Mêlée Dou   -  12 terrains"));
    EXPECT_EQ(w.engagement.Caption(), QStringLiteral("16 inscrits, 0 désigné"));

    // Typed without Enter, then left: the tournament in use comes back in the box.
    ui::testing::focus(w.listconcours);
    w.listconcours.Text(common::cadrezero(before, 6));
    // Leaving the box without Enter drops the typed number.
    ui::testing::focus(w.tourplus);
    EXPECT_EQ(w.listconcours.Text(), common::cadrezero(picked, 6));
    EXPECT_EQ(common::currentTournament().numconcours, picked);

    ui::testing::focus(w.listconcours);
    w.listconcours.Text(common::cadrezero(before, 6));
    // The click draws picked, the current tournament, and not the number typed. before stays
    // undrawn, and the box shows picked again.
    click(w.Command1);
    EXPECT_EQ(test::drawRowCounts(bdd(), picked).avancement, common::tiragetermine);
    EXPECT_EQ(test::drawRowCounts(bdd(), before).avancement, common::aucuntirage);
    EXPECT_EQ(w.listconcours.Text(), common::cadrezero(picked, 6));
}

// The status line shows neither caret nor selection: Tab passes it.
TEST_F(TiragesTest, TabPassesTheStatusLine)
{
    auto& w = shown(tournament({}, 16));
    ui::testing::focus(w.tourplus);
    // Tab from tourplus lands on hit, so Text1 takes no focus.
    key(w.tourplus, Qt::Key_Tab);
    EXPECT_EQ(forms().ActiveControl(), &w.hit);
}

TEST_F(TiragesTest, AsksAboutByesThatDoNotMakeWholeGames)
{
    test::TournamentSettings settings;  // 10 doublettes over 3 rounds: 2 x 3 byes, half a game
    settings.nbparties = 3;
    settings.tourComplementaire = 1;
    const auto concours = tournament(settings, 10);

    // The byes question comes while the window loads, so it is expected before shown(). Cancel
    // leaves the extra round off and the status empty.
    boxes.expectMsgBox(byesQuestion(), vbYesNoCancel + vbQuestion, QStringLiteral("Attention"), vbCancel);
    auto& w = shown(concours);
    EXPECT_EQ(w.tourplus.Value(), 0);
    EXPECT_EQ(w.tourcompl(), 0);
    EXPECT_EQ(w.Text1.Text(), QString());
    forms().Unload(QStringLiteral("Tirages"));

    // Yes keeps the window loaded and opens helpexempts with the tournament in its caption and
    // tour_exempt at 2.
    boxes.expectMsgBox(byesQuestion(), vbYesNoCancel + vbQuestion, QStringLiteral("Attention"), vbYes);
    shown(concours);
    EXPECT_TRUE(forms().isLoaded(QStringLiteral("Tirages")));
    ASSERT_TRUE(forms().isShown(QStringLiteral("helpexempts")));
    EXPECT_EQ(forms().get<helpexempts>().Caption(),
              QStringLiteral("Concours N°") + common::cadrezero(concours, 6) + QStringLiteral(" -Gestion des exempts"));
    EXPECT_EQ(forms().get<helpexempts>().tour_exempt(), 2);
    forms().Unload(QStringLiteral("Tirages"));

    // After No, collect() finds the draw window and Grompus unloaded, while helpexempts is still
    // loaded.
    boxes.expectMsgBox(byesQuestion(), vbYesNoCancel + vbQuestion, QStringLiteral("Attention"), vbNo);
    shown(concours);
    forms().collect();
    EXPECT_FALSE(forms().isLoaded(QStringLiteral("Tirages")));
    EXPECT_FALSE(forms().isLoaded(QStringLiteral("Grompus")));
    EXPECT_TRUE(forms().isLoaded(QStringLiteral("helpexempts"))) << "left for the user to close";
}

// The number of rounds the byes help stores is the one the draw window tells, with no new
// activation of the window: the draw uses it.
TEST_F(TiragesTest, TellsTheRoundsTheByesHelpStored)
{
    test::TournamentSettings settings;  // 10 doublettes over 3 rounds: an even number wanted
    settings.nbparties = 3;
    settings.tourComplementaire = 1;
    boxes.expectMsgBox(byesQuestion(), vbYesNoCancel + vbQuestion, QStringLiteral("Attention"), vbYes);
    auto& w = shown(tournament(settings, 10));
    ASSERT_TRUE(w.typet.Caption().startsWith(QStringLiteral("3 x Mêlée Dou")));
    auto& help = forms().get<helpexempts>();
    // Entering 4 in helpexempts changes the window's caption from 3 to 4 rounds at once, with no
    // activate().
    help.Text1.Text(QStringLiteral("4"));
    key(help.Text1, Qt::Key_Return);
    EXPECT_TRUE(w.typet.Caption().startsWith(QStringLiteral("4 x Mêlée Dou"))) << w.typet.Caption().toStdString();
}

// Ten doublettes leave two players over: the byes choice is offered once per loading of the
// draw window and once per tournament chosen in its box, never for formed teams, stored
// draws or a tournament that leaves nobody over.
TEST_F(TiragesTest, OffersTheByesChoiceBesideTheDrawWindow)
{
    const auto ten = tournament({}, 10);
    const auto twelve = tournament({}, 12);
    test::TournamentSettings formed = test::formedTeams();
    const auto teams = tournament(formed, 8);
    test::TournamentSettings perso;
    perso.tirage = common::tirageperso;
    const auto stored = tournament(perso, 10);

    auto& w = shown(ten);
    // Ten doublettes leave two players over, so Grompus opens as the window loads, just to its
    // right and level with its top.
    ASSERT_TRUE(forms().isShown(QStringLiteral("Grompus")));
    auto& grompus = forms().get<Grompus>();
    EXPECT_EQ(grompus.Caption(), QStringLiteral("Gestion des rompus concours ") + common::cadrezero(ten, 6));
    EXPECT_EQ(grompus.Left(), w.Left() + w.Width());
    EXPECT_EQ(grompus.Top(), w.Top());
    // Check2 is ticked, which matches rompustours, the tournament's current choice.
    EXPECT_EQ(grompus.Check2.Value(), 1) << "tours, the current choice";
    EXPECT_EQ(common::currentTournament().gererompus, common::rompustours);

    const struct {
        const char* what;
        std::int32_t concours;
        bool offered;
    } choices[] = {
        {"nobody left over", twelve, false},
        {"formed teams", teams, false},
        {"stored draws", stored, false},
        {"the ten doublettes chosen again", ten, true},
    };
    for (const auto& c : choices) {
        SCOPED_TRACE(c.what);
        // Grompus is unloaded before each choice, so isShown tells whether that choice opened it
        // again.
        forms().Unload(QStringLiteral("Grompus"));
        forms().collect();
        w.listconcours.Text(common::cadrezero(c.concours, 6));
        key(w.listconcours, Qt::Key_Return);
        EXPECT_EQ(forms().isShown(QStringLiteral("Grompus")), c.offered);
    }
    forms().Unload(QStringLiteral("Grompus"));
    forms().collect();
    // activate() does not offer the choice again for the tournament it was already offered for.
    activate(w);
    EXPECT_FALSE(forms().isLoaded(QStringLiteral("Grompus"))) << "offered already for this tournament";
}

// The byes windows left open follow the tournament chosen in the box: they show its number and
// state, or close where it has nothing for them.
TEST_F(TiragesTest, TheByesWindowsFollowTheTournamentChosen)
{
    test::TournamentSettings triplettes;  // 20 triplettes in 4 rounds: 2 over, (2 x 4) Mod 6 = 2
    triplettes.type = QStringLiteral("2 - Triplette");
    const auto melee = tournament(triplettes, 20);
    const auto ten = tournament({}, 10);
    test::TournamentSettings formed = test::formedTeams();
    const auto teams = tournament(formed, 7);
    test::TournamentSettings super;
    super.tirage = common::tiragesuper;
    const auto superMelee = tournament(super, 13);
    const auto twelve = tournament({}, 12);

    // Yes to the byes question opens helpexempts along with Grompus.
    boxes.expectMsgBox(byesQuestion(), vbYesNoCancel + vbQuestion, QStringLiteral("Attention"), vbYes);
    auto& w = shown(melee);
    ASSERT_TRUE(forms().isShown(QStringLiteral("Grompus")));
    ASSERT_TRUE(forms().isShown(QStringLiteral("helpexempts")));
    // Ticks "joueurs par équipe" for the triplettes.
    click(forms().get<Grompus>().Check1);

    const struct {
        const char* what;
        std::int32_t concours;
        bool grompus;
        int check1;  // "joueurs par équipe" ticked
        bool help;
        bool triplettes;  // the help's note on the triplettes
    } turns[] = {
        {"formed teams: no choice of byes", teams, false, 0, true, false},
        {"the triplettes again: offered anew, with byes by rounds", melee, true, 0, true, true},
        {"ten doublettes, joueurs par équipe ticked before: kept", ten, true, 1, true, false},
        {"super mêlée", superMelee, false, 0, true, false},
        {"nobody over: nothing to tell", twelve, false, 0, false, false},
    };
    for (const auto& t : turns) {
        SCOPED_TRACE(t.what);
        // For the ten doublettes the box is ticked just before the switch, on the Grompus still
        // shown. The expected values show that choice kept, while the other switches end at
        // rompustours, the triplettes included.
        if (t.check1 == 1)
            click(forms().get<Grompus>().Check1);
        w.listconcours.Text(common::cadrezero(t.concours, 6));
        key(w.listconcours, Qt::Key_Return);
        // collect() lets the windows the switch closed go away before the checks.
        forms().collect();
        const QString number = common::cadrezero(t.concours, 6);
        ASSERT_EQ(forms().isShown(QStringLiteral("Grompus")), t.grompus);
        if (t.grompus) {
            auto& grompus = forms().get<Grompus>();
            EXPECT_EQ(grompus.Caption(), QStringLiteral("Gestion des rompus concours ") + number);
            EXPECT_EQ(grompus.Check1.Value(), t.check1);
            EXPECT_EQ(grompus.Check2.Value(), 1 - t.check1);
        }
        EXPECT_EQ(common::currentTournament().gererompus, t.check1 == 1 ? common::rompusequipes : common::rompustours);
        ASSERT_EQ(forms().isShown(QStringLiteral("helpexempts")), t.help);
        if (t.help) {
            auto& help = forms().get<helpexempts>();
            EXPECT_EQ(help.Caption(), QStringLiteral("Concours N°") + number + QStringLiteral(" -Gestion des exempts"));
            // Label7 has text only for the triplettes.
            EXPECT_EQ(help.Label7.Caption().isEmpty(), !t.triplettes);
        }
    }
}

// The choice "joueurs par équipe" for ten doublettes in four rounds: more rounds than games, so
// the draw window refuses them; it does not follow a tournament that leaves nobody over.
TEST_F(TiragesTest, TeamsOfVaryingSizeCountOnlyWherePlayersAreLeftOver)
{
    const auto ten = tournament({}, 10);
    const auto twelve = tournament({}, 12);
    auto& w = shown(ten);
    // Ticking Check1 makes the tournament rompusequipes.
    click(forms().get<Grompus>().Check1);
    EXPECT_EQ(common::currentTournament().gererompus, common::rompusequipes);

    boxes.expectMsgBox(varyingTeamsRefusal(), vbOKOnly + vbQuestion, QStringLiteral("Attention"));
    // With more rounds than games, activating the window again shows the refusal and unloads the
    // window, and Grompus stays shown.
    activate(w);
    forms().collect();
    EXPECT_FALSE(forms().isLoaded(QStringLiteral("Tirages")));
    EXPECT_TRUE(forms().isShown(QStringLiteral("Grompus")));

    // The twelve-player tournament still draws normally: 48 rows and 12 games.
    auto& again = shown(twelve);
    click(again.Command1);
    EXPECT_EQ(test::drawRowCounts(bdd(), twelve), (test::DrawRowCounts{48, 12, 0, 12, common::tiragetermine}));
    // The ten-player tournament got no Evolution row.
    EXPECT_EQ(test::drawRowCounts(bdd(), ten).evolution, 0);
}

// Thirteen doublettes in three rounds, the extra round wanted: nobody sits out, so no extra
// round is drawn; the help window closes as the draw starts.
TEST_F(TiragesTest, DrawsTeamsOfVaryingSizeWithoutByes)
{
    test::TournamentSettings settings;
    settings.nbparties = 3;
    settings.nbterrains = 2;
    settings.tourComplementaire = 1;
    const auto concours = tournament(settings, 13);
    // The choice is set before the window loads, so Grompus opens with Check1 ticked.
    common::currentTournament().gererompus = common::rompusequipes;
    auto& w = shown(concours);
    EXPECT_EQ(forms().get<Grompus>().Check1.Value(), 1);
    // helpexempts is shown by hand so the click can be seen to close it.
    forms().Show(QStringLiteral("helpexempts"));

    click(w.Command1);

    EXPECT_FALSE(forms().isLoaded(QStringLiteral("helpexempts")));
    // This gives 39 rows for 13 players in each of 3 rounds and 9 games, three a round, with 0 in
    // the third count where no one sits out.
    EXPECT_EQ(test::drawRowCounts(bdd(), concours), (test::DrawRowCounts{39, 9, 0, 13, common::tiragetermine}));
    EXPECT_EQ(w.Text1.Text(), QStringLiteral("Tirage Terminé"));
    EXPECT_TRUE(QFile::exists(doublonsPath()));
    // Team 1 keeps its game; team 2 moves on to the next game each round.
    auto games = bdd().OpenSnapshot(Sql("select tour, equipe_1, equipe_2 from scores where concours=")
                                    << concours << " order by tour, equipe_1");
    QStringList pairs;
    for (; !games.EOF(); games.MoveNext())
        pairs << QStringLiteral("%1:%2-%3")
                     .arg(games["tour"].toInt())
                     .arg(games["equipe_1"].toInt())
                     .arg(games["equipe_2"].toInt());
    // Over the three rounds, each of teams 1 to 3 meets 4, 5 and 6 once.
    EXPECT_EQ(pairs, QStringList({"1:1-4", "1:2-5", "1:3-6", "2:1-6", "2:2-4", "2:3-5", "3:1-5", "3:2-6", "3:3-4"}));
    auto team = bdd().OpenSnapshot(Sql("select count(*) as n from Evolution where equipe=1 and concours=") << concours);
    EXPECT_EQ(team["n"].toInt(), 9) << "three players in each of three rounds";
}

TEST_F(TiragesTest, DrawsEveryRoundInOneClickWithoutTakingInput)
{
    const auto concours = tournament({}, 13);  // doublettes, 4 rounds, no extra round
    auto& w = shown(concours);
    QStringList statuses;
    std::vector<bool> busy;
    // Records each status text and whether the busy state was on when it changed.
    w.Text1.Change = [&] {
        statuses << w.Text1.Text();
        busy.push_back(isBusy());
    };

    click(w.Command1);

    EXPECT_EQ(test::drawRowCounts(bdd(), concours), (test::DrawRowCounts{48, 12, 4, 13, common::tiragetermine}));
    EXPECT_EQ(w.Text1.Text(), QStringLiteral("Tirage Terminé"));
    EXPECT_TRUE(w.Etiquettes.Visible());
    ASSERT_GE(statuses.size(), 4);
    // "Brassage des inscrits" comes first, then one "Patientez, tirage en cours" per round. Every
    // change but the last happens while busy.
    EXPECT_EQ(statuses.first(), QStringLiteral("Brassage des inscrits"));
    EXPECT_EQ(statuses.count(QStringLiteral("Patientez, tirage en cours")), 4);
    EXPECT_EQ(std::count(busy.begin(), busy.end(), true), statuses.size() - 1) << "only the last status is after";
    EXPECT_FALSE(isBusy());

    QFile doublons(doublonsPath());
    ASSERT_TRUE(doublons.open(QIODevice::ReadOnly));
    const QStringList expected = doublonsLines(bdd(), concours);
    EXPECT_FALSE(expected.isEmpty()) << "fixed teams play together every round";
    // The doublons file holds doublonsLines, each line ended by "\r\n".
    EXPECT_EQ(QString::fromUtf8(doublons.readAll()), expected.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n"));
}

// Thirteen doublette players over 4 rounds: 6, 5, 4 and 3 sat out; they play round 5 as teams
// 1 and 2 on pitch 1, and their byes are marked.
TEST_F(TiragesTest, TheExtraRoundGathersThePlayersWhoSatOut)
{
    test::TournamentSettings settings;
    settings.tourComplementaire = 1;
    const auto concours = tournament(settings, 13);
    auto& w = shown(concours);

    click(w.Command1);

    // The extra game in round 5 adds 4 rows to the usual 48 and a 13th game to the 12.
    EXPECT_EQ(test::drawRowCounts(bdd(), concours), (test::DrawRowCounts{52, 13, 4, 13, common::tiragetermine}));
    EXPECT_EQ(w.Text1.Text(), QStringLiteral("Tirage Terminé"));
    QStringList round5;
    // Rows are ordered by team, then by player descending, so the list reads players 6, 5, 4 and
    // 3.
    for (auto rs = bdd().OpenSnapshot(Sql("select equipe, joueur, terrain from Evolution where tour=5 and concours=")
                                      << concours << " order by equipe, joueur desc");
         !rs.EOF(); rs.MoveNext())
        round5 << QStringLiteral("%1:%2@%3")
                      .arg(rs["equipe"].toInt())
                      .arg(rs["joueur"].toInt())
                      .arg(rs["terrain"].toInt());
    EXPECT_EQ(round5, (QStringList{"1:6@1", "1:5@1", "2:4@1", "2:3@1"}));
    auto game = bdd().OpenSnapshot(Sql("select equipe_1, equipe_2 from scores where tour=5 and concours=") << concours);
    EXPECT_EQ(game["equipe_1"].toInt(), 1);
    EXPECT_EQ(game["equipe_2"].toInt(), 2);
    // The four players who sat out are marked aparié=1 in tabexempts.
    auto marked =
        bdd().OpenSnapshot(Sql("select count(*) as n from tabexempts where aparié=1 and concours=") << concours);
    EXPECT_EQ(marked["n"].toInt(), 4);

    // Unticked, no extra round.
    click(w.tourplus);
    ASSERT_EQ(w.tourcompl(), 0);
    // With tourplus unticked, the redraw asks first and then gives back 48 rows and 12 games.
    boxes.expectMsgBox(redrawQuestion(), vbYesNo + vbQuestion, QStringLiteral("Attention"), vbYes);
    click(w.Command1);
    EXPECT_EQ(test::drawRowCounts(bdd(), concours), (test::DrawRowCounts{48, 12, 4, 13, common::tiragetermine}));
}

TEST_F(TiragesTest, AsksBeforeReplacingAnEarlierDraw)
{
    const auto concours = tournament({}, 13);
    drawnBefore(concours, 2, 4);
    const QString before = test::drawDump(bdd(), concours);
    auto& w = shown(concours);

    // No leaves the earlier draw untouched and writes no doublons file.
    boxes.expectMsgBox(redrawQuestion(), vbYesNo + vbQuestion, QStringLiteral("Attention"), vbNo);
    click(w.Command1);
    EXPECT_EQ(test::drawDump(bdd(), concours), before);
    EXPECT_FALSE(QFile::exists(doublonsPath()));

    // Yes replaces the draw.
    boxes.expectMsgBox(redrawQuestion(), vbYesNo + vbQuestion, QStringLiteral("Attention"), vbYes);
    click(w.Command1);
    EXPECT_NE(test::drawDump(bdd(), concours), before);
    EXPECT_EQ(test::drawRowCounts(bdd(), concours), (test::DrawRowCounts{48, 12, 4, 13, common::tiragetermine}));
    // The count covers the whole scores table, so none of drawnBefore's 13-5 results survive.
    auto results = bdd().OpenSnapshot(Sql("select count(*) as n from scores where score_1 is not null"));
    EXPECT_EQ(results["n"].toInt(), 0);
}

// Each case sets the draw mode and extra round, the entries kept after the window loads, the byes
// choice used at the click, the expected refusal and the rounds.
struct RefusalCase {
    const char* what;
    std::int16_t tirage;
    std::int16_t tourComplementaire;
    int entriesLeft;  // entries still registered at the click
    std::int16_t gererompus;
    QString (*message)();
    std::int16_t nbparties = 4;
};

QString noGame() { return refusalMessage(DrawVerdict::refused(Refusal::NoGame)); }
QString leftoversWithoutPlace() { return refusalMessage(DrawVerdict::refused(Refusal::LeftoversWithoutPlace)); }

TEST_F(TiragesTest, ARefusalLeavesTheEarlierDrawAsItWas)
{
    const RefusalCase cases[] = {
        {"three entries left since the window was shown", common::tiragemelee, 0, 3, common::rompustours, noGame},
        // One game: only a single round gets past the draw window.
        {"seven doublettes in teams of varying size", common::tiragemelee, 0, 7, common::rompusequipes,
         leftoversWithoutPlace, 1},
    };
    for (const RefusalCase& c : cases) {
        SCOPED_TRACE(c.what);
        test::TournamentSettings settings;
        settings.tirage = c.tirage;
        settings.tourComplementaire = c.tourComplementaire;
        settings.nbparties = c.nbparties;
        const auto concours = tournament(settings, 13);
        drawnBefore(concours, 2, 4);
        bdd().Execute(Sql("update Concours set avancement=3 where concours=") << concours);
        // rompustours holds while the window loads, so it loads without a refusal. The case's own
        // choice takes effect only after it is shown.
        common::currentTournament().gererompus = common::rompustours;
        auto& w = shown(concours);
        // Entries above entriesLeft are deleted after the window loaded, so only the click sees
        // the smaller count.
        bdd().Execute(Sql("delete from Engages where numengag>") << c.entriesLeft << " and concours=" << concours);
        common::currentTournament().gererompus = c.gererompus;
        const QString before = test::drawDump(bdd(), concours);

        // The refusal is the only box: no redraw question comes before it.
        boxes.expectMsgBox(c.message(), vbOKOnly + vbExclamation, QStringLiteral("Attention"));
        click(w.Command1);

        EXPECT_EQ(test::drawDump(bdd(), concours), before);
        EXPECT_FALSE(QFile::exists(doublonsPath()));
        forms().Unload(QStringLiteral("Tirages"));
    }
}

// Ten super-mêlée doublettes (two left over each round): their byes need more pointers, or
// more shooters, than the tournament has. The boxes have no icon and no title of their own.
TEST_F(TiragesTest, SuperMeleeByesThatCannotWorkOutAreRefusedBeforeTheQuestion)
{
    const struct {
        int shooters;
        std::int16_t nbparties;
        Refusal refusal;
    } cases[] = {
        {2, 5, Refusal::TooManyPointersOut},
        {7, 3, Refusal::TooManyShootersOut},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shooters);
        test::TournamentSettings settings;
        settings.tirage = common::tiragesuper;
        settings.nbparties = c.nbparties;
        const auto concours = test::addTournament(bdd(), settings);
        std::vector<test::EntrySpec> entries(10);
        // The first c.shooters entries are shooters.
        for (int i = 0; i < c.shooters; ++i)
            entries[static_cast<std::size_t>(i)].tireur = true;
        test::addEntries(bdd(), concours, entries);
        drawnBefore(concours, 2, c.nbparties);
        const QString before = test::drawDump(bdd(), concours);
        // Ten players leave two over, so the byes question comes as the window loads, and Cancel
        // dismisses it.
        boxes.expectMsgBox(byesQuestion(), vbYesNoCancel + vbQuestion, QStringLiteral("Attention"), vbCancel);
        auto& w = shown(concours);

        // The refusal box has only OK, no icon and the program title, and the earlier draw stays
        // unchanged.
        boxes.expectMsgBox(refusalMessage(DrawVerdict::refused(c.refusal)), vbOKOnly, programTitle());
        click(w.Command1);

        EXPECT_EQ(test::drawDump(bdd(), concours), before);
        forms().Unload(QStringLiteral("Tirages"));
    }
}

TEST_F(TiragesTest, EntriesRegisteredSinceTheWindowWasShownAreDrawnToo)
{
    const auto concours = tournament({}, 12);
    auto& w = shown(concours);
    // Entry 13 is added after the window loaded.
    test::addEntries(bdd(), concours, 1, 13);

    click(w.Command1);

    // The click reads the entries afresh, draws all 13 players and updates the window's counts and
    // caption.
    EXPECT_EQ(test::drawRowCounts(bdd(), concours), (test::DrawRowCounts{48, 12, 4, 13, common::tiragetermine}));
    EXPECT_EQ(w.sizes().nbj, 13);
    EXPECT_EQ(w.engagement.Caption(), QStringLiteral("13 inscrits, 0 désigné"));
}

TEST_F(TiragesTest, AFailureWhileWritingLeavesTheTournamentAsItWas)
{
    test::TournamentSettings settings;
    settings.nbterrains = 2;
    const auto concours = tournament(settings, 13);
    drawnBefore(concours, 2, 4);
    const QString before = test::drawDump(bdd(), concours);
    // The temp trigger aborts any insert into scores for round 3, so the rewrite fails after
    // rounds 1 and 2 went in.
    bdd().Execute(Sql("create temp trigger fail_round_3 before insert on scores when new.tour = 3 "
                      "begin select raise(abort, 'disque plein'); end"));
    auto& w = shown(concours);

    boxes.expectMsgBox(redrawQuestion(), vbYesNo + vbQuestion, QStringLiteral("Attention"), vbYes);
    boxes.expectMsgBox(QStringLiteral("Erreur de la base de données :\r\ndisque plein"), vbOKOnly + vbCritical,
                       QStringLiteral("Erreur"));
    click(w.Command1);

    // The dump equals the earlier one, so the rounds already replaced are back as well.
    EXPECT_EQ(test::drawDump(bdd(), concours), before);
    EXPECT_EQ(w.Text1.Text(), QStringLiteral("Tirage abandonné"));
    EXPECT_FALSE(isBusy());
    EXPECT_FALSE(QFile::exists(doublonsPath()));
}

TEST_F(TiragesTest, ADoublonsFileThatCannotBeWrittenLeavesTheDrawCompleteAndSaysWhy)
{
    const auto concours = tournament({}, 13);
    // A folder at doublons.csv's path keeps the file from being written.
    ASSERT_TRUE(QDir().mkpath(doublonsPath() + QStringLiteral("/inside")));  // a folder holds its name
    auto& w = shown(concours);

    boxes.expectMsgBox(QStringLiteral("Le tirage est terminé, mais le fichier doublons.csv n'a pas été écrit :\r\n"
                                      "À la place du fichier %1 se trouve un dossier.\r\nDéplacez ce dossier, puis "
                                      "recommencez.")
                           .arg(doublonsPath()),
                       vbOKOnly + vbExclamation, QStringLiteral("Attention"));
    click(w.Command1);

    // The draw still ends as tiragetermine. Only the message tells that the doublons file is
    // missing.
    EXPECT_EQ(test::drawRowCounts(bdd(), concours).avancement, common::tiragetermine);
    EXPECT_EQ(w.Text1.Text(), QStringLiteral("Tirage Terminé"));
    // No hidden ".*.part" file is left in the folder.
    EXPECT_EQ(QDir(folder.path()).entryList({QStringLiteral(".*.part")}, QDir::Files | QDir::Hidden), QStringList());
}

TEST_F(TiragesTest, LabelsButtonAsksTheRangeThenPrints)
{
    test::TournamentSettings settings;
    settings.avancement = common::tiragetermine;
    const auto concours = tournament(settings, 12);
    auto& w = shown(concours);
    ASSERT_TRUE(w.Etiquettes.Visible());
    const QString prompt = QStringLiteral("Definissez les bornes \r\ndébut-fin pour imprimer les étiquettes");

    // An empty answer sets the printing status but prints nothing.
    boxes.expectInputBox(prompt, QStringLiteral("Etiquettes"), QString());
    click(w.Etiquettes);
    EXPECT_EQ(w.Text1.Text(), QStringLiteral("Impression 7x2 étiquettes (104x41) en cours"));
    EXPECT_EQ(printouts.count(), 0);

    // "3-7" prints once and ends the printout.
    boxes.expectInputBox(prompt, QStringLiteral("Etiquettes"), QStringLiteral("3-7"));
    click(w.Etiquettes);
    EXPECT_EQ(w.Text1.Text(), QStringLiteral("Impression des étiquettes (104x41) Terminée"));
    ASSERT_EQ(printouts.count(), 1);
    EXPECT_TRUE(printouts.last().ended);
    // The last box offered "1-12" as its default, with 12 entries registered.
    EXPECT_EQ(boxes.shown().back().defaultText, QStringLiteral("1-12"));
}

TEST_F(TiragesTest, TableButtonShowsTheTableAndClosesTheDrawWindow)
{
    auto& w = shown(tournament({}, 13));
    // The table button opens TabParties, and collect() then finds the draw window unloaded.
    click(w.hit);
    forms().collect();
    EXPECT_TRUE(forms().isShown(QStringLiteral("TabParties")));
    EXPECT_FALSE(forms().isLoaded(QStringLiteral("Tirages")));
}

}  // namespace
}  // namespace qv::draws
