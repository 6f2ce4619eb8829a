#pragma once
// The boxes of the action bench. An action that asks something is given its answers for the
// time it is timed; any other box means that an action went wrong: the bench says which and
// stops.

#include "platform/ui/Dialogs.h"

#include <QString>
#include <vector>

namespace qv::bench {

class BenchBoxes final : public ui::Dialogs {
public:
    // A box whose text starts with `text`: a message box answers `button`, an input box
    // `input` (its proposed text when `input` is null).
    struct Answer {
        QString text;
        int button = ui::vbOK;
        QString input;
    };

    // The answers hold while the scope lives.
    class Answering {
    public:
        Answering(BenchBoxes& boxes, std::vector<Answer> answers);
        ~Answering();
        Answering(const Answering&) = delete;
        Answering& operator=(const Answering&) = delete;

    private:
        BenchBoxes& boxes_;
        std::vector<Answer> before_;
    };

    int msgBox(const QString& prompt, int style, const QString& title) override;
    QString inputBox(const QString& prompt, const QString& title, const QString& defaultText) override;

private:
    const Answer* answerTo(const QString& prompt) const;
    [[noreturn]] static void stop(const QString& title, const QString& prompt);

    std::vector<Answer> answers_;
};

}  // namespace qv::bench
