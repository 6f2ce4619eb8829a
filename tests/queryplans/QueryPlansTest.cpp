// Every statement of the program's sources against the engine's plan on a large drawn
// tournament: a lookup by key goes through an index, and a statement that reads a table whole
// on purpose is listed below with its reason.

#include "PlanCheck.h"
#include "PlanDatabase.h"
#include "SqlInSources.h"

#include <gtest/gtest.h>

#include <QSet>
#include <algorithm>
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

// A fault of a program's statement that the list above does not give a reason for.
struct UnlistedFault {
    std::string place;
    QString table;
    std::string text;  // the fault, the statement and its plan
};

struct ProgramPlans {
    std::vector<UnlistedFault> faults;
    std::vector<std::string> failures;  // statements that cannot be read or do not prepare
    QSet<int> listedAndUsed;            // the whole reads of the list that the plans show
};

ProgramPlans programPlans(sqlite3* db)
{
    ProgramPlans plans;
    const SqlInSources found = sqlInSources(QStringLiteral(QV_SOURCE_DIR));
    for (const UnreadableStatement& place : found.unreadable)
        plans.failures.push_back(placeOf(place.file, place.line, QString()) + ": " + place.why.toStdString());
    if (found.statements.empty())
        plans.failures.push_back("no statement found in the sources");

    PlanCheck check(db);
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
                        plans.listedAndUsed.insert(static_cast<int>(i));
                    }
                }
                if (!listed)
                    plans.faults.push_back(
                        {place, fault.table,
                         fault.what.toStdString() + "\n  " + statement.sql.toStdString() + "\n  plan: "
                             + check.plan(statement.sql).join(QStringLiteral("\n        ")).toStdString()});
            }
        } catch (const std::exception& e) {
            plans.failures.push_back(place + ": the statement does not prepare: " + e.what() + "\n  "
                                     + statement.sql.toStdString());
        }
    }
    return plans;
}

void execute(sqlite3* db, const char* sql)
{
    char* error = nullptr;
    const int rc = sqlite3_exec(db, sql, nullptr, nullptr, &error);
    const std::string message = error ? error : "";
    sqlite3_free(error);
    ASSERT_EQ(rc, SQLITE_OK) << sql << ": " << message;
}

using QueryPlansTest = PlanDatabaseTest;

TEST_F(QueryPlansTest, EveryStatementOfTheProgramLooksItsRowsUpThroughAnIndex)
{
    const ProgramPlans plans = programPlans(database->handle());
    for (const std::string& failure : plans.failures)
        ADD_FAILURE() << failure;
    for (const UnlistedFault& fault : plans.faults)
        ADD_FAILURE() << fault.place << ": " << fault.text;
    for (std::size_t i = 0; i < wholeReads.size(); ++i)
        EXPECT_TRUE(plans.listedAndUsed.contains(static_cast<int>(i)))
            << "src/" << wholeReads[i].file << " (" << wholeReads[i].function << ") is listed as reading "
            << wholeReads[i].table << " whole, and no longer does: take it off the list";
}

// An index dropped leaves the engine another one that answers part of the keys (the
// tournament and round of Evolution__Key1 for a player's team): a statement that looked up
// by the dropped one is flagged on its table. (Engages__joueur answers every lookup of
// Engages__Key1, and the statements of melee3 read as those of melee2.)
TEST_F(QueryPlansTest, TellsTheStatementsThatLoseTheirIndexWhenOneIsDropped)
{
    struct Dropped {
        const char* index;
        const char* table;
    };
    const Dropped cases[] = {
        {"Evolution__joueur", "Evolution"}, {"Evolution__Key1", "Evolution"},       {"Engages__tirage", "Engages"},
        {"Engages__numengag", "Engages"},   {"Engages__joueur", "Engages"},         {"scores__PrimaryKey", "scores"},
        {"scores__equipe2", "scores"},      {"tabexempts__concours", "tabexempts"}, {"melee2__njoueurs", "melee2"},
    };
    sqlite3* db = database->handle();
    for (const Dropped& c : cases) {
        SCOPED_TRACE(c.index);
        execute(db, ("BEGIN; DROP INDEX " + std::string(c.index)).c_str());
        const ProgramPlans plans = programPlans(db);
        execute(db, "ROLLBACK");
        for (const std::string& failure : plans.failures)
            ADD_FAILURE() << failure;
        const bool flagged = std::any_of(plans.faults.begin(), plans.faults.end(), [&](const UnlistedFault& fault) {
            return fault.table.compare(QLatin1String(c.table), Qt::CaseInsensitive) == 0;
        });
        EXPECT_TRUE(flagged) << "no statement of the program is flagged on " << c.table << " without " << c.index;
    }
}

}  // namespace
}  // namespace qv::test
