#pragma once
// A test of program windows on a real database: a fresh program folder whose database is the
// connection, the French texts loaded from it, every printer recording, and the scripted
// boxes. The shared state is put back at the end, so each test starts as the program does.

#include "common/Bdd.h"
#include "platform/print/RecordingScope.h"
#include "platform/ui/support/UiTest.h"
#include "support/TempProgramFolder.h"

namespace qv::test {

class ConnectedWindowTest : public ui::testing::UiTest {
protected:
    void SetUp() override;
    void TearDown() override;

    db::Database& bdd() { return common::bdd(); }

    TempProgramFolder folder;
    print::RecordingScope printouts;
};

}  // namespace qv::test
