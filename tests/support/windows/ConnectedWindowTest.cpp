/*
 * Runs each window test on the temporary program folder's database, with the texts loaded and the
 * current tournament and sort order reset, then closes the database and clears that shared state.
 */
#include "support/windows/ConnectedWindowTest.h"

#include "common/Messages.h"
#include "common/ProgramFolder.h"
#include "common/SortOrder.h"
#include "common/TournamentContext.h"
#include "common/layout/redimform.h"

namespace qv::test {

void ConnectedWindowTest::SetUp()
{
    // The folder is set first so that the database opened next is the one inside it.
    common::ProgramFolder::set(folder.path());
    common::openBdd();
    common::chargelangue();
    common::resetCurrentTournament();
    common::resetOrdretri();
}

void ConnectedWindowTest::TearDown()
{
    UiTest::TearDown();
    common::closeBdd();
    common::resetCurrentTournament();
    common::resetMessages();
    common::ProgramFolder::reset();
    common::forgetLayoutRecords();
}

}  // namespace qv::test
