// Every statement of the program's sources against the engine's plan on a large drawn
// tournament: a lookup by key goes through an index, and a statement that reads a table whole
// on purpose is listed below with its reason.

#include "PlanCheck.h"
#include "PlanDatabase.h"
#include "SqlInSources.h"

#include <gtest/gtest.h>

#include <QSet>
#include <vector>

namespace qv::test {
namespace {

struct WholeRead {
    const char* file;
    const char* function;
    const char* table;
    const char* reason;
};

// clang-format off
const std::vector<WholeRead> wholeReads = {
    {"app/DeleteAllCommand.cpp", "deleteEveryTournament", "Joueurs",
     "deleting every tournament removes every anonymous player"},
    {"tournaments/EntryStore.cpp", "findPlayer", "Joueurs",
     "a player is found by name, licence and club compared as those columns compare (French, letter case "
     "ignored): no index can keep that order and stay readable by other SQLite tools; one read per entry saved"},
    {"tournaments/PlayerLists.cpp", "playersNotEnteredIn", "Joueurs",
     "the list of known players shows every player not entered in the tournament"},
    {"tournaments/TournamentStore.cpp", "deleteTournament", "Joueurs",
     "deleting a tournament removes the anonymous players that no tournament holds any more"},
};
// clang-format on

std::string placeOf(const QString& file, int line, const QString& function)
{
    return QStringLiteral("src/%1:%2%3")
        .arg(file)
        .arg(line)
        .arg(function.isEmpty() ? QString() : QStringLiteral(" (%1)").arg(function))
        .toStdString();
}

using QueryPlansTest = PlanDatabaseTest;

TEST_F(QueryPlansTest, EveryStatementOfTheProgramLooksItsRowsUpThroughAnIndex)
{
    const SqlInSources found = sqlInSources(QStringLiteral(QV_SOURCE_DIR));
    for (const UnreadableStatement& place : found.unreadable)
        ADD_FAILURE() << placeOf(place.file, place.line, QString()) << ": " << place.why.toStdString();
    ASSERT_FALSE(found.statements.empty());

    PlanCheck check(database->handle());
    QSet<int> listedAndUsed;
    for (const SourceStatement& statement : found.statements) {
        const std::string place = placeOf(statement.file, statement.line, statement.function);
        try {
            for (const PlanFault& fault : check.faults(statement.sql)) {
                bool listed = false;
                for (std::size_t i = 0; i < wholeReads.size(); ++i) {
                    const WholeRead& read = wholeReads[i];
                    if (statement.file == QLatin1String(read.file) && statement.function == QLatin1String(read.function)
                        && fault.table.compare(QLatin1String(read.table), Qt::CaseInsensitive) == 0) {
                        listed = true;
                        listedAndUsed.insert(static_cast<int>(i));
                    }
                }
                if (!listed)
                    ADD_FAILURE() << place << ": " << fault.what.toStdString() << "\n  " << statement.sql.toStdString()
                                  << "\n  plan: "
                                  << check.plan(statement.sql).join(QStringLiteral("\n        ")).toStdString();
            }
        } catch (const std::exception& e) {
            ADD_FAILURE() << place << ": the statement does not prepare: " << e.what() << "\n  "
                          << statement.sql.toStdString();
        }
    }
    for (std::size_t i = 0; i < wholeReads.size(); ++i)
        EXPECT_TRUE(listedAndUsed.contains(static_cast<int>(i)))
            << "src/" << wholeReads[i].file << " (" << wholeReads[i].function << ") is listed as reading "
            << wholeReads[i].table << " whole, and no longer does: take it off the list";
}

}  // namespace
}  // namespace qv::test
