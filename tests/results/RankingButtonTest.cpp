// The result window's ranking button: shown once a drawn tournament is open, and each click
// counts the results anew.

#include "ResultWindowTest.h"

#include "platform/ui/Forms.h"
#include "results/Palmares.h"

namespace qv::results {
namespace {

using db::Sql;
using ui::testing::click;

using RankingButtonTest = ResultWindowTest;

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

}  // namespace
}  // namespace qv::results
