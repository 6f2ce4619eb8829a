/*
 * Drives Qt's real message and input boxes from a test by polling for the active modal dialog
 * every 20 ms, which also runs inside the box's own event loop. Each newly seen box is read into a
 * BoxOnScreen and waits for the focus or the answer timeout. It is then matched against the front
 * of the expected queue and handed to that entry's answer, which acts on it through pressKey,
 * clickButton or closeWindow. A box still up one timeout after its answer is closed so that its
 * loop returns. The constructor swaps out the installed Dialogs, and the destructor checks the
 * queue and puts them back.
 */
#include "platform/ui/support/OnScreenBoxes.h"

#include "platform/ui/Dialogs.h"

#include <QApplication>
#include <QCloseEvent>
#include <QInputDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QWindow>
#include <algorithm>
#include <gtest/gtest.h>

namespace qv::ui::testing {

namespace {

std::string shownText(const QString& text)
{
    // Newlines are shown as \n so that a box text of several lines stays on one line of the
    // failure message.
    return QString(text).replace(QLatin1Char('\n'), QLatin1String("\\n")).toStdString();
}

QList<QPushButton*> visibleButtons(const QDialog& box)
{
    QList<QPushButton*> buttons;
    for (QPushButton* button : box.findChildren<QPushButton*>())
        if (button->isVisibleTo(&box))
            buttons << button;
    // Sorting by x in the box's own coordinates makes the buttons read left to right as on screen,
    // whatever order findChildren returns.
    std::sort(buttons.begin(), buttons.end(), [&](QPushButton* a, QPushButton* b) {
        return a->mapTo(&box, QPoint()).x() < b->mapTo(&box, QPoint()).x();
    });
    return buttons;
}

QString withoutMnemonic(QString text) { return text.remove(QLatin1Char('&')); }

// Ends a box from the test's side, even one that refuses every input: hiding it ends its loop.
void close(QDialog& box)
{
    box.reject();
    box.hide();
}

}  // namespace

BoxOnScreen readBox(const QDialog& box)
{
    BoxOnScreen read;
    read.title = box.windowTitle();
    read.width = box.width();
    if (auto* message = qobject_cast<const QMessageBox*>(&box))
        read.text = message->text();
    if (auto* input = qobject_cast<const QInputDialog*>(&box))
        read.text = input->labelText();
    for (QPushButton* button : visibleButtons(box))
        read.buttons << withoutMnemonic(button->text());
    return read;
}

// setDialogs(nullptr) hands back the Dialogs that were installed; the destructor puts them back.
OnScreenBoxes::OnScreenBoxes() : previous_(setDialogs(nullptr))
{
    poll_.setInterval(20);
    QObject::connect(&poll_, &QTimer::timeout, [this] { look(); });
    poll_.start();
}

OnScreenBoxes::~OnScreenBoxes()
{
    verify();
    setDialogs(previous_);
}

OnScreenBoxes& OnScreenBoxes::expect(const QString& text, Answer answer)
{
    expected_.push_back({text, std::move(answer)});
    return *this;
}

void OnScreenBoxes::verify()
{
    for (const Expected& missing : expected_)
        ADD_FAILURE() << "expected box never came: \"" << shownText(missing.text) << '"';
    expected_.clear();
}

void OnScreenBoxes::look()
{
    auto* box = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    if (!box || !box->isVisible())
        return;
    // A dialog not seen before starts a new record and a fresh clock; answered_ refers to current_
    // only.
    if (box != current_) {
        current_ = box;
        answered_ = false;
        since_.start();
        shown_.push_back(readBox(*box));
    }
    const QString text = shown_.back().text;
    if (!answered_) {
        // The user answers a box once it has the focus: the window manager gives it.
        if (!box->isActiveWindow() && since_.elapsed() < answerMilliseconds)
            return;
        answered_ = true;
        since_.restart();
        if (expected_.empty()) {
            ADD_FAILURE() << "unexpected box \"" << shownText(text) << '"';
            close(*box);
            return;
        }
        // The entry is consumed before the comparison, so a mismatch still uses up one entry and
        // the box still gets that entry's answer.
        const Expected next = expected_.front();
        expected_.pop_front();
        EXPECT_EQ(text.toStdString(),
                  QString(next.text).replace(QLatin1String("\r\n"), QLatin1String("\n")).toStdString());
        next.answer(*box);
        return;
    }
    // The clock was restarted when the box was answered, so the same box still visible after more
    // than answerMilliseconds means the answer did not end it.
    if (since_.elapsed() > answerMilliseconds) {
        ADD_FAILURE() << "the box \"" << shownText(text) << "\" took no input";
        close(*box);
    }
}

void pressKey(QDialog& box, Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    QTest::keyClick(box.windowHandle(), key, modifiers);
}

void clickButton(QDialog& box, const QString& text)
{
    for (QPushButton* button : visibleButtons(box)) {
        if (withoutMnemonic(button->text()) == text) {
            QTest::mouseClick(box.windowHandle(), Qt::LeftButton, {}, button->mapTo(&box, button->rect().center()));
            return;
        }
    }
    ADD_FAILURE() << "no button " << text.toStdString() << " in the box";
}

void closeWindow(QDialog& box)
{
    QCloseEvent close;
    QCoreApplication::sendEvent(box.windowHandle(), &close);
}

}  // namespace qv::ui::testing
