// Snapshots, dynasets, query definitions, the saved queries and transactions.

#include "DbTestFixture.h"

using qv::db::DbError;
using qv::db::Recordset;
using qv::db::Sql;
using qv::db::Transaction;
using qv::db::Value;

namespace {

// Fixture over DbTest with two helpers: one inserts a player by name and club, the other reads a
// query's rows through a snapshot.
class SqlRecordsetsTest : public DbTest {
protected:
    // The club defaults to an empty text, so callers that care only about the name pass one
    // argument.
    void addPlayer(const char* nom, const char* societe = "")
    {
        bdd.Execute("INSERT INTO Joueurs (Nom, societe) VALUES (?, ?)", {nom, societe});
    }
    // The rows of a query as (a, b, c) triples.
    std::vector<std::tuple<int, int, int>> triples(const Sql& sql)
    {
        std::vector<std::tuple<int, int, int>> rows;
        // Columns are read by position, so the query must yield at least three integer columns.
        // Rows keep the query's own order.
        for (Recordset rs = bdd.OpenSnapshot(sql); !rs.EOF(); rs.MoveNext())
            rows.emplace_back(rs[0].toInt(), rs[1].toInt(), rs[2].toInt());
        return rows;
    }
};

TEST_F(SqlRecordsetsTest, SnapshotKeepsTheRowsOfItsOpening)
{
    addPlayer("Dupont");
    Recordset snap = bdd.OpenSnapshot("SELECT codeJ, Nom, tireur FROM Joueurs");
    // Both the insert and the update come after the snapshot was opened, and neither may show in
    // it.
    addPlayer("Martin");
    bdd.Execute("UPDATE Joueurs SET Nom = 'Durand'");
    EXPECT_EQ(snap.RecordCount(), 1);
    EXPECT_EQ(snap["nom"].toText(), "Dupont");
    // addPlayer never sets tireur, and the test expects it to read back as the boolean false
    // rather than the number 0.
    EXPECT_EQ(snap["tireur"].value(), Value(false));
    snap.MoveNext();
    EXPECT_TRUE(snap.EOF());
    // A snapshot refuses writes and index choices alike.
    EXPECT_THROW(snap.AddNew(), DbError);
    EXPECT_THROW(snap.Index("PrimaryKey"), DbError);
}

TEST_F(SqlRecordsetsTest, SnapshotOfAJoinNamesColumnsByTable)
{
    addPlayer("Dupont");
    bdd.Execute("INSERT INTO Engages (concours, numengag, codjoueur, tireur) VALUES (1, 1, 1, 1)");
    Recordset rs = bdd.OpenSnapshot("SELECT * FROM Engages JOIN Joueurs ON Joueurs.codeJ = Engages.codjoueur");
    // Both tables have a tireur column, so the table-qualified name picks one: 1 in Engages, unset
    // and so false in Joueurs. A name found in only one table, like Nom, needs no prefix.
    EXPECT_EQ(rs["Engages.tireur"].value(), Value(true));
    EXPECT_EQ(rs["Joueurs.tireur"].value(), Value(false));
    EXPECT_EQ(rs["Nom"].toText(), "Dupont");
}

TEST_F(SqlRecordsetsTest, DynasetWritesThroughItsTable)
{
    addPlayer("Dupont", "Boule d'or");
    addPlayer("Martin");
    // The parameters differ in letter case from the stored row yet still match it.
    Recordset rs = bdd.OpenDynaset("SELECT * FROM Joueurs WHERE Nom = ? AND societe = ?", {"DUPONT", "boule d'or"});
    ASSERT_EQ(rs.RecordCount(), 1);
    bdd.Execute("UPDATE Joueurs SET licence = '123'");  // read afresh when the row becomes current
    rs.MoveFirst();
    EXPECT_EQ(rs["licence"].toText(), "123");
    // Edit then Update writes through the dynaset's single table, and the count query reads the
    // change back from the database.
    rs.Edit();
    rs["societe"] = "Club";
    rs.Update();
    EXPECT_EQ(count("SELECT count(*) FROM Joueurs WHERE societe = 'Club'"), 1);

    rs.AddNew();
    // The auto-number is readable right after AddNew, before Update, so the row can be looked up
    // by it afterwards.
    const std::int64_t codeJ = rs["codeJ"].toLong();
    rs["Nom"] = "Nouveau";
    rs.Update();
    // The added row joins the dynaset, so RecordCount goes from 1 to 2.
    EXPECT_EQ(rs.RecordCount(), 2);
    EXPECT_EQ(count(Sql("SELECT count(*) FROM Joueurs WHERE Nom = 'Nouveau' AND codeJ = ") << codeJ), 1);

    rs.MoveFirst();
    rs.Delete();
    // After Delete there is no current row, so reading a field throws until the cursor moves.
    EXPECT_THROW(rs["Nom"].toText(), DbError);
    EXPECT_EQ(count("SELECT count(*) FROM Joueurs WHERE Nom = 'Dupont'"), 0);

    // A join or DISTINCT has no single row of one table to write back to, so opening such a
    // dynaset throws at once.
    EXPECT_THROW(bdd.OpenDynaset("SELECT * FROM Joueurs JOIN Engages ON codeJ = codjoueur"), DbError);
    EXPECT_THROW(bdd.OpenDynaset("SELECT DISTINCT Nom FROM Joueurs"), DbError);
}

TEST_F(SqlRecordsetsTest, QueryDefinitionsComeAndGo)
{
    addEvolution(1, 1, 1, 1);
    const Sql name = "Joueurs_associés";
    bdd.CreateQueryDef(name, "SELECT concours, tour, joueur FROM Evolution WHERE concours = 1");
    // The query definition is selected like a table: it gives the one Evolution row of tournament
    // 1.
    EXPECT_EQ(bdd.OpenSnapshot("SELECT * FROM \"Joueurs_associés\"").RecordCount(), 1);
    // Creating a name that already exists throws, while deleting a name that is missing does not.
    EXPECT_THROW(bdd.CreateQueryDef(name, "SELECT 1"), DbError);
    bdd.DeleteQueryDef(name);
    EXPECT_THROW(bdd.OpenSnapshot("SELECT * FROM \"Joueurs_associés\""), DbError);
    bdd.DeleteQueryDef(name);  // already gone: nothing to do

    bdd.DeleteQueryDef("Doublons_Associés");  // the saved queries are not the session's to delete
    EXPECT_NO_THROW(bdd.OpenSnapshot("SELECT * FROM \"Doublons_Associés\""));
}

TEST_F(SqlRecordsetsTest, SavedQueriesPairTheDrawCodesOfATournament)
{
    // Tournament 1, round 1: team 1 = {1, 2} against team 3 = {3, 4}; round 2: team 1 = {1, 3}
    // against team 2 = {2, 4}. Tournament 2 repeats team {5, 6}. A bye row has no opponent.
    for (auto [tour, equipe, joueur] :
         {std::tuple{1, 1, 1}, {1, 1, 2}, {1, 3, 3}, {1, 3, 4}, {2, 1, 1}, {2, 1, 3}, {2, 2, 2}, {2, 2, 4}})
        addEvolution(1, tour, equipe, joueur);
    addGame(1, 1, 1, 3);
    addGame(1, 2, 1, 2);
    addGame(1, 2, 9, 0);
    for (int tour : {1, 2}) {
        addEvolution(2, tour, 5, 5);
        addEvolution(2, tour, 5, 6);
    }

    using Rows = std::vector<std::tuple<int, int, int>>;
    // Player 2 teamed with 1 in round 1 and with 4 in round 2, which gives the two rows.
    EXPECT_EQ(triples("SELECT * FROM \"copie_joueurs_associés\" WHERE concours = 1 AND joueur = 2 ORDER BY equipier"),
              (Rows{{1, 2, 1}, {1, 2, 4}}));
    // Player 3 faced 1 and 2 in round 1, then 2 and 4 in round 2. The test expects each opponent
    // once, so 2 appears a single time. The game of team 9 against 0 adds nothing.
    EXPECT_EQ(triples("SELECT * FROM \"copie_joueurs_opposés\" WHERE concours = 1 AND joueur = 3 ORDER BY opposant"),
              (Rows{{1, 3, 1}, {1, 3, 2}, {1, 3, 4}}));

    // These queries depend on the current tournament, and none is set yet.
    EXPECT_TRUE(triples("SELECT * FROM \"Doublons_opposés\"").empty());  // no tournament drawn yet
    bdd.SetCurrentTournament(1);
    // In tournament 1, players 1 and 4 met in both rounds, as did 3 and 2, so these are the only
    // pairs of repeated opponents. No two players of tournament 1 teamed twice.
    EXPECT_EQ(triples("SELECT * FROM \"Doublons_opposés\""), (Rows{{2, 1, 4}, {2, 3, 2}}));
    EXPECT_TRUE(triples("SELECT * FROM \"Doublons_Associés\"").empty());
    bdd.SetCurrentTournament(2);
    // Players 5 and 6 shared a team in both rounds of tournament 2.
    EXPECT_EQ(triples("SELECT * FROM \"Doublons_Associés\""), (Rows{{2, 5, 6}}));
    EXPECT_TRUE(triples("SELECT * FROM \"Doublons_opposés\"").empty());
}

TEST_F(SqlRecordsetsTest, TransactionsAreAllOrNothing)
{
    {
        // Leaving the scope without a commit undoes the insert.
        Transaction t(bdd);
        addPlayer("Annulé");
    }
    EXPECT_EQ(count("SELECT count(*) FROM Joueurs"), 0);
    {
        Transaction outer = bdd.BeginTrans();
        addPlayer("Gardé");
        {
            // The inner transaction ends uncommitted. The test expects its row to be gone even
            // though the outer one commits, and a second commit of the outer one to throw.
            Transaction inner(bdd);
            addPlayer("Annulé");
        }
        outer.commit();
        EXPECT_THROW(outer.commit(), DbError);
    }
    EXPECT_EQ(count("SELECT count(*) FROM Joueurs WHERE Nom = 'Gardé'"), 1);
    EXPECT_EQ(count("SELECT count(*) FROM Joueurs"), 1);
}

TEST_F(SqlRecordsetsTest, TextGoesInOnlyAsParameters)
{
    addPlayer("O'Brien");
    // The apostrophe travels as a parameter, and the match ignores letter case.
    EXPECT_EQ(count("SELECT count(*) FROM Joueurs WHERE Nom = ?", {"o'brien"}), 1);
    // The quoted condition stays a plain value, so it matches no name and 0 rows are deleted.
    EXPECT_EQ(bdd.Execute("DELETE FROM Joueurs WHERE Nom = ?", {"x' OR '1'='1"}), 0);
    EXPECT_THROW(bdd.Execute("DELETE FROM Joueurs; DELETE FROM Engages"), DbError);  // one statement at a time
    // Two values for one placeholder throw.
    EXPECT_THROW(bdd.Execute("DELETE FROM Joueurs WHERE Nom = ?", {"a", "b"}), DbError);
}

TEST_F(SqlRecordsetsTest, APreparedStatementRunsForEachRowAndRefusesWhatExecuteRefuses)
{
    {
        Transaction batch(bdd);
        auto insert = bdd.Prepare("INSERT INTO Joueurs (Nom, societe) VALUES (?, ?)");
        EXPECT_EQ(insert.run({"Abel", "Club A"}), 1);
        // A failed run throws but leaves the statement usable, and the committed batch keeps Abel
        // and Bruno: 2 rows in all.
        EXPECT_THROW(insert.run({QString(31, u'x'), "Club B"}), DbError);  // a name too long for its column
        EXPECT_EQ(insert.run({"Bruno", "Club B"}), 1);
        EXPECT_THROW(insert.run({"Carla", "Club C", "en trop"}), DbError);
        batch.commit();
    }
    EXPECT_EQ(count("SELECT count(*) FROM Joueurs"), 2);
    EXPECT_EQ(count("SELECT count(*) FROM Joueurs WHERE Nom = 'Bruno' AND societe = 'Club B'"), 1);
    {
        // Without a commit, Abel's deletion is undone and the count stays 2.
        Transaction abandoned(bdd);
        auto remove = bdd.Prepare("DELETE FROM Joueurs WHERE Nom = ?");
        EXPECT_EQ(remove.run({"Abel"}), 1);
        EXPECT_EQ(remove.run({"Personne"}), 0);
    }
    EXPECT_EQ(count("SELECT count(*) FROM Joueurs"), 2);
    EXPECT_THROW(bdd.Prepare("DELETE FROM Joueurs; DELETE FROM Engages"), DbError);  // one statement at a time
}

// The Sql type takes literals and whole numbers, never a text made at run time.
template <typename T>
concept Appendable = requires(Sql s, T t)
{
    s << t;
};
// A six-letter literal with its terminator is a const char[7]. Only such arrays of const char
// build an Sql; a pointer, a writable char array or a string class does not.
static_assert(std::is_constructible_v<Sql, const char (&)[7]>);
static_assert(!std::is_constructible_v<Sql, QString>);
static_assert(!std::is_constructible_v<Sql, std::string>);
static_assert(!std::is_constructible_v<Sql, const char*>);
static_assert(!std::is_constructible_v<Sql, char (&)[16]>);
static_assert(Appendable<int> && Appendable<std::int64_t> && Appendable<const char (&)[3]>);
// Doubles, string classes, pointers and writable buffers cannot be appended either; only whole
// numbers and literals can.
static_assert(!Appendable<QString> && !Appendable<const char*> && !Appendable<double> && !Appendable<char (&)[16]>);

}  // namespace
