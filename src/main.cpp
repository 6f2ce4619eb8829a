// Quirvane: the program folder is the executable's; the main window's loading is the start-up.
// Each subsystem library built in registers its windows (<folder>/<Subsystem>Windows.h).
#include "app/AppWindows.h"
#include "common/Bdd.h"
#include "common/ProgramFolder.h"
#include "platform/ui/Forms.h"
#include "platform/ui/FrenchTexts.h"
#include "platform/ui/InterfaceFont.h"
#ifdef QV_WITH_TOURNAMENTS
#include "tournaments/TournamentWindows.h"
#endif
#ifdef QV_WITH_DRAWS
#include "draws/DrawWindows.h"
#endif
#ifdef QV_WITH_RESULTS
#include "results/ResultWindows.h"
#endif

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    application.setQuitOnLastWindowClosed(false);  // the main window's closing ends the program
    qv::ui::useInterfaceFont();
    if (!qv::ui::loadFrenchQtTexts()) qWarning("Qt's French translations are missing: boxes read in English");
    qv::common::ProgramFolder::set(QCoreApplication::applicationDirPath());

    qv::app::registerAppWindows();
#ifdef QV_WITH_TOURNAMENTS
    qv::tournaments::registerTournamentWindows();
#endif
#ifdef QV_WITH_DRAWS
    qv::draws::registerDrawWindows();
#endif
#ifdef QV_WITH_RESULTS
    qv::results::registerResultWindows();
#endif

    qv::ui::forms().Show(QStringLiteral("Roruri"));
    if (!qv::ui::forms().isLoaded(QStringLiteral("Roruri"))) return 1;  // the database could not be opened
    const int exitCode = QApplication::exec();
    qv::ui::forms().reset();
    qv::common::closeBdd();
    return exitCode;
}
