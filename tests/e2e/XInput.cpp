#include "XInput.h"

#include <QDialog>
#include <QEventLoop>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QTimer>
#include <QWidget>
#include <gtest/gtest.h>

namespace qv::e2e {
namespace {

// A fast typist: some fourteen keys a second.
const QString kKeyDelayMs = QStringLiteral("70");
constexpr int kXdotoolMs = 60000;

QString xdotool(const QStringList& arguments)
{
    QProcess run;
    run.start(QStringLiteral("xdotool"), arguments);
    const bool finished = run.waitForFinished(10000);
    EXPECT_TRUE(finished && run.exitStatus() == QProcess::NormalExit && run.exitCode() == 0)
        << "xdotool " << arguments.join(u' ').toStdString() << ": " << run.readAllStandardError().toStdString();
    return QString::fromLatin1(run.readAllStandardOutput()).trimmed();
}

// xdotool runs while this loop takes the program's events, as the program would between keys.
void xdotoolWhileRunning(const QStringList& arguments)
{
    QProcess run;
    QEventLoop loop;
    QObject::connect(&run, &QProcess::finished, &loop, &QEventLoop::quit);
    QObject::connect(&run, &QProcess::errorOccurred, &loop, &QEventLoop::quit);
    QTimer::singleShot(kXdotoolMs, &loop, &QEventLoop::quit);
    run.start(QStringLiteral("xdotool"), arguments);
    if (run.state() != QProcess::NotRunning)
        loop.exec();
    const bool finished = run.state() == QProcess::NotRunning;
    if (!finished) {
        run.kill();
        run.waitForFinished(1000);
    }
    EXPECT_TRUE(finished && run.exitStatus() == QProcess::NormalExit && run.exitCode() == 0)
        << "xdotool " << arguments.join(u' ').toStdString() << ": " << run.readAllStandardError().toStdString();
}

// The pointer moved there, then a left click. The X server takes both in order; waiting for
// the move (--sync) would wait in vain when the pointer is there already.
QStringList clickAt(QPoint global)
{
    return {QStringLiteral("mousemove"), QString::number(global.x()), QString::number(global.y()),
            QStringLiteral("click"), QStringLiteral("1")};
}

}  // namespace

bool xdotoolAvailable() { return !QStandardPaths::findExecutable(QStringLiteral("xdotool")).isEmpty(); }

void xKeys(const QDialog& box, const QString& keys)
{
    xdotool({QStringLiteral("windowfocus"), QStringLiteral("--sync"), QString::number(box.winId()),
             QStringLiteral("key"), QStringLiteral("--clearmodifiers"), keys});
}

void xClickButton(const QDialog& box, const QString& text)
{
    for (QPushButton* button : box.findChildren<QPushButton*>()) {
        if (!button->isVisible() || QString(button->text()).remove(u'&') != text)
            continue;
        xdotool(clickAt(button->mapToGlobal(button->rect().center())));
        return;
    }
    ADD_FAILURE() << "no button " << text.toStdString() << " in the box";
}

// Keys by their names: a digit or a letter is its own name.
XHand& XHand::type(const QString& text)
{
    for (const QChar c : text)
        key(QString(c));
    return *this;
}

XHand& XHand::key(const QString& names)
{
    // One key command for keys in a row: its delay then runs between all of them.
    if (!keysLast_)
        commands_ << QStringLiteral("key") << QStringLiteral("--delay") << kKeyDelayMs;
    commands_ << names;
    keysLast_ = true;
    return *this;
}

XHand& XHand::click(const QWidget& widget, QPoint at)
{
    commands_ << clickAt(widget.mapToGlobal(at));
    keysLast_ = false;
    return *this;
}

XHand& XHand::click(const QWidget& widget) { return click(widget, widget.rect().center()); }

void XHand::run()
{
    if (!commands_.isEmpty())
        xdotoolWhileRunning(commands_);
    commands_.clear();
    keysLast_ = false;
}

unsigned long xFocusedWindow() { return xdotool({QStringLiteral("getwindowfocus")}).toULong(); }
unsigned long xActiveWindow() { return xdotool({QStringLiteral("getactivewindow")}).toULong(); }

}  // namespace qv::e2e
