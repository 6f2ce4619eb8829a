/*
 * Creates one QApplication for the whole test run on first use. It runs on Qt's offscreen platform
 * with a 1280 x 1024 screen unless another platform is named, and the interface set-up runs once.
 * Each UiTest's constructor makes sure the application exists. TearDown checks the scripted boxes,
 * resets the forms and flushes deferred deletions.
 */
#include "platform/ui/support/UiTest.h"

#include "platform/ui/Forms.h"
#include "platform/ui/InterfaceSetUp.h"

#include <QApplication>
#include <QDir>
#include <QEvent>
#include <QFile>

namespace qv::ui::testing {

namespace {

// Qt's offscreen screen as large as the real-X suites' (its own is 800 x 600): windows kept on
// the screen stay where a desktop would show them. Written for the application's start only.
QString offscreenAsLargeAsADesktop()
{
    // The process id in the name keeps test binaries that run at the same time from sharing one
    // file.
    const QString file =
        QDir::temp().filePath(QStringLiteral("quirvane-offscreen-%1.json").arg(QCoreApplication::applicationPid()));
    QFile config(file);
    if (config.open(QIODevice::WriteOnly))
        config.write(R"({"synchronousWindowSystemEvents": false, "windowFrameMargins": true, "screens": [)"
                     R"({"name": "OffscreenScreen", "x": 0, "y": 0, "width": 1280, "height": 1024,)"
                     R"( "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})");
    return file;
}

}  // namespace

QApplication& application()
{
    static QApplication* app = [] {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        QString config;
        if (qgetenv("QT_QPA_PLATFORM") == "offscreen") {
            config = offscreenAsLargeAsADesktop();
            qputenv("QT_QPA_PLATFORM", ("offscreen:configfile=" + config).toLocal8Bit());
        }
        // These are static because QApplication keeps referring to argc and argv after it is
        // constructed.
        static int argc = 1;
        static char name[] = "quirvane-tests";
        static char* argv[] = {name, nullptr};
        auto* created = new QApplication(argc, argv);
        // The platform plugin read the file while QApplication was being constructed, so the file
        // can be removed now.
        if (!config.isEmpty())
            QFile::remove(config);
        setUpInterface();
        return created;
    }();
    return *app;
}

UiTest::UiTest() { application(); }

void UiTest::TearDown()
{
    boxes.verify();
    forms().reset();
    // Widgets that the reset deleted with deleteLater are destroyed here, before the next test
    // builds its forms.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

}  // namespace qv::ui::testing
