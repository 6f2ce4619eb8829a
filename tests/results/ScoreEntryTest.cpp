// A key in a score box under the two results rules, as a table: the boxes as they stand and
// the key in, the boxes, the focus and the scores to store out.

#include "results/ScoreEntry.h"

#include <gtest/gtest.h>

namespace qv::results {
namespace {

using common::ResultWindow;
using Scores = ScoreOutcome::Scores;

// The two rules under test: treize for games won at 13 points, vespor for games scored by points.
constexpr auto treize = ResultWindow::EResultats_treize;
constexpr auto vespor = ResultWindow::EResultats_vespor;
// Key code of Enter, the carriage return; digit5 stands for any other key typed.
constexpr int enter = 13;
constexpr int digit5 = '5';

// First team 3 against second team 1, so every case below has a game and only the scores vary.
GameBoxes game(const char* score1, const char* score2)
{
    return {QStringLiteral("3"), QStringLiteral("1"), QString::fromUtf8(score1), QString::fromUtf8(score2)};
}

struct KeyCase {
    const char* what;
    ResultWindow rule;
    ScoreBox box;
    int key;
    GameBoxes before;
    GameBoxes after;
    ScoreFocus focus;
    std::optional<Scores> store;
    // True when the box's text is selected as the key arrives, as after a refused score or a word
    // shown.
    bool ownSelection = false;
};

TEST(ScoreEntryTest, EachRuleTurnsTheTypedScoresIntoAResultOrARefusal)
{
    const auto S1 = ScoreBox::Score1;
    const auto S2 = ScoreBox::Score2;
    // Unchanged leaves the keyboard where it is; a box named instead is where it is sent back
    // after a refusal, or, by points, the score still to type.
    const auto same = ScoreFocus::Unchanged;
    // Traced: at 13 points, 5 entered in Score1 fills Score2 with 13 and stores {5, 13}, while 14
    // entered in Score1 empties Score2, sends focus back to Score1 and stores nothing. By points,
    // 13 in Score1 with Score2 empty stores nothing and moves to Score2, and a bad text in either
    // box brings the keyboard to that box whichever box Enter was pressed in.
    const std::vector<KeyCase> cases = {
        // At 13 points: the loser's score, the winner gets 13.
        {"treize: 5 in Score1", treize, S1, enter, game("5", ""), game("5", "13"), same, Scores{5, 13}},
        {"treize: 5 in Score2", treize, S2, enter, game("", "5"), game("13", "5"), same, Scores{13, 5}},
        {"treize: a key empties the other box", treize, S1, digit5, game("", "8"), game("", ""), same, {}},
        {"treize: 13 in Score1 is refused", treize, S1, enter, game("13", ""), game("13", ""), ScoreFocus::Score1, {}},
        {"treize: 14 in Score1 is refused", treize, S1, enter, game("14", "9"), game("14", ""), ScoreFocus::Score1, {}},
        {"treize: 13 in Score2 is refused", treize, S2, enter, game("", "13"), game("", "13"), ScoreFocus::Score2, {}},
        {"treize: 14 in Score2 is refused", treize, S2, enter, game("9", "14"), game("", "14"), ScoreFocus::Score2, {}},
        {"treize: empty own box", treize, S1, enter, game("", ""), game("", "13"), ScoreFocus::Score1, {}},
        {"treize: a word in any case", treize, S2, enter, game("", "fORfait"), game("13", "-1"), same, Scores{13, -1}},
        {"treize: a word selected, Enter", treize, S1, enter, game("Forfait", ""), game("-1", "13"), same,
         Scores{-1, 13}, true},
        {"treize: a key after the whole word", treize, S2, digit5, game("", "forfait"), game("", "-1"), same, {}},
        {"treize: a key typed over the word", treize, S1, digit5, game("Forfait", "13"), game("Forfait", ""), same,
         {}, true},
        {"treize: a code typed", treize, S1, enter, game("-3", ""), game("-3", "13"), same, Scores{-3, 13}},
        {"treize: blanks around", treize, S1, enter, game(" 7 ", ""), game(" 7 ", "13"), same, Scores{7, 13}},
        // A refused score keeps the game and the keyboard in its box.
        {"treize: a negative score", treize, S1, enter, game("-18", ""), game("-18", "13"), ScoreFocus::Score1, {}},
        {"treize: a fraction", treize, S2, enter, game("", "5.5"), game("13", "5.5"), ScoreFocus::Score2, {}},
        {"treize: beyond 16 bits", treize, S1, enter, game("-40000", ""), game("-40000", "13"), ScoreFocus::Score1, {}},
        {"treize: a letter after", treize, S1, enter, game("5x", ""), game("5x", "13"), ScoreFocus::Score1, {}},
        // By points: both scores, the box of Enter at most 13.
        {"vespor: 13 with Score2 empty", vespor, S1, enter, game("13", ""), game("13", ""), ScoreFocus::Score2, {}},
        {"vespor: 13 and 8", vespor, S2, enter, game("13", "8"), game("13", "8"), same, Scores{13, 8}},
        {"vespor: 14 is refused", vespor, S1, enter, game("14", "8"), game("14", "8"), ScoreFocus::Score1, {}},
        {"vespor: 14 in Score2 is refused", vespor, S2, enter, game("8", "14"), game("8", "14"), ScoreFocus::Score2, {}},
        {"vespor: equal scores", vespor, S1, enter, game("7", "7"), game("7", "7"), same, Scores{7, 7}},
        {"vespor: the other box unbounded", vespor, S1, enter, game("5", "20"), game("5", "20"), same, Scores{5, 20}},
        {"vespor: a nought typed 0", vespor, S1, enter, game("13", "0"), game("13", "0"), same, Scores{13, 0}},
        {"vespor: two noughts", vespor, S1, enter, game("13", "00"), game("13", "00"), ScoreFocus::Score2, {}},
        {"vespor: 5x in Score1", vespor, S1, enter, game("5x", "8"), game("5x", "8"), ScoreFocus::Score1, {}},
        {"vespor: 5x in Score1, Enter in Score2", vespor, S2, enter, game("5x", "8"), game("5x", "8"),
         ScoreFocus::Score1, {}},
        {"vespor: other box not a number", vespor, S1, enter, game("5", "8x"), game("5", "8x"), ScoreFocus::Score2, {}},
        {"vespor: other box beyond 16 bits", vespor, S1, enter, game("5", "99999"), game("5", "99999"),
         ScoreFocus::Score2, {}},
        {"vespor: other box negative", vespor, S1, enter, game("5", "-7"), game("5", "-7"), ScoreFocus::Score2, {}},
        {"vespor: words on both sides", vespor, S1, enter, game("absent", "Abandon"), game("-2", "-3"), same,
         Scores{-2, -3}},
        {"vespor: a key changes nothing else", vespor, S1, digit5, game("1", "8"), game("1", "8"), same, {}},
        {"vespor: a key typed over the word", vespor, S1, digit5, game("Absent", "Abandon"), game("Absent", "-3"),
         same, {}, true},
    };
    // The order gives the codes: the first word stores -1, the second -2 and the third -3, in any
    // letter case, so Forfait is -1 and Abandon is -3.
    const SpecialWords words{QStringLiteral("Forfait"), QStringLiteral("Absent"), QStringLiteral("Abandon")};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The outcome's boxes are the four texts after the key; store is set only for a result to
        // write.
        const ScoreOutcome outcome = scoreKey({c.rule, c.box, c.key, c.ownSelection, c.before, words});
        EXPECT_EQ(outcome.boxes, c.after);
        EXPECT_EQ(outcome.focus, c.focus);
        EXPECT_EQ(outcome.store, c.store);
        // Every case has both teams, so none asks for a game.
        EXPECT_FALSE(outcome.noGameMessage);
    }
}

// Both rules ask for a game in the same way when a team needed by the box is absent.
TEST(ScoreEntryTest, WithoutAGameEveryKeyIsRefusedWithAMessage)
{
    const SpecialWords words{QStringLiteral("Forfait"), QStringLiteral("Absent"), QStringLiteral("Abandon")};
    for (const auto rule : {treize, vespor}) {
        // With the second team missing, a key in Score2 asks for a game and empties only Score2,
        // keeping Score1's 4.
        GameBoxes noSecondTeam{QStringLiteral("3"), QString(), QStringLiteral("4"), QStringLiteral("9")};
        const ScoreOutcome inScore2 = scoreKey({rule, ScoreBox::Score2, digit5, false, noSecondTeam, words});
        EXPECT_TRUE(inScore2.noGameMessage);
        EXPECT_EQ(inScore2.boxes.score2, QString());
        EXPECT_EQ(inScore2.boxes.score1, QStringLiteral("4"));
        EXPECT_FALSE(inScore2.store);

        // Score1 needs only the first team.
        EXPECT_FALSE(scoreKey({rule, ScoreBox::Score1, digit5, false, noSecondTeam, words}).noGameMessage);

        // With no first team even Score1 asks for a game, and Enter stores nothing.
        GameBoxes noFirstTeam{QString(), QString(), QStringLiteral("4"), QString()};
        const ScoreOutcome inScore1 = scoreKey({rule, ScoreBox::Score1, enter, false, noFirstTeam, words});
        EXPECT_TRUE(inScore1.noGameMessage);
        EXPECT_EQ(inScore1.boxes.score1, QString());
        EXPECT_FALSE(inScore1.store);
    }
}

// Shift+Tab begins with Shift alone: no message, no box emptied.
TEST(ScoreEntryTest, AModifierKeyPressedAloneIsNoKeyTyped)
{
    const SpecialWords words{QStringLiteral("Forfait"), QStringLiteral("Absent"), QStringLiteral("Abandon")};
    // All four boxes are empty, so there is no game, yet a modifier key raises no message.
    const GameBoxes noGame{};
    for (const auto rule : {treize, vespor}) {
        for (const int modifier : {16, 17, 18}) {  // Shift, Ctrl, Alt
            SCOPED_TRACE(modifier);
            for (const auto box : {ScoreBox::Score1, ScoreBox::Score2}) {
                const ScoreOutcome empty = scoreKey({rule, box, modifier, false, noGame, words});
                EXPECT_FALSE(empty.noGameMessage);
                EXPECT_EQ(empty.boxes, noGame);
                // With a game shown and its text selected, a modifier changes no box, keeps the
                // focus and stores nothing.
                const ScoreOutcome shown = scoreKey({rule, box, modifier, true, game("5", "13"), words});
                EXPECT_EQ(shown.boxes, game("5", "13"));
                EXPECT_EQ(shown.focus, ScoreFocus::Unchanged);
                EXPECT_FALSE(shown.store);
            }
        }
    }
}

TEST(ScoreEntryTest, AWordMissingFromTheLanguageNeverMatchesAnEmptyBox)
{
    // An empty and a blank word stand for words the language lacks; only Abandon is usable.
    const SpecialWords missing{QString(), QStringLiteral("  "), QStringLiteral("Abandon")};
    const ScoreOutcome outcome = scoreKey({vespor, ScoreBox::Score1, enter, false, game("", "8"), missing});
    EXPECT_EQ(outcome.boxes.score1, QString());
    EXPECT_EQ(outcome.focus, ScoreFocus::Score1);  // refused as empty, not read as a word
    EXPECT_FALSE(outcome.store);
}

}  // namespace
}  // namespace qv::results
