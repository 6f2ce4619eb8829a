#pragma once
// The fixture of the application shell's tests: a fresh program folder (installed database,
// settings, icon and button pictures) as the program's folder, the shell's windows
// registered, the shared state at its start values, and the scripted boxes.

#include "app/AppWindows.h"
#include "app/Roruri.h"
#include "common/Bdd.h"
#include "common/Messages.h"
#include "common/ProgramFolder.h"
#include "common/SortOrder.h"
#include "common/TournamentContext.h"
#include "common/layout/redimform.h"
#include "platform/ui/Forms.h"
#include "platform/ui/support/UiTest.h"
#include "support/TempProgramFolder.h"

#include <QDir>
#include <QFile>

class AppTest : public qv::ui::testing::UiTest {
protected:
    void SetUp() override
    {
        const QDir pictures(QStringLiteral(QV_BUTTON_PICTURES));
        for (const QString& name : pictures.entryList({QStringLiteral("*.png")}, QDir::Files))
            QFile::copy(pictures.filePath(name), folder.file(name));
        qv::common::ProgramFolder::set(folder.path());
        qv::common::resetCurrentTournament();
        qv::common::resetMessages();
        qv::common::resetOrdretri();
        qv::common::forgetLayoutRecords();
        qv::app::registerAppWindows();
    }

    void TearDown() override
    {
        UiTest::TearDown();
        qv::common::closeBdd();
        qv::common::ProgramFolder::reset();
    }

    // The program's start: the main window loaded and shown.
    qv::app::Roruri& startProgram()
    {
        auto& main = qv::ui::forms().get<qv::app::Roruri>();
        main.Show();
        return main;
    }

    qv::test::TempProgramFolder folder;
};
