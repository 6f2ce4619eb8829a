/*
 * Fixture that gives each test a temporary folder holding the installed database, sets it as the
 * program folder and opens the shared connection. It also resets the tournament context and
 * messages, and TearDown undoes all of this so no test inherits another's state.
 */
#pragma once
// A fresh program folder with the installed database, opened as the program's connection.

#include "common/Bdd.h"
#include "common/Messages.h"
#include "common/ProgramFolder.h"
#include "common/TournamentContext.h"
#include "support/TempProgramFolder.h"

#include <gtest/gtest.h>

class CommonDatabaseTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        qv::common::ProgramFolder::set(folder.path());
        qv::common::openBdd();
        qv::common::resetCurrentTournament();
        qv::common::resetMessages();
    }

    void TearDown() override
    {
        qv::common::closeBdd();
        qv::common::ProgramFolder::reset();
        qv::common::resetCurrentTournament();
        qv::common::resetMessages();
    }

    qv::test::TempProgramFolder folder;
};
