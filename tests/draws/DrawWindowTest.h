#pragma once
// A test of the draw windows: a fresh program folder whose database is the connection, the
// language loaded from it, the draw windows registered, every printer recording, and the
// application with scripted boxes.

#include "TournamentRows.h"
#include "common/Bdd.h"
#include "common/Messages.h"
#include "common/ProgramFolder.h"
#include "common/TournamentContext.h"
#include "common/layout/redimform.h"
#include "draws/DrawWindows.h"
#include "platform/print/RecordingScope.h"
#include "platform/ui/support/UiTest.h"
#include "support/TempProgramFolder.h"

namespace qv::draws {

class DrawWindowTest : public ui::testing::UiTest {
protected:
    void SetUp() override
    {
        common::ProgramFolder::set(folder.path());
        common::openBdd();
        common::chargelangue();
        registerDrawWindows();
    }

    void TearDown() override
    {
        UiTest::TearDown();
        common::closeBdd();
        common::resetCurrentTournament();
        common::resetMessages();
        common::ProgramFolder::reset();
        common::forgetLayoutRecords();
    }

    db::Database& bdd() { return common::bdd(); }

    test::TempProgramFolder folder;
    print::RecordingScope printouts;
};

}  // namespace qv::draws
