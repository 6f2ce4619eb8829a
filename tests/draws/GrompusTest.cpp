// The byes-choice window on a real database copy: its load keeps the current choice, and its
// two boxes always leave one ticked, with `gererompus` following "joueurs par équipe".

#include "draws/Grompus.h"
#include "DrawWindowTest.h"
#include "draws/Tirages.h"
#include "platform/ui/Forms.h"

namespace qv::draws {
namespace {

using ui::forms;
using ui::testing::click;

class GrompusTest : public DrawWindowTest {};

TEST_F(GrompusTest, LoadingTicksTheBoxOfTheCurrentChoiceAndKeepsIt)
{
    for (const std::int16_t gererompus : {common::rompustours, common::rompusequipes}) {
        SCOPED_TRACE(gererompus);
        common::currentTournament().gererompus = gererompus;
        auto& w = forms().get<Grompus>();
        EXPECT_EQ(w.Check1.Value(), gererompus == common::rompusequipes ? 1 : 0);
        EXPECT_EQ(w.Check2.Value(), gererompus == common::rompustours ? 1 : 0);
        EXPECT_EQ(common::currentTournament().gererompus, gererompus);
        EXPECT_EQ(w.Check2.Caption(), QStringLiteral("tours"));
        EXPECT_EQ(w.Check1.Caption(), QStringLiteral("joueurs par équipe"));
        forms().Unload(QStringLiteral("Grompus"));
        forms().collect();
    }
}

TEST_F(GrompusTest, EitherBoxTicksTheOtherOffAndEmptiesTheDrawStatusLine)
{
    const auto concours = test::addTournament(bdd(), {});
    test::addEntries(bdd(), concours, 12);  // nobody left over: the draw window offers nothing
    common::currentTournament().numconcours = concours;
    auto& tirages = forms().get<Tirages>();
    tirages.Show();
    auto& w = forms().get<Grompus>();
    w.Show();

    const struct {
        const char* what;
        bool first;  // a click on "joueurs par équipe", else on "tours"
        int check1;
    } clicks[] = {
        {"joueurs par équipe", true, 1},
        {"joueurs par équipe again: unticked, so tours", true, 0},
        {"tours, ticked: unticked, so joueurs par équipe", false, 1},
        {"tours", false, 0},
    };
    for (const auto& c : clicks) {
        SCOPED_TRACE(c.what);
        tirages.Text1.Text(QStringLiteral("Tirage terminé"));
        click(c.first ? static_cast<ui::Control&>(w.Check1) : w.Check2);
        EXPECT_EQ(w.Check1.Value(), c.check1);
        EXPECT_EQ(w.Check2.Value(), 1 - c.check1);
        EXPECT_EQ(common::currentTournament().gererompus, c.check1 == 1 ? common::rompusequipes : common::rompustours);
        EXPECT_EQ(tirages.Text1.Text(), QString());
    }
}

}  // namespace
}  // namespace qv::draws
