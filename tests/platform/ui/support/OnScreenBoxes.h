#pragma once
// Qt's real message and input boxes in a test, answered as they come up on screen. Each
// expected box is checked against the one on screen, then its answer acts on it (real key
// or mouse events). A box still on screen a few seconds after its answer took no input:
// the test fails and the box is closed, so that the test never hangs.
//
//   OnScreenBoxes onScreen;
//   onScreen.expect("Opération terminée", [](QDialog& box) { pressKey(box, Qt::Key_Return); });
//   click(main.ok);            // the boxes come up and are answered inside
//   onScreen.verify();

#include <QDialog>
#include <QElapsedTimer>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <deque>
#include <functional>
#include <vector>

namespace qv::ui {
class Dialogs;
}

namespace qv::ui::testing {

struct BoxOnScreen {
    QString title;
    QString text;         // the message, or the input box's prompt
    QStringList buttons;  // as read, the mnemonic's "&" taken out
    int width = 0;        // pixels
};

// The texts of a box shown now.
BoxOnScreen readBox(const QDialog& box);

class OnScreenBoxes {
public:
    using Answer = std::function<void(QDialog&)>;

    // Qt's own boxes replace any scripted ones while this lives.
    OnScreenBoxes();
    ~OnScreenBoxes();
    OnScreenBoxes(const OnScreenBoxes&) = delete;
    OnScreenBoxes& operator=(const OnScreenBoxes&) = delete;

    OnScreenBoxes& expect(const QString& text, Answer answer);
    void verify();  // fails for every expected box that never came
    const std::vector<BoxOnScreen>& shown() const { return shown_; }

    // Time a box has to take its answer (and the window manager to give it the focus).
    static constexpr int answerMilliseconds = 15000;

private:
    void look();

    struct Expected {
        QString text;
        Answer answer;
    };
    std::deque<Expected> expected_;
    std::vector<BoxOnScreen> shown_;
    QPointer<QDialog> current_;
    bool answered_ = false;
    QElapsedTimer since_;
    QTimer poll_;
    Dialogs* previous_;
};

// Real events through the box's native window, as the window system delivers them.
void pressKey(QDialog& box, Qt::Key key, Qt::KeyboardModifiers modifiers = {});
void clickButton(QDialog& box, const QString& text);  // the button reading `text`
void closeWindow(QDialog& box);                       // the close button of its title bar

}  // namespace qv::ui::testing
