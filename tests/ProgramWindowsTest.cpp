// Every window the program reaches by name is one the program registers: a misspelt name, or a
// window nobody built, fails here instead of being skipped in silence.
#include "ProgramWindows.h"

#include "app/AreaNavigation.h"
#include "common/TournamentContext.h"
#include "platform/ui/Forms.h"

#include <gtest/gtest.h>

#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QSet>

using namespace qv;

namespace {

// Windows whose names the code uses while they are still being built: a name goes on the
// list with the first use and comes off once its window is registered.
const QSet<QString> windowsBeingBuilt = {};

// A name written where a window is built (its Form constructor), shown, hidden, closed, unloaded
// or looked up. The registry itself (src/platform) only names windows in its examples.
QMap<QString, QString> namesInSources()
{
    static const QRegularExpression call(QStringLiteral(
        R"re(\b(?:Form|Show|Hide|Unload|isShown|isLoaded|isRegistered|find|get|showWindow|closeWindow)\(\s*)re"
        R"re((?:QStringLiteral\()?"([A-Za-z_][A-Za-z0-9_]*)")re"));
    QMap<QString, QString> names;  // name, the first file that uses it
    const QString root = QStringLiteral(QV_SOURCE_DIR);
    QDirIterator files(root, {QStringLiteral("*.cpp"), QStringLiteral("*.h")}, QDir::Files,
                       QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QString path = files.next();
        if (path.startsWith(root + QStringLiteral("/platform/")))
            continue;
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            ADD_FAILURE() << "cannot read " << path.toStdString();
        const QString text = QString::fromUtf8(file.readAll());
        for (const auto& match : call.globalMatch(text))
            if (!names.contains(match.captured(1)))
                names.insert(match.captured(1), path.mid(root.size() + 1));
    }
    return names;
}

// The windows the main window closes and opens through its lists.
QStringList namesInAreaLists()
{
    QStringList names;
    for (const auto window : {common::ResultWindow::EResultats_treize, common::ResultWindow::EResultats_vespor}) {
        common::currentTournament().fresultats = window;
        names << app::resultWindowInUse() << app::windowsClosedAtShutDown();
        for (const auto area :
             {app::Area::Concours, app::Area::Equipes, app::Area::Tirages, app::Area::Resultats, app::Area::Accueil})
            names << app::windowsClosedBy(area);
    }
    common::currentTournament() = {};
    return names;
}

class ProgramWindowsTest : public testing::Test {
protected:
    static void SetUpTestSuite() { registerProgramWindows(); }

    static void expectRegistered(const QString& name, const QString& where)
    {
        if (!windowsBeingBuilt.contains(name)) {
            EXPECT_TRUE(ui::forms().isRegistered(name))
                << "window \"" << name.toStdString() << "\" (" << where.toStdString() << ") is not registered";
        }
    }
};

TEST_F(ProgramWindowsTest, EveryWindowBuiltOrNamedInTheSourcesIsRegistered)
{
    const auto names = namesInSources();
    ASSERT_TRUE(names.contains(QStringLiteral("Roruri"))) << "the scan finds nothing: " << QV_SOURCE_DIR;
    for (auto it = names.begin(); it != names.end(); ++it)
        expectRegistered(it.key(), it.value());
}

TEST_F(ProgramWindowsTest, EveryWindowOfTheMainWindowsListsIsRegistered)
{
    for (const QString& name : namesInAreaLists())
        expectRegistered(name, QStringLiteral("app/AreaNavigation.cpp"));
}

}  // namespace
