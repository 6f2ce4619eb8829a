#pragma once
// The message and input boxes of a test: a queue of the boxes the test expects, each with
// its answer. A box that comes unexpected, or differs from the next expected one, fails the
// test (and gets the answer "No"/"Cancel"/"OK"/""); an expected box that never came fails it
// at verify() or at the end of the test.
//
//   boxes.expectMsgBox("Vous devez indiquer le nombre de parties", vbOKOnly + vbExclamation, "Erreur");
//   boxes.expectMsgBox(question, vbYesNo + vbQuestion, "Attention", vbNo);
//   boxes.expectMsgBox(mes(52), vbOKOnly, programTitle());      // a box with no title of its own
//   boxes.expectInputBox("Premier numéro", "Etiquettes", "5");  // "" answers Cancel

#include "platform/ui/Dialogs.h"

#include <QString>
#include <deque>
#include <vector>

namespace qv::ui::testing {

struct Box {
    bool input = false;   // an input box rather than a message box
    QString text;         // the message, or the input box's prompt
    int style = 0;        // buttons + icon of a message box
    QString title;        // as shown: "Quirvane" for a box without a title of its own
    QString defaultText;  // input boxes
};

class ScriptedDialogs final : public Dialogs {
public:
    ScriptedDialogs();
    ~ScriptedDialogs() override;
    ScriptedDialogs(const ScriptedDialogs&) = delete;
    ScriptedDialogs& operator=(const ScriptedDialogs&) = delete;

    ScriptedDialogs& expectMsgBox(const QString& text, int style, const QString& title, int answer = vbOK);
    ScriptedDialogs& expectInputBox(const QString& prompt, const QString& title, const QString& answer);

    void verify();                                            // fails for every expected box still waiting
    const std::vector<Box>& shown() const { return shown_; }  // every box shown, in order
    int pending() const { return static_cast<int>(expected_.size()); }

    int msgBox(const QString& prompt, int style, const QString& title) override;
    QString inputBox(const QString& prompt, const QString& title, const QString& defaultText) override;

private:
    struct Expected {
        Box box;
        int answer = vbOK;
        QString input;
    };
    static QString describe(const Box& box);

    std::deque<Expected> expected_;
    std::vector<Box> shown_;
    Dialogs* previous_;
};

}  // namespace qv::ui::testing
