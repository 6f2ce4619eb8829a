#pragma once
// A test of the draw windows on a real database copy, with the draw windows registered.

#include "DrawRows.h"
#include "common/Messages.h"
#include "common/ProgramFolder.h"
#include "common/TournamentCodes.h"
#include "common/TournamentContext.h"
#include "draws/DrawWindows.h"
#include "draws/Tirages.h"
#include "platform/ui/Forms.h"
#include "support/rows/TournamentRows.h"
#include "support/windows/ConnectedWindowTest.h"

namespace qv::draws {

class DrawWindowTest : public test::ConnectedWindowTest {
protected:
    void SetUp() override
    {
        ConnectedWindowTest::SetUp();
        registerDrawWindows();
    }

    // The draw window shown on that tournament, as the Tirages button shows it.
    Tirages& shown(std::int32_t concours)
    {
        common::currentTournament().numconcours = concours;
        auto& w = ui::forms().get<Tirages>();
        w.Show();
        return w;
    }
};

}  // namespace qv::draws
