/*
 * Answers the program's message and input boxes from the current list of answers, matched on how
 * the prompt starts. Answering swaps a list in for its lifetime and puts the earlier one back when
 * it ends, so nested scopes restore in reverse order.
 */
#include "BenchBoxes.h"

#include <cstdio>
#include <cstdlib>

namespace qv::bench {

BenchBoxes::Answering::Answering(BenchBoxes& boxes, std::vector<Answer> answers)
    : boxes_(boxes), before_(std::move(boxes.answers_))
{
    boxes_.answers_ = std::move(answers);
}

BenchBoxes::Answering::~Answering() { boxes_.answers_ = std::move(before_); }

// The first answer whose text begins the prompt wins, so a shorter text listed earlier shadows a
// longer one.
const BenchBoxes::Answer* BenchBoxes::answerTo(const QString& prompt) const
{
    for (const Answer& answer : answers_)
        if (prompt.startsWith(answer.text))
            return &answer;
    return nullptr;
}

int BenchBoxes::msgBox(const QString& prompt, int, const QString& title)
{
    if (const Answer* answer = answerTo(prompt))
        return answer->button;
    stop(title, prompt);
}

QString BenchBoxes::inputBox(const QString& prompt, const QString& title, const QString& defaultText)
{
    if (const Answer* answer = answerTo(prompt))
        return answer->input.isNull() ? defaultText : answer->input;
    stop(title, prompt);
}

void BenchBoxes::stop(const QString& title, const QString& prompt)
{
    std::fprintf(stderr, "actionbench: a box came up: %s: %s\n", qPrintable(title), qPrintable(prompt));
    std::exit(1);
}

}  // namespace qv::bench
