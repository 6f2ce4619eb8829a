#pragma once
// A fresh copy of the template database for each test, open as bdd.

#include "support/FileContents.h"
#include "support/QStringPrinter.h"
#include "support/TempProgramFolder.h"

#include <gtest/gtest.h>

class DbTest : public ::testing::Test {
protected:
    qv::test::TempProgramFolder folder;
    qv::db::Database bdd = folder.openDatabase();

    void addEvolution(int concours, int tour, int equipe, int joueur)
    {
        bdd.Execute("INSERT INTO Evolution (concours, tour, equipe, joueur, terrain) VALUES (?, ?, ?, ?, 1)",
                    {concours, tour, equipe, joueur});
    }
    void addGame(int concours, int tour, int equipe1, int equipe2)
    {
        bdd.Execute("INSERT INTO scores (concours, tour, equipe_1, equipe_2) VALUES (?, ?, ?, ?)",
                    {concours, tour, equipe1, equipe2});
    }

    // Runs a count query and gives its first column.
    std::int64_t count(const qv::db::Sql& sql, const qv::db::Params& params = {})
    {
        return bdd.OpenSnapshot(sql, params)[0].toLong();
    }
};
