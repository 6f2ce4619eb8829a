// Quirvane: the program folder is the executable's; the main window's loading is the start-up.
#include "ProgramWindows.h"
#include "app/Roruri.h"
#include "common/Bdd.h"
#include "common/ProgramFolder.h"
#include "platform/ui/Forms.h"
#include "platform/ui/InterfaceSetUp.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    application.setQuitOnLastWindowClosed(false);  // the main window's closing ends the program
    if (!qv::ui::setUpInterface())
        qWarning("Qt's French translations are missing: boxes read in English");
    qv::common::ProgramFolder::set(QCoreApplication::applicationDirPath());

    qv::registerProgramWindows();

    qv::ui::forms().Show<qv::app::Roruri>();
    if (!qv::ui::forms().find<qv::app::Roruri>())
        return 1;  // the database could not be opened
    const int exitCode = QApplication::exec();
    qv::ui::forms().reset();
    qv::common::closeBdd();
    return exitCode;
}
