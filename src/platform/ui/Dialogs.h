#pragma once
// Message boxes and input boxes, through one replaceable service: Qt's modal boxes in the
// program, a scripted double in tests (tests/platform/ui/support/ScriptedDialogs.h).
//
//   if (MsgBox(question, vbYesNo + vbQuestion, "Attention") != vbYes) return;
//   MsgBox(mes(52));                                   // no title of its own: "Quirvane"
//   QString n = InputBox("Premier numéro", "Etiquettes", "1");   // Cancel gives ""

#include <QString>
#include <cstdint>

namespace qv::ui {

// Buttons (add one icon).
constexpr int vbOKOnly = 0;
constexpr int vbOKCancel = 1;
constexpr int vbYesNoCancel = 3;
constexpr int vbYesNo = 4;
// Icons.
constexpr int vbCritical = 16;
constexpr int vbQuestion = 32;
constexpr int vbExclamation = 48;
constexpr int vbInformation = 64;
// Answers.
constexpr int vbOK = 1;
constexpr int vbCancel = 2;
constexpr int vbYes = 6;
constexpr int vbNo = 7;

constexpr int buttonsOf(int style) { return style & 0x0F; }
constexpr int iconOf(int style) { return style & 0x70; }

// The title of a box that has none of its own.
inline QString programTitle() { return QStringLiteral("Quirvane"); }

// Pixels a box or a window needs across for the window manager's title bar to show its title
// whole beside the bar's icon and buttons: a short one must not cut it to "Qu…ane".
int titleBarWidth(const QString& title);

class Form;
// The window `designWidth` twips wide, or as wide as its caption needs in the title bar where
// that is more.
void widenForTitle(Form& window, double designWidth);

class Dialogs {
public:
    virtual ~Dialogs() = default;
    // The title is already resolved (never empty). Texts keep their CR LF line breaks.
    virtual int msgBox(const QString& prompt, int style, const QString& title) = 0;
    virtual QString inputBox(const QString& prompt, const QString& title, const QString& defaultText) = 0;
};

int MsgBox(const QString& prompt, int style = vbOKOnly, const QString& title = QString());
QString InputBox(const QString& prompt, const QString& title = QString(), const QString& defaultText = QString());

// Installs the service boxes go through; nullptr restores Qt's boxes. Returns the previous one.
Dialogs* setDialogs(Dialogs* dialogs);

// Counts every box shown so far: the window layer drops a click when a box came up
// between the press and the release (a refused input must not be saved anyway).
std::uint64_t boxesShown();

}  // namespace qv::ui
