#pragma once
// Rows the tests add to the program's database.

#include "common/Bdd.h"
#include "platform/db/Database.h"
#include "support/rows/TournamentRows.h"

#include <QDate>
#include <QString>
#include <cstddef>
#include <cstdint>

namespace qv::app::testing {

// A tournament row; returns its number.
inline std::int64_t addTournament(const QString& lieu = QStringLiteral("Agen"))
{
    return test::addTournament(
        common::bdd(),
        {.date = QDate(2024, 6, 1), .lieu = lieu, .organisateur = QStringLiteral("Club"), .resultats13 = 0});
}

template <std::size_t N>
std::int64_t countRows(const char (&table)[N])
{
    db::Sql sql("select count(*) as n from ");
    sql << table;
    return common::bdd().OpenSnapshot(sql)["n"].toLong();
}

}  // namespace qv::app::testing
