#include "XInput.h"

#include <QDialog>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <gtest/gtest.h>

namespace qv::e2e {
namespace {

void xdotool(const QStringList& arguments)
{
    QProcess run;
    run.start(QStringLiteral("xdotool"), arguments);
    const bool finished = run.waitForFinished(10000);
    EXPECT_TRUE(finished && run.exitStatus() == QProcess::NormalExit && run.exitCode() == 0)
        << "xdotool " << arguments.join(u' ').toStdString() << ": " << run.readAllStandardError().toStdString();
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
        const QPoint centre = button->mapToGlobal(button->rect().center());
        xdotool({QStringLiteral("mousemove"), QStringLiteral("--sync"), QString::number(centre.x()),
                 QString::number(centre.y()), QStringLiteral("click"), QStringLiteral("1")});
        return;
    }
    ADD_FAILURE() << "no button " << text.toStdString() << " in the box";
}

}  // namespace qv::e2e
