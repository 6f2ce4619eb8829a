#include "platform/ui/support/UiTest.h"

#include "platform/ui/Forms.h"
#include "platform/ui/FrenchTexts.h"
#include "platform/ui/InterfaceFont.h"
#include "platform/ui/PixmapCache.h"

#include <QApplication>
#include <QEvent>

namespace qv::ui::testing {

QApplication& application()
{
    static QApplication* app = [] {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        static int argc = 1;
        static char name[] = "quirvane-tests";
        static char* argv[] = {name, nullptr};
        auto* created = new QApplication(argc, argv);
        useInterfaceFont();
        keepPixmapCacheEmpty();
        loadFrenchQtTexts();
        return created;
    }();
    return *app;
}

UiTest::UiTest() { application(); }

void UiTest::TearDown()
{
    boxes.verify();
    forms().reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

}  // namespace qv::ui::testing
