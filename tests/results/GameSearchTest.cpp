// The game search of the result windows as a table: prefix, typed text and team size in,
// the four game boxes, the focus and the game shown out.

#include "ResultWindowTest.h"

#include "results/GameSearch.h"

namespace qv::results {
namespace {

using db::Sql;

// Two tournaments read by the cases: mixed, searched with two players a team, and formed, searched
// with one, whose entries' draw codes are set by hand below.
class GameSearchTest : public ResultWindowTest {
protected:
    void SetUp() override
    {
        ResultWindowTest::SetUp();
        // Another tournament first, whose draw names the same codes otherwise.
        const auto other = drawnTournament();
        team(3, 5, {5, 1}), game(3, 5, 7);
        (void)other;
        mixed = threeRounds();
        // Gives team 5's round-1 game the scores -2 and 13, which the special-result case expects
        // back in the score boxes.
        bdd().Execute(Sql("update scores set score_1=-2, score_2=13 where concours=? and tour=1 and equipe_1=5"),
                      {mixed});
        // Entry 9 came after the draw (code 0), and a stored draw's bye wrote a team 0 of code 0.
        test::addEntries(bdd(), mixed, 1, 9);
        team(2, 0, {0});

        formed = drawnTournament(test::formedTeams(QStringLiteral("1 - Doublette")), 5);
        // Entries 1 to 4 get codes 4 to 1 (5-numengag), so entry 1 plays as code 4 and entry 2 as
        // code 3; entry 5 gets code 0, which makes it an entry of after the draw.
        bdd().Execute(Sql("update Engages set codtirage=5-numengag where concours=? and numengag<5"), {formed});
        bdd().Execute(Sql("update Engages set codtirage=0 where concours=? and numengag=5"), {formed});
        team(1, 4, {4}), team(1, 3, {3}), team(1, 2, {2}), team(1, 1, {1});
        // With these games, typing entry 1 shows game {1, 4, 3} with entry 2 in the second box and
        // 13 to 7, and typing entry 4, code 1, shows game {1, 2, 1} with entry 3 first, as the
        // formed-teams cases expect.
        game(1, 4, 3, 13, 7), game(1, 2, 1);
    }

    // Tournament numbers handed to request.concours, set in SetUp.
    std::int32_t mixed = 0;
    std::int32_t formed = 0;
};

// One search: the tournament, the round and the prefix, the four boxes before it, and the boxes,
// focus, kept flag and shown game expected after it.
struct SearchCase {
    const char* what;
    bool formedTeams;
    std::int16_t tour;
    const char* prejoueur;
    GameBoxes before;  // Equipe1 as typed
    GameBoxes after;
    SearchFocus focus;
    bool gameKept;
    std::optional<ShownGame> game;
};

TEST_F(GameSearchTest, FindsTheGameOfATeamAnEntryOrAPlayer)
{
    // Builds the four boxes in the order of its parameters, leaving the last three empty unless
    // they are given.
    const auto boxes = [](const char* e1, const char* e2 = "", const char* s1 = "", const char* s2 = "") {
        return GameBoxes{QString::fromUtf8(e1), QString::fromUtf8(e2), QString::fromUtf8(s1), QString::fromUtf8(s2)};
    };
    const std::vector<SearchCase> cases = {
        {"team one", false, 1, "", boxes("1"), boxes("1", "3", "13", "5"), SearchFocus::Score1, false,
         ShownGame{1, 1, 3}},
        {"a team that plays second moves to the second box", false, 1, "", boxes("3"), boxes("1", "3", "13", "5"),
         SearchFocus::Score1, false, ShownGame{1, 1, 3}},
        {"the typed text stays as typed", false, 1, "", boxes("3 "), boxes("1", "3 ", "13", "5"), SearchFocus::Score1,
         false, ShownGame{1, 1, 3}},
        {"a special result shows as its code", false, 1, "", boxes("5"), boxes("5", "7", "-2", "13"),
         SearchFocus::Score1, false, ShownGame{1, 5, 7}},
        {"no game: the first box is emptied and keeps the keyboard, the others stay", false, 1, "", boxes("9", "4", "1", "2"),
         boxes("", "4", "1", "2"), SearchFocus::Equipe1, false, std::nullopt},
        {"nothing typed is team 0: the first bye", false, 2, "", boxes("", "", "4", "4"), boxes("6", "", "", ""),
         SearchFocus::Score1, false, ShownGame{2, 6, 0}},
        {"a bye's team by its own number", false, 2, "", boxes("6"), boxes("6", "0", "", ""), SearchFocus::Score1,
         false, ShownGame{2, 6, 0}},
        {"no bye in the round: team 0 finds nothing", false, 3, "", boxes(""), boxes(""), SearchFocus::Equipe1, false,
         std::nullopt},
        {"a player behind the prefix", false, 3, "J", boxes("J5", "", "9", "9"), boxes("2", "6", "", ""),
         SearchFocus::Equipe1, false, ShownGame{3, 2, 6}},
        {"the prefix respects case: team 0", false, 3, "J", boxes("j5"), boxes(""), SearchFocus::Equipe1, false,
         std::nullopt},
        {"the prefix alone changes nothing", false, 3, "J", boxes("J", "6"), boxes("J", "6"), SearchFocus::Equipe1,
         true, std::nullopt},
        {"a digit prefix: 12 is player 2", false, 1, "1", boxes("12"), boxes("1", "3", "13", "5"), SearchFocus::Equipe1,
         false, ShownGame{1, 1, 3}},
        {"a player who sits out changes nothing", false, 2, "J", boxes("J8", "4"), boxes("J8", "4"),
         SearchFocus::Equipe1, true, std::nullopt},
        {"an entry of after the draw is no player", false, 2, "J", boxes("J9"), boxes("J9"), SearchFocus::Equipe1, true,
         std::nullopt},
        {"a number beyond team numbers is refused", false, 1, "", boxes("99999", "3"), boxes("99999", "3"),
         SearchFocus::Equipe1, true, std::nullopt},
        {"a number with a fraction is refused", false, 1, "", boxes("1.5"), boxes("1.5"), SearchFocus::Equipe1, true,
         std::nullopt},
        {"formed teams: an entry, its opponent as an entry", true, 1, "", boxes("1"), boxes("1", "2", "13", "7"),
         SearchFocus::Score1, false, ShownGame{1, 4, 3}},
        {"formed teams: an entry that plays second", true, 1, "", boxes("4", "", "5", "5"), boxes("3", "4", "", ""),
         SearchFocus::Score1, false, ShownGame{1, 2, 1}},
        {"formed teams: an unknown entry empties both team boxes", true, 1, "", boxes("9", "2", "5", "6"),
         boxes("", "", "5", "6"), SearchFocus::Equipe1, false, std::nullopt},
        {"formed teams: nothing typed is entry 0", true, 1, "", boxes(""), boxes(""), SearchFocus::Equipe1, false,
         std::nullopt},
        {"formed teams: an entry of after the draw plays no game", true, 1, "", boxes("5", "2"), boxes("", "2"),
         SearchFocus::Equipe1, false, std::nullopt},
        {"formed teams: an entry that sits out the round", true, 2, "", boxes("1", "2"), boxes("", "2"),
         SearchFocus::Equipe1, false, std::nullopt},
    };
    for (const SearchCase& c : cases) {
        SCOPED_TRACE(c.what);
        SearchRequest request;
        request.concours = c.formedTeams ? formed : mixed;
        request.tour = c.tour;
        // The team size goes with the tournament: 1 for the formed entries, 2 for mixed.
        request.nbparequipe = c.formedTeams ? 1 : 2;
        request.prejoueur = QString::fromUtf8(c.prejoueur);
        request.boxes = c.before;
        const SearchResult found = findGame(bdd(), request);
        // All four outputs are checked in every case, including boxes left as typed when no game
        // is found.
        EXPECT_EQ(found.boxes, c.after);
        EXPECT_EQ(found.focus, c.focus);
        EXPECT_EQ(found.gameKept, c.gameKept);
        EXPECT_EQ(found.game, c.game);
    }
}

}  // namespace
}  // namespace qv::results
