#include "ScoreEntry.h"

#include "common/Messages.h"
#include "platform/ui/Constants.h"
#include "platform/vb/Numbers.h"

#include <QRegularExpression>
#include <limits>

namespace qv::results {

namespace {

using common::ResultWindow;

constexpr int enterKey = ui::vbKeyReturn;
constexpr std::int16_t winningScore = 13;

// Shift, Ctrl or Alt pressed alone (Shift+Tab begins with Shift) types nothing.
bool modifierAlone(int keyCode)
{
    return keyCode == ui::vbKeyShift || keyCode == ui::vbKeyControl || keyCode == ui::vbKeyMenu;
}

// The whole text, blanks around it allowed, as a whole number; a score is never a fraction.
std::optional<int> wholeText(const QString& text)
{
    static const QRegularExpression integer(QStringLiteral("^\\s*[+-]?\\d{1,6}\\s*$"));
    if (!integer.match(text).hasMatch())
        return std::nullopt;
    return static_cast<int>(vb::Val(text));
}

bool specialCode(int value) { return value >= -3 && value <= -1; }

// A score the box may store: a special code, or points from 0 up to the box's bound.
std::optional<std::int16_t> validScore(const QString& text, int highest)
{
    const auto value = wholeText(text);
    if (!value || !(specialCode(*value) || (*value >= 0 && *value <= highest)))
        return std::nullopt;
    return static_cast<std::int16_t>(*value);
}

QString specialCodeOf(const QString& text, const SpecialWords& words)
{
    const QString typed = text.trimmed();
    int code = -1;
    for (const QString& word : {words.forfait, words.absent, words.abandon}) {
        // A word missing from the language never matches, not even an empty box.
        if (!word.trimmed().isEmpty() && typed.compare(word.trimmed(), Qt::CaseInsensitive) == 0)
            return QString::number(code);
        --code;
    }
    return text;
}

struct Sides {
    QString* own;
    QString* other;
    ScoreFocus ownFocus, otherFocus;
};

Sides sidesOf(ScoreBox box, GameBoxes& boxes)
{
    if (box == ScoreBox::Score1)
        return {&boxes.score1, &boxes.score2, ScoreFocus::Score1, ScoreFocus::Score2};
    return {&boxes.score2, &boxes.score1, ScoreFocus::Score2, ScoreFocus::Score1};
}

void enterAtThirteen(const ScoreKey& key, ScoreOutcome& outcome)
{
    Sides sides = sidesOf(key.box, outcome.boxes);
    // The loser's box never holds 13 or more, in either box: the keyboard stays on the refused
    // score, so that the score typed next replaces it rather than becoming the other team's.
    if (vb::Val(*sides.own) >= winningScore) {
        outcome.focus = sides.ownFocus;
        return;
    }
    *sides.other = QString::number(winningScore);
    const auto own = validScore(*sides.own, winningScore - 1);
    if (!own) {
        outcome.focus = sides.ownFocus;
        return;
    }
    outcome.store = key.box == ScoreBox::Score1 ? ScoreOutcome::Scores{*own, winningScore}
                                                : ScoreOutcome::Scores{winningScore, *own};
}

void enterByPoints(const ScoreKey& key, ScoreOutcome& outcome)
{
    Sides sides = sidesOf(key.box, outcome.boxes);
    if (vb::Val(*sides.own) > winningScore) {
        outcome.focus = sides.ownFocus;
        return;
    }
    // The other score must be typed; a score of nought is typed "0".
    if (vb::Val(*sides.other) == 0 && *sides.other != QStringLiteral("0")) {
        outcome.focus = sides.otherFocus;
        return;
    }
    constexpr int highestOther = std::numeric_limits<std::int16_t>::max();
    const auto bound = [&](ScoreBox box) { return box == key.box ? int(winningScore) : highestOther; };
    const auto score1 = validScore(outcome.boxes.score1, bound(ScoreBox::Score1));
    const auto score2 = validScore(outcome.boxes.score2, bound(ScoreBox::Score2));
    if (!score1 || !score2) {
        outcome.focus = score2 ? ScoreFocus::Score1 : ScoreFocus::Score2;
        return;
    }
    outcome.store = ScoreOutcome::Scores{*score1, *score2};
}

}  // namespace

ScoreOutcome scoreKey(const ScoreKey& key)
{
    ScoreOutcome outcome;
    outcome.boxes = key.boxes;
    if (modifierAlone(key.keyCode))
        return outcome;
    const bool gameShown =
        !key.boxes.equipe1.isEmpty() && (key.box == ScoreBox::Score1 || !key.boxes.equipe2.isEmpty());
    if (!gameShown) {
        outcome.noGameMessage = true;
        sidesOf(key.box, outcome.boxes).own->clear();
        return outcome;
    }
    Sides sides = sidesOf(key.box, outcome.boxes);
    // A word the key is typed over goes whole, as any selected text; only Enter reads it.
    if (key.keyCode == enterKey || !key.ownSelection)
        *sides.own = specialCodeOf(*sides.own, key.words);
    *sides.other = specialCodeOf(*sides.other, key.words);
    if (key.rule == ResultWindow::EResultats_treize)
        sides.other->clear();
    if (key.keyCode != enterKey)
        return outcome;
    if (key.rule == ResultWindow::EResultats_treize)
        enterAtThirteen(key, outcome);
    else
        enterByPoints(key, outcome);
    return outcome;
}

SpecialWords specialWords() { return {common::mes(43), common::mes(44), common::mes(45)}; }

}  // namespace qv::results
