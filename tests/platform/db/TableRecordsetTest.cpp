// Table recordsets: seeks on the logical indexes, walking on, writing while walking,
// auto-numbers, defaults, names in any case, positional fields.

#include "DbTestFixture.h"

#include <vector>

using qv::db::DbError;
using qv::db::Recordset;
using qv::db::Value;

namespace {

using TableRecordsetTest = DbTest;

TEST_F(TableRecordsetTest, SeekEqualThenMoveNextGivesTheTeamInInsertionOrderAndWalksOn)
{
    // Team 5 of round 1 in tournament 1 gets players 10, 12 and 15, inserted between rows with
    // other keys.
    addEvolution(1, 1, 5, 10);
    addEvolution(1, 1, 3, 11);
    addEvolution(1, 1, 5, 12);
    addEvolution(1, 2, 5, 13);
    addEvolution(2, 1, 5, 14);
    addEvolution(1, 1, 5, 15);

    Recordset rs = bdd.OpenTable("Evolution");
    rs.Index("Key1");
    // Key1 is sought with three values. The test expects the first matching row, and rows with
    // equal keys then follow in their insertion order.
    rs.Seek("=", {1, 1, 5});
    ASSERT_FALSE(rs.NoMatch());
    std::vector<int> team;
    while (!rs.EOF() && rs["concours"].toInt() == 1 && rs["tour"].toInt() == 1 && rs["equipe"].toInt() == 5) {
        team.push_back(rs["joueur"].toInt());
        rs.MoveNext();
    }
    EXPECT_EQ(team, (std::vector<int>{10, 12, 15}));
    ASSERT_FALSE(rs.EOF());  // the walk goes on past the key, in index order
    EXPECT_EQ(rs["tour"].toInt(), 2);
    EXPECT_EQ(rs["joueur"].toInt(), 13);
    // After player 13 comes tournament 2's row, player 14, then the end. Moving on from EOF
    // throws.
    rs.MoveNext();
    EXPECT_EQ(rs["joueur"].toInt(), 14);
    rs.MoveNext();
    EXPECT_TRUE(rs.EOF());
    EXPECT_THROW(rs.MoveNext(), DbError);
}

TEST_F(TableRecordsetTest, SeekAtLeastGivesTheRoundsGamesByAscendingFirstTeam)
{
    addGame(1, 2, 7, 8);
    addGame(1, 3, 1, 2);
    addGame(1, 2, 1, 2);
    addGame(2, 1, 1, 2);
    addGame(1, 1, 5, 6);
    addGame(1, 2, 3, 4);
    addGame(1, 2, 3, 0);  // a second game with the same first team is accepted

    Recordset rs = bdd.OpenTable("Scores");
    rs.Index("PrimaryKey");
    // The third value 0 lies below every first team of round 2, so the seek lands on round 2's
    // first game. The expected order runs by equipe_1, with the two games of team 3 in insertion
    // order: (3, 4) before (3, 0).
    rs.Seek(">=", {1, 2, 0});
    ASSERT_FALSE(rs.NoMatch());
    std::vector<std::pair<int, int>> games;
    for (; !rs.EOF() && rs["tour"].toInt() == 2; rs.MoveNext())
        games.emplace_back(rs["equipe_1"].toInt(), rs["equipe_2"].toInt());
    EXPECT_EQ(games, (std::vector<std::pair<int, int>>{{1, 2}, {3, 4}, {3, 0}, {7, 8}}));

    rs.Seek(">=", {1, 0});  // round 0: the first game of round 1
    EXPECT_EQ(rs["tour"].toInt(), 1);
    EXPECT_EQ(rs["equipe_1"].toInt(), 5);

    // On EquipeKey1, (1, 3, 1) finds round 3's game of team 1 against 2. The one-value seek for 3
    // and beyond finds nothing, so NoMatch and EOF both hold.
    rs.Index("EquipeKey1");
    rs.Seek("=", {1, 3, 1});
    EXPECT_EQ(rs["equipe_2"].toInt(), 2);
    rs.Seek(">=", {3});
    EXPECT_TRUE(rs.NoMatch());
    EXPECT_TRUE(rs.EOF());
}

TEST_F(TableRecordsetTest, TextSeeksFollowTheColumnsComparison)
{
    Recordset disciplines = bdd.OpenTable("typconcours");
    disciplines.Index("PrimaryKey");
    disciplines.Seek("=", {"2"});  // the code alone
    ASSERT_FALSE(disciplines.NoMatch());
    // No row is inserted here: code 2 is found among the rows typconcours already holds.
    EXPECT_EQ(disciplines["Libelle"].toText(), "Triplette");

    Recordset languages = bdd.OpenTable("traduc");
    languages.Index("alpha");
    // The alpha index ignores letter case, so all three spellings of the name match.
    for (const char* name : {"français", "FRANÇAIS", "Français"}) {
        languages.Seek("=", {name});
        EXPECT_FALSE(languages.NoMatch()) << name;
    }
    languages.Seek("=", {"francais"});  // accents matter
    EXPECT_TRUE(languages.NoMatch());

    // Packed schedule keys differ by letter case alone and must stay apart.
    bdd.Execute("INSERT INTO usys_t2 (cle, premier, suite, partie) VALUES ('A0', 'x', 'upper', 1), "
                "('a0', 'z', 'lower2', 2), ('a0', 'y', 'lower1', 1)");
    Recordset usys = bdd.OpenTable("usys_t2");
    usys.Index("SecondaryKey");
    usys.Seek("=", {"a0"});
    std::vector<QString> rows;
    for (; !usys.EOF() && usys[0].toText() == "a0"; usys.MoveNext())
        rows.push_back(usys[2].toText());
    // The two a0 rows come back as lower1 then lower2, the reverse of their insertion, and the A0
    // row stays out of the walk.
    EXPECT_EQ(rows, (std::vector<QString>{"lower1", "lower2"}));
    usys.Seek("=", {"A0"});
    EXPECT_EQ(usys["suite"].toText(), "upper");
}

TEST_F(TableRecordsetTest, NullOrAbsentKeysDoNotMatch)
{
    addEvolution(1, 1, 1, 1);
    Recordset rs = bdd.OpenTable("Evolution");
    rs.Index("Key1");
    // A Null key value matches nothing, even where a row exists.
    rs.Seek("=", {1, Value()});
    EXPECT_TRUE(rs.NoMatch());
    // No row has round 9. A failed seek leaves no current row, so reading a field throws.
    rs.Seek("=", {1, 9});
    EXPECT_TRUE(rs.NoMatch());
    EXPECT_TRUE(rs.EOF());
    EXPECT_THROW(rs["joueur"].toInt(), DbError);
    EXPECT_THROW(rs.Seek("=", {1, 1, 1, 1}), DbError);  // more values than the index has
    EXPECT_THROW(rs.Index("NoSuchIndex"), DbError);
}

TEST_F(TableRecordsetTest, WalkStaysRightWhileRowsAreEditedAddedAndDeleted)
{
    for (int e = 1; e <= 5; ++e)
        addEvolution(1, 1, e, e);
    Recordset rs = bdd.OpenTable("Evolution");
    rs.Index("Key1");
    rs.Seek(">=", {1, 1});
    // A second recordset on the same table makes the additions, so rs must follow writes made
    // through another handle and through plain SQL.
    Recordset other = bdd.OpenTable("Evolution");
    std::vector<int> seen;
    while (!rs.EOF()) {
        const int equipe = rs["equipe"].toInt();
        seen.push_back(equipe);
        rs.Edit();
        rs["joueur"] = 100 + equipe;  // not a key column
        rs.Update();
        if (equipe == 2) {
            other.AddNew();  // ahead of the cursor: seen once
            other["concours"] = 1;
            other["tour"] = 1;
            other["equipe"] = 4;
            other.Update();
            other.AddNew();  // behind it: not seen
            other["concours"] = 1;
            other["tour"] = 1;
            other["equipe"] = 1;
            other.Update();
            bdd.Execute("DELETE FROM Evolution WHERE equipe = 3");
        }
        if (equipe == 5)
            rs.Delete();  // the current row goes; the walk still ends
        rs.MoveNext();
    }
    // Trace: rows 1 and 2 are seen, the deletion of 3 skips it, and then come the original 4, the
    // 4 added ahead of the cursor, and 5. The added 1 lies behind the cursor and is never seen.
    // Players 101, 102, 104 and 104 stay above 100, because row 5 was deleted.
    EXPECT_EQ(seen, (std::vector<int>{1, 2, 4, 4, 5}));
    EXPECT_EQ(count("SELECT count(*) FROM Evolution WHERE joueur >= 100"), 4);
    EXPECT_EQ(count("SELECT count(*) FROM Evolution WHERE equipe = 5"), 0);
}

TEST_F(TableRecordsetTest, EditingAKeyMovesTheRowInTheIndex)
{
    for (int e = 1; e <= 3; ++e)
        addEvolution(1, 1, e, e);
    Recordset rs = bdd.OpenTable("Evolution");
    rs.Index("Key1");
    rs.Seek("=", {1, 1, 1});
    rs.Edit();
    // Setting equipe to 9 moves the row after rows 2 and 3 in Key1, so MoveNext from its new place
    // reaches EOF.
    rs["equipe"] = 9;
    rs.Update();
    EXPECT_EQ(rs["equipe"].toInt(), 9);
    rs.MoveNext();  // on from its new place: past the end
    EXPECT_TRUE(rs.EOF());
}

TEST_F(TableRecordsetTest, AutoNumberIsReadableAtAddNewAndNeverReused)
{
    Recordset players = bdd.OpenTable("joueurs");
    players.AddNew();
    const std::int64_t first = players["codeJ"].toLong();
    players["Nom"] = "Dupont";
    players.Update();
    players.AddNew();
    const std::int64_t second = players["codeJ"].toLong();
    players["Nom"] = "Martin";
    players.Update();
    // Each AddNew hands out the next number, so the second row is first + 1.
    EXPECT_EQ(second, first + 1);

    players.Index("PrimaryKey");
    players.Seek("=", {second});
    EXPECT_EQ(players["Nom"].toText(), "Martin");
    players.Edit();
    EXPECT_THROW(players["codeJ"] = 5, DbError);  // numbered by the engine only
    players.CancelUpdate();
}

TEST_F(TableRecordsetTest, AbandonedAddNewLeavesNoRowAndDeletedNumbersStayUsed)
{
    Recordset players = bdd.OpenTable("Joueurs");
    players.AddNew();
    players["Nom"] = "Dupont";
    players.Update();
    players.AddNew();
    players["Nom"] = "Abandonné";
    players.CancelUpdate();
    // CancelUpdate drops the pending row, so only Dupont counts.
    EXPECT_EQ(players.RecordCount(), 1);
    players.AddNew();
    const std::int64_t last = players["codeJ"].toLong();
    players.Update();
    // The highest number is deleted and the database reopened. The next number is still above it,
    // so a deleted number is not handed out again.
    bdd.Execute(qv::db::Sql("DELETE FROM Joueurs WHERE codeJ = ") << last);

    bdd.Close();
    bdd = folder.openDatabase();
    Recordset again = bdd.OpenTable("Joueurs");
    again.AddNew();
    EXPECT_GT(again["codeJ"].toLong(), last);
    again.Update();
    Recordset second = bdd.OpenTable("Joueurs");  // two pending rows get two numbers
    second.AddNew();
    again.AddNew();
    EXPECT_NE(second["codeJ"].toLong(), again["codeJ"].toLong());
}

TEST_F(TableRecordsetTest, NewRowsReadTheirDefaults)
{
    struct Case {
        const char* table;
        const char* set;  // a column the writer sets
        Value value;
        const char* column;
        Value expected;
    };
    // Each case sets one column the table requires and reads another that it leaves to its
    // default: 0 for the first three, Null for both scores.
    const Case cases[] = {
        {"Concours", "date", QDate(2024, 6, 1), "avancement", 0},
        {"tabexempts", "exempt", 3, "aparié", 0},
        {"Engages", "numengag", 1, "codtirage", 0},
        {"scores", "equipe_1", 1, "score_1", Value()},
        {"scores", "equipe_1", 1, "score_2", Value()},
    };
    for (const Case& c : cases) {
        Recordset rs = bdd.OpenTable(c.table);
        rs.AddNew();
        rs[c.set] = c.value;
        // The default must show on the pending row before Update, not only once the row is stored.
        EXPECT_EQ(rs[c.column].value(), c.expected) << c.table << "." << c.column << " before Update";
        rs.Update();
        Recordset stored = bdd.OpenTable(c.table);
        EXPECT_EQ(stored[c.column].value(), c.expected) << c.table << "." << c.column;
    }
}

TEST_F(TableRecordsetTest, NamesInAnyCaseAndFieldsByPosition)
{
    // The nine values fill melee2 by position, so the last field, t, holds 7.
    bdd.Execute("INSERT INTO melee2 VALUES (12, 1, 1, 2, 3, 4, 0, 0, 7)");
    Recordset rs = bdd.OpenTable("MELEE2");
    ASSERT_EQ(rs.FieldCount(), 9);
    EXPECT_EQ(rs.FieldName(8), "t");
    EXPECT_EQ(rs[8].toInt(), 7);
    EXPECT_EQ(rs["NJOUEURS"].toInt(), 12);
    // Position 9 is one past the last field and throws.
    EXPECT_THROW(rs[9].toInt(), DbError);
    EXPECT_THROW(rs["nosuchcolumn"].toInt(), DbError);
    EXPECT_THROW(bdd.OpenTable("nosuchtable"), DbError);

    Recordset tournaments = bdd.OpenTable("concours");
    // Table, index and column names resolve whatever their letter case.
    tournaments.Index("primarykey");
    tournaments.AddNew();
    tournaments["DATE"] = QDate(2024, 6, 1);
    tournaments["Resultats_13"] = 1;
    tournaments.Update();
    tournaments.MoveFirst();
    EXPECT_EQ(tournaments["resultats_13"].toLong(), 1);
}

}  // namespace
