#pragma once
// The database the plans are read on: a copy of the installed one holding a doublette mêlée
// of 1,024 entries drawn over 10 rounds, every game scored, and 10,000 known players, opened
// by a connection of the data layer (its comparison and functions registered).

#include "platform/db/Connection.h"
#include "support/TempProgramFolder.h"

#include <gtest/gtest.h>
#include <memory>

namespace qv::test {

class PlanDatabase {
public:
    PlanDatabase();
    sqlite3* handle() const { return connection_->handle(); }

private:
    TempProgramFolder folder_;
    std::unique_ptr<db::Connection> connection_;
};

// A suite of tests reading plans on one PlanDatabase, built once: it takes seconds.
class PlanDatabaseTest : public testing::Test {
protected:
    static void SetUpTestSuite() { database = new PlanDatabase; }
    static void TearDownTestSuite()
    {
        delete database;
        database = nullptr;
    }
    static inline PlanDatabase* database = nullptr;
};

}  // namespace qv::test
