// The result window's ranking button: shown once a drawn tournament is open, and each click
// counts the results anew.

#include "ResultWindowTest.h"

#include "common/TournamentContext.h"
#include "common/helpers/ZeroPadding.h"
#include "draws/Tirages.h"
#include "platform/ui/Forms.h"
#include "results/Palmares.h"
#include "tournaments/Ejoueurs.h"

#include <functional>

namespace qv::results {
namespace {

using db::Sql;
using ui::testing::click;
using ui::testing::focus;
using ui::testing::key;

class RankingButtonTest : public ResultWindowTest {
protected:
    // Tournament A (eight entries over three rounds) open in the result window, its ranking
    // shown; then tournament B, drawn, of two games recorded in one round.
    ResultWindow& rankingOfAShownThenB()
    {
        a = threeRounds();
        b = drawnTournament();
        team(1, 1, {1, 2}), team(1, 3, {3, 4}), team(1, 5, {5, 6}), team(1, 7, {7, 8});
        game(1, 1, 3, 13, 2), game(1, 5, 7, 13, 4);
        common::currentTournament().numconcours = a;
        auto& w = opened();
        click(w.valtir);
        ranking = ui::forms().find<Palmares>();
        if (!ranking || ranking->tournament() != a)
            throw std::runtime_error("no ranking of tournament A");
        return w;
    }

    static void choose(ui::ComboBox& box, std::int32_t concours)
    {
        focus(box);
        box.Text(common::cadrezero(concours, 6));
        key(box, Qt::Key_Return);
    }

    std::int32_t a = 0, b = 0;
    Palmares* ranking = nullptr;
};

// The games counted over all entries (column 2 under the games rule).
int gamesCounted(const Palmares& palmares)
{
    int games = 0;
    for (int row = 1; row < palmares.Résultats.Rows(); ++row)
        games += palmares.Résultats.TextMatrix(row, 2).toInt();
    return games;
}

TEST_F(RankingButtonTest, OpensTheRankingOfTheResultsAsTheyStandAtEachClick)
{
    threeRounds();
    auto& w = opened();
    ASSERT_TRUE(w.valtir.Visible());

    click(w.valtir);
    auto* palmares = ui::forms().find<Palmares>();
    ASSERT_NE(palmares, nullptr);
    EXPECT_TRUE(palmares->Visible());
    EXPECT_EQ(palmares->Résultats.Rows(), 1 + 8);
    EXPECT_EQ(gamesCounted(*palmares), 12);  // round 1, and round 2 but its bye

    // The bye and round 3 recorded since: the next click counts them.
    bdd().Execute(Sql("update scores set score_1=13, score_2=0 where score_1 is null and equipe_2 > 0 and concours=")
                  << concours_);
    bdd().Execute(Sql("update scores set score_1=13 where score_1 is null and concours=") << concours_);
    click(w.valtir);
    palmares = ui::forms().find<Palmares>();
    ASSERT_NE(palmares, nullptr);
    EXPECT_EQ(gamesCounted(*palmares), 12 + 2 + 8);  // the bye's team of two, round 3's two games
}

TEST_F(RankingButtonTest, TheRankingClosesWhenAnotherTournamentIsChosenInAnyWindow)
{
    struct Way {
        const char* window;
        std::function<void(ResultWindow&)> choose;
    };
    const std::vector<Way> ways = {
        {"the result window", [this](ResultWindow& w) { choose(w.listconcours, b); }},
        {"the draw window",
         [this](ResultWindow&) {
             ui::forms().Show(QStringLiteral("Tirages"));
             choose(ui::forms().get<draws::Tirages>().listconcours, b);
         }},
        {"the entry window",
         [this](ResultWindow&) {
             ui::forms().Show(QStringLiteral("Ejoueurs"));
             choose(ui::forms().get<tournaments::Ejoueurs>().référence, b);
         }},
    };
    for (const Way& way : ways) {
        SCOPED_TRACE(way.window);
        auto& w = rankingOfAShownThenB();
        way.choose(w);
        settle();
        EXPECT_EQ(common::currentTournament().numconcours, b);
        EXPECT_EQ(ui::forms().find<Palmares>(), nullptr);
        ui::forms().reset();
    }
}

TEST_F(RankingButtonTest, TheSameTournamentLoadedAgainKeepsTheRankingOpen)
{
    auto& w = rankingOfAShownThenB();
    choose(w.listconcours, a);
    settle();
    EXPECT_EQ(ui::forms().find<Palmares>(), ranking);
}

TEST_F(RankingButtonTest, ARankingLeftBehindByAnotherTournamentNeitherPrintsNorCompletes)
{
    // The context can name another tournament without loading it (the ranking's tournament
    // deleted, say): the ranking closes at its first use instead of acting.
    rankingOfAShownThenB();
    common::currentTournament().numconcours = 0;
    click(ranking->imprimer);
    settle();
    EXPECT_EQ(printouts.count(), 0);
    EXPECT_EQ(ui::forms().find<Palmares>(), nullptr);

    ui::forms().reset();
    rankingOfAShownThenB();
    common::currentTournament().numconcours = b;
    click(ranking->Command1);  // no box is expected: a box would fail the test
    settle();
    EXPECT_EQ(ui::forms().find<Palmares>(), nullptr);
}

}  // namespace
}  // namespace qv::results
