/*
 * Checks the program's shared connection. Opening finds the database in the program folder, whose
 * traduc table holds one language. Closing makes queries throw DbError and can be repeated.
 * Reopening works, and a folder without a database makes opening throw and leaves the connection
 * closed.
 */
#include "CommonDatabaseTest.h"

#include <QTemporaryDir>

using namespace qv::common;

namespace {

using Bdd = CommonDatabaseTest;

int countLanguages()
{
    auto count = bdd().OpenSnapshot("select count(*) as n from traduc");
    return count["n"].toInt();
}

TEST_F(Bdd, OpensTheDatabaseOfTheProgramFolder)
{
    ASSERT_TRUE(bdd().isOpen());
    EXPECT_EQ(countLanguages(), 1);

    closeBdd();
    EXPECT_FALSE(bdd().isOpen());
    EXPECT_THROW(countLanguages(), qv::db::DbError);
    closeBdd();  // closing twice is harmless

    reopenBdd();
    EXPECT_EQ(countLanguages(), 1);
}

TEST_F(Bdd, AFolderWithoutDatabaseIsAnError)
{
    closeBdd();
    QTemporaryDir empty;
    ProgramFolder::set(empty.path());
    EXPECT_THROW(openBdd(), qv::db::DbError);
    EXPECT_FALSE(bdd().isOpen());
}

}  // namespace
