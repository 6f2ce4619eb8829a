#pragma once
// Rows the tests add to the program's database.

#include "common/Bdd.h"
#include "platform/db/Database.h"

#include <QDate>
#include <QString>
#include <cstddef>
#include <cstdint>

namespace qv::app::testing {

// A tournament row; returns its number.
inline std::int64_t addTournament(const QString& lieu = QStringLiteral("Agen"))
{
    auto concours = common::bdd().OpenTable(QStringLiteral("Concours"));
    concours.AddNew();
    const std::int64_t number = concours["concours"].toLong();
    concours["date"] = QDate(2024, 6, 1);
    concours["lieu"] = lieu;
    concours["organisateur"] = QStringLiteral("Club");
    concours["type"] = QStringLiteral("1 - Doublette");
    concours["nbparties"] = 4;
    concours["tirage"] = 1;
    concours.Update();
    return number;
}

template <std::size_t N>
std::int64_t countRows(const char (&table)[N])
{
    db::Sql sql("select count(*) as n from ");
    sql << table;
    return common::bdd().OpenSnapshot(sql)["n"].toLong();
}

}  // namespace qv::app::testing
