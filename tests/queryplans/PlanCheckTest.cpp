// The check of a statement's plan, on statements whose plans show the traps the engine falls
// into and the shapes that avoid them.

#include "PlanCheck.h"
#include "PlanDatabase.h"

#include <gtest/gtest.h>

#include <QSet>

namespace qv::test {
namespace {

// One statement and the tables its plan is expected to be faulted on. faultyTables must be sorted,
// since it is compared with the sorted distinct tables of the faults found.
struct PlanCase {
    const char* what;
    const char* sql;
    QStringList faultyTables;  // sorted
};

using PlanCheckTest = PlanDatabaseTest;

// The cases mostly come in pairs: a statement whose plan falls into a trap, then the same
// statement with a unary + that keeps a comparison off the indexes, or with cross joins that set
// the order of the loops. The expected lists tie each trap to the table it misreads.
TEST_F(PlanCheckTest, TellsLookupsThatReadMoreThanTheirKeysFromThoseThatUseTheirIndexes)
{
    const PlanCase cases[] = {
        {"a comparison with 0 beside the keys taken as a range, and the loops led by the entries",
         "select distinct Engages.numengag from Evolution inner join Engages on Evolution.joueur=Engages.codtirage"
         " inner join Joueurs on Engages.codjoueur=Joueurs.codeJ where Evolution.tour=? and Evolution.concours=?"
         " and Engages.concours=? and Evolution.equipe=? and Evolution.joueur>0",
         {"Engages", "Evolution"}},
        {"the comparison kept off the indexes, but the loops still led by the entries",
         "select distinct Engages.numengag from Evolution inner join Engages on Evolution.joueur=Engages.codtirage"
         " inner join Joueurs on Engages.codjoueur=Joueurs.codeJ where Evolution.tour=? and Evolution.concours=?"
         " and Engages.concours=? and Evolution.equipe=? and +Evolution.joueur>0",
         {"Engages"}},
        {"the team's lookup in index order",
         "select distinct Engages.numengag from Evolution cross join Engages cross join Joueurs"
         " where Evolution.joueur=Engages.codtirage and Engages.codjoueur=Joueurs.codeJ and Evolution.tour=?"
         " and Evolution.concours=? and Engages.concours=? and Evolution.equipe=? and +Evolution.joueur>0",
         {}},
        {"a player's team found through the round's range of teams",
         "select equipe from Evolution where concours=? and tour=? and joueur=? and equipe>0",
         {"Evolution"}},
        {"a player's team found by the player",
         "select equipe from Evolution where concours=? and tour=? and joueur=? and +equipe>0",
         {}},
        {"the round read to count its missing results",
         "select count(*) from scores where concours=? and tour=? and score_1 is null and equipe_2>0",
         {}},
        {"every player", "select * from Joueurs", {"Joueurs"}},
        {"a player by his number", "select * from Joueurs where codeJ=?", {}},
        {"a player's number kept off its key", "select * from Joueurs where +codeJ=?", {"Joueurs"}},
        {"a draw code without its tournament", "select numengag from Engages where codtirage=?", {"Engages"}},
        {"a key fixed on one side of an OR only",
         "select * from scores where concours=? and (tour=? or equipe_1=?)",
         {}},
        {"a correlated subquery, the outer player known",
         "select * from Joueurs j where exists (select 1 from Engages e where e.codjoueur=j.codeJ and e.concours=?)",
         {"Joueurs"}},
    };
    // The check reads plans on the suite's shared database, built once for every test of the
    // suite.
    PlanCheck check(database->handle());
    for (const PlanCase& c : cases) {
        SCOPED_TRACE(c.what);
        const std::vector<PlanFault> faults = check.faults(QString::fromUtf8(c.sql));
        // Faults are gathered by table into a set, so a table faulted twice counts once.
        QSet<QString> tables;
        for (const PlanFault& fault : faults)
            tables.insert(fault.table);
        QStringList found(tables.begin(), tables.end());
        found.sort();
        // On a mismatch the plan's lines are printed to show where the lookup went.
        EXPECT_EQ(found, c.faultyTables) << check.plan(QString::fromUtf8(c.sql)).join(u'\n').toStdString();
    }

    // A statement that does not prepare is a failure that names the engine's message.
    try {
        // The table nowhere does not exist, so the statement cannot prepare and the engine's
        // message names it.
        check.faults(QStringLiteral("select nothing from nowhere"));
        // Reached only when faults returned without raising.
        ADD_FAILURE() << "no failure";
    } catch (const std::runtime_error& e) {
        EXPECT_NE(std::string(e.what()).find("nowhere"), std::string::npos) << e.what();
    }
}

}  // namespace
}  // namespace qv::test
