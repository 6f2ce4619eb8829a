// The team composition window: opened by a double-click on a team box of the result window,
// listing the team's members of the chosen round, closed when the user goes elsewhere.

#include "ResultWindowTest.h"

#include "common/Messages.h"
#include "common/SortOrder.h"
#include "platform/ui/Forms.h"
#include "results/listequipe.h"
#include "results/valresu.h"

namespace qv::results {
namespace {

using db::Sql;
using namespace ui;
using ui::testing::activate;
using ui::testing::dblClick;
using ui::testing::focus;

class ListequipeTest : public ResultWindowTest {
protected:
    listequipe* composition() const { return forms().find<listequipe>(); }

    static QStringList rows(const FlexGrid& grid)
    {
        QStringList found;
        for (int r = 1; r < grid.Rows(); ++r)
            found << grid.TextMatrix(r, 0) + u'|' + grid.TextMatrix(r, 1) + u'|' + grid.TextMatrix(r, 2);
        return found;
    }

    void setPlayer(int numengag, const char* nom, std::optional<QString> prenom, bool tireur)
    {
        bdd().Execute(Sql("update Joueurs set Nom=?, Prenom=? where codeJ=(select codjoueur from Engages"
                          " where concours=? and numengag=?)"),
                      {QString::fromUtf8(nom), prenom ? db::Value(*prenom) : db::Value(), concours_, numengag});
        bdd().Execute(Sql("update Engages set tireur=? where concours=? and numengag=?"),
                      {tireur ? 1 : 0, concours_, numengag});
    }

    ResultWindow& showTeam(const char* tour, const char* box)
    {
        auto& w = opened();
        focus(w.Tour);
        w.Tour.Text(QString::fromUtf8(tour));
        focus(w.Equipe1);
        w.Equipe1.Text(QString::fromUtf8(box));
        settle();
        dblClick(w.Equipe1);
        return w;
    }
};

TEST_F(ListequipeTest, ListsTheTeamsMembersOfTheChosenRoundInEntryOrder)
{
    // Another tournament with the same codes, an older one.
    drawnTournament({}, 8);
    team(2, 6, {1, 2});
    threeRounds();
    setPlayer(7, "Martin", QStringLiteral("Paul"), true);
    setPlayer(3, "Durand", std::nullopt, false);
    setPlayer(6, "6", QStringLiteral(""), true);  // registered without a name
    team(2, 6, {3});
    // An entry added after the draw keeps code 0.
    test::addEntries(bdd(), concours_, 1, 9);
    bdd().Execute(Sql("insert into Evolution (concours, tour, equipe, joueur) values (?, 2, 6, 0)"), {concours_});
    common::ordretri() = 2;

    auto& w = showTeam("2", "6");
    ASSERT_NE(composition(), nullptr);
    EXPECT_TRUE(composition()->Visible());
    EXPECT_EQ(composition()->Caption(), QStringLiteral("Composition de l'équipe N° 6"));
    EXPECT_EQ(rows(composition()->Les_équipes),
              (QStringList{"3|Durand |Pointeur", "6||Tireur", "7|Martin Paul|Tireur"}));
    EXPECT_EQ(composition()->Les_équipes.TextMatrix(0, 0), QStringLiteral("Engag.N°  "));
    EXPECT_EQ(composition()->Les_équipes.TextMatrix(0, 1).size(), 40);
    EXPECT_EQ(common::ordretri(), 1);
    // The grid stands whole inside the window.
    EXPECT_GE(composition()->ScaleWidth(), composition()->Les_équipes.Left() + composition()->Les_équipes.Width());

    // A double-click on the other box opens a fresh window for that team, of round 3 now.
    focus(w.Tour);
    w.Tour.Text(QStringLiteral("3"));
    focus(w.Equipe1);
    w.Equipe2.Text(QStringLiteral("6"));
    settle();  // the result window active again, as it is by the time the user double-clicks
    dblClick(w.Equipe2);
    settle();
    ASSERT_NE(composition(), nullptr);
    EXPECT_EQ(rows(composition()->Les_équipes), (QStringList{"6||Tireur", "7|Martin Paul|Tireur"}));

    // A team number that is no team of the round: the heading alone.
    w.Equipe1.Text(QStringLiteral("5"));
    dblClick(w.Equipe1);
    settle();
    ASSERT_NE(composition(), nullptr);
    EXPECT_EQ(composition()->Les_équipes.Rows(), 1);
}

TEST_F(ListequipeTest, ClosesWhenTheUserGoesToAnotherWindow)
{
    threeRounds();
    auto& w = showTeam("1", "1");
    ASSERT_NE(composition(), nullptr);
    activate(w);
    settle();
    EXPECT_EQ(composition(), nullptr);

    showTeam("1", "3");
    ASSERT_NE(composition(), nullptr);
    activate(forms().get<valresu>());
    settle();
    EXPECT_EQ(composition(), nullptr);
}

TEST_F(ListequipeTest, OpensOnlyForANumberedTeamOfDrawnPlayers)
{
    threeRounds();
    for (const char* box : {"", "0", "-3", "x5", "2.5", "40000"}) {
        showTeam("1", box);
        EXPECT_EQ(composition(), nullptr) << box;
    }
}

TEST_F(ListequipeTest, NeverOpensForFormedTeams)
{
    drawnTournament(test::formedTeams(), 4);
    team(1, 1, {1}), team(1, 2, {2});
    game(1, 1, 2);
    showTeam("1", "1");
    EXPECT_EQ(composition(), nullptr);
}

}  // namespace
}  // namespace qv::results
