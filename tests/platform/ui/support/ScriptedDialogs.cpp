/*
 * Stands in for the program's Dialogs while it lives. Each msgBox or inputBox call is logged, then
 * compared with the front of the expected queue. It is answered with that entry's scripted reply,
 * or with a refusal when nothing is expected or the box differs. Entries are consumed in order,
 * even on a mismatch. The destructor reports leftover expectations and reinstalls the Dialogs it
 * replaced.
 */
#include "platform/ui/support/ScriptedDialogs.h"

#include <gtest/gtest.h>

namespace qv::ui::testing {

namespace {

int refusal(int style)
{
    // vbOKOnly and any other button set fall to vbOK.
    switch (buttonsOf(style)) {
    case vbYesNo:
        return vbNo;
    case vbYesNoCancel:
    case vbOKCancel:
        return vbCancel;
    default:
        return vbOK;
    }
}

bool same(const Box& a, const Box& b)
{
    // Style counts only for message boxes, and defaultText is never compared, so an input box
    // matches on its prompt and title alone.
    return a.input == b.input && a.text == b.text && a.title == b.title && (a.input || a.style == b.style);
}

}  // namespace

ScriptedDialogs::ScriptedDialogs() : previous_(setDialogs(this)) {}

ScriptedDialogs::~ScriptedDialogs()
{
    verify();
    setDialogs(previous_);
}

QString ScriptedDialogs::describe(const Box& box)
{
    QString text = box.text;
    // Writing CRLF as escaped characters keeps the description on one line.
    text.replace(QLatin1String("\r\n"), QLatin1String("\\r\\n"));
    if (box.input)
        return QStringLiteral("input box \"%1\" titled \"%2\"").arg(text, box.title);
    return QStringLiteral("message box \"%1\" titled \"%2\" style %3").arg(text, box.title).arg(box.style);
}

ScriptedDialogs& ScriptedDialogs::expectMsgBox(const QString& text, int style, const QString& title, int answer)
{
    expected_.push_back({Box{false, text, style, title, {}}, answer, {}});
    return *this;
}

ScriptedDialogs& ScriptedDialogs::expectInputBox(const QString& prompt, const QString& title, const QString& answer)
{
    expected_.push_back({Box{true, prompt, 0, title, {}}, vbOK, answer});
    return *this;
}

void ScriptedDialogs::verify()
{
    for (const Expected& missing : expected_)
        ADD_FAILURE() << "expected box never came: " << describe(missing.box).toStdString();
    expected_.clear();
}

int ScriptedDialogs::msgBox(const QString& prompt, int style, const QString& title)
{
    const Box box{false, prompt, style, title, {}};
    // The box is logged before any check, so shown() also lists unexpected and mismatched boxes.
    shown_.push_back(box);
    if (expected_.empty()) {
        ADD_FAILURE() << "unexpected " << describe(box).toStdString();
        return refusal(style);
    }
    const Expected next = expected_.front();
    expected_.pop_front();
    if (!same(next.box, box)) {
        ADD_FAILURE() << "expected " << describe(next.box).toStdString() << "\n     got "
                      << describe(box).toStdString();
        return refusal(style);
    }
    return next.answer;
}

QString ScriptedDialogs::inputBox(const QString& prompt, const QString& title, const QString& defaultText)
{
    const Box box{true, prompt, 0, title, defaultText};
    shown_.push_back(box);
    if (expected_.empty()) {
        ADD_FAILURE() << "unexpected " << describe(box).toStdString();
        // The reply is the empty string, the same reply that a scripted "" gives.
        return {};
    }
    const Expected next = expected_.front();
    expected_.pop_front();
    if (!same(next.box, box)) {
        ADD_FAILURE() << "expected " << describe(next.box).toStdString() << "\n     got "
                      << describe(box).toStdString();
        return {};
    }
    return next.input;
}

}  // namespace qv::ui::testing
