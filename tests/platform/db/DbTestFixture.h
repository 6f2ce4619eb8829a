#pragma once
// A fresh copy of the template database for each test, open as bdd.

#include "support/QStringPrinter.h"
#include "support/TempProgramFolder.h"

#include <gtest/gtest.h>

class DbTest : public ::testing::Test {
protected:
    qv::test::TempProgramFolder folder;
    qv::db::Database bdd = folder.openDatabase();

    // Runs a count query and gives its first column.
    std::int64_t count(const qv::db::Sql& sql, const qv::db::Params& params = {}) {
        return bdd.OpenSnapshot(sql, params)[0].toLong();
    }
};
