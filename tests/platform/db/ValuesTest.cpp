// Checked writes, how values read back, and the comparison of texts.

#include "DbTestFixture.h"

using qv::db::DbError;
using qv::db::Recordset;
using qv::db::Value;

namespace {

using ValuesTest = DbTest;

TEST_F(ValuesTest, WritesAreCheckedAgainstTheColumn)
{
    struct Case {
        const char* table;
        const char* column;
        Value written;
        bool accepted;
        Value read = Value();
    };
    // The expected values mark the checks: nbparties takes -32768 to 32767, Engages.concours takes
    // up to 2147483647 and lieu takes 50 characters. Decimals round half to even (2.5 to 2, 3.5 to
    // 4), any nonzero number sets tireur, and only Prenom accepts Null.
    const Case cases[] = {
        {"Concours", "nbparties", 32767, true, 32767},
        {"Concours", "nbparties", -32768, true, -32768},
        {"Concours", "nbparties", 40000, false},
        {"Concours", "nbparties", -32769, false},
        {"Concours", "nbparties", "12", true, 12},
        {"Concours", "nbparties", " 7 ", true, 7},
        {"Concours", "nbparties", 2.5, true, 2},  // halves to even
        {"Concours", "nbparties", 3.5, true, 4},
        {"Concours", "nbparties", "abc", false},
        {"Concours", "nbparties", "12abc", false},
        {"Concours", "nbparties", "", false},
        {"Concours", "nbparties", QDate(2024, 1, 1), false},
        {"Concours", "nbparties", Value(), false},
        {"Engages", "concours", 2147483647, true, 2147483647},
        {"Engages", "concours", 3000000000LL, false},
        {"Concours", "date", QDate(2024, 12, 25), true, QDate(2024, 12, 25)},
        {"Concours", "date", "25/12/2024", true, QDate(2024, 12, 25)},
        {"Concours", "date", "25-12-24", true, QDate(2024, 12, 25)},
        {"Concours", "date", "5.1.2024", true, QDate(2024, 1, 5)},
        {"Concours", "date", "31/02/2024", false},
        {"Concours", "date", "demain", false},
        {"Concours", "date", 45000, false},
        {"Joueurs", "tireur", true, true, true},
        {"Joueurs", "tireur", 0, true, false},
        {"Joueurs", "tireur", 5, true, true},
        {"Joueurs", "tireur", "oui", false},
        {"Concours", "lieu", QString(50, u'x'), true, QString(50, u'x')},
        {"Concours", "lieu", QString(51, u'x'), false},
        {"Concours", "lieu", Value(), false},
        {"Joueurs", "Prenom", Value(), true, Value()},
    };
    // One row in each table gives every case a row to edit. Each case opens a fresh recordset and
    // edits its first row.
    bdd.Execute("INSERT INTO Concours (\"date\") VALUES ('2024-06-01')");
    bdd.Execute("INSERT INTO Engages (concours) VALUES (1)");
    bdd.Execute("INSERT INTO Joueurs (Nom, Prenom) VALUES ('Dupont', 'Jean')");
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.table) + "." + c.column + " = "
                     + (c.written.isNull() ? std::string("Null") : c.written.toText().toStdString()));
        Recordset rs = bdd.OpenTable(c.table);
        const Value before = rs[c.column].value();
        rs.Edit();
        const bool refused = !c.accepted;
        if (refused) {
            EXPECT_THROW(rs[c.column] = c.written, DbError);
            EXPECT_EQ(rs[c.column].value(), before);  // the refused value is not kept
        } else {
            rs[c.column] = c.written;
        }
        rs.Update();
        // A refused write leaves the stored value as it was. An accepted one stores the converted
        // value, for example " 7 " as 7 and "25-12-24" as 25 December 2024.
        EXPECT_EQ(bdd.OpenTable(c.table)[c.column].value(), refused ? before : c.read);
    }
}

TEST_F(ValuesTest, ReadsAreStrictAboutNullAndTypes)
{
    bdd.Execute("INSERT INTO Joueurs (Nom, tireur) VALUES ('Dupont', 1)");
    Recordset rs = bdd.OpenTable("Joueurs");
    // Reading Null as text throws, while optText gives nullopt instead.
    EXPECT_THROW(rs["Prenom"].toText(), DbError);
    EXPECT_EQ(rs["Prenom"].optText(), std::nullopt);
    // "Dupont" is not a number, so toLong throws.
    EXPECT_THROW(rs["Nom"].toLong(), DbError);
    EXPECT_EQ(rs["tireur"].value(), Value(true));  // booleans read as booleans, stored 0/1
    EXPECT_EQ(rs["tireur"].toLong(), 1);
    EXPECT_TRUE(Value(-1).toBool());
    EXPECT_TRUE(Value(5).toBool());
    // The text "0" reads as false, while -1 and 5 both read as true.
    EXPECT_FALSE(Value("0").toBool());
    EXPECT_EQ(Value("0005").toLong(), 5);
    // 3000000000 is beyond the int range.
    EXPECT_THROW(Value(3000000000LL).toInt(), DbError);
}

TEST_F(ValuesTest, EngineChecksBackTheRulesForPlainSql)
{
    bdd.Execute("INSERT INTO Concours (\"date\") VALUES ('2024-06-01')");
    EXPECT_THROW(bdd.Execute("UPDATE Concours SET nbparties = 40000"), DbError);
    EXPECT_THROW(bdd.Execute("UPDATE Concours SET nbparties = 'abc'"), DbError);
    // Plain SQL skips the recordset's checks, yet the engine refuses the same values. These are a
    // number out of range, a non-numeric text, a day that does not exist, a boolean other than 0
    // or 1, and a code with a leading space.
    EXPECT_THROW(bdd.Execute("UPDATE Concours SET \"date\" = '2024-02-30'"), DbError);
    EXPECT_THROW(bdd.Execute("INSERT INTO Joueurs (tireur) VALUES (-1)"), DbError);
    EXPECT_THROW(bdd.Execute("INSERT INTO typconcours (type, Libelle) VALUES (' 2', 'x')"), DbError);
    // Passed as a parameter, the text "4" is accepted into the whole-number column, and 1 row
    // changes.
    EXPECT_EQ(bdd.Execute("UPDATE Concours SET nbparties = ?", {"4"}), 1);
}

TEST_F(ValuesTest, TextComparesIgnoringLetterCaseButNotAccents)
{
    for (const char* nom : {"ÉMILE", "Dupont", "Zoé", "Eric"})
        bdd.Execute("INSERT INTO Joueurs (Nom) VALUES (?)", {nom});
    // "émile" finds ÉMILE and "dupont" finds Dupont, but "emile" and "ZOE" find nothing, because
    // accents count.
    EXPECT_EQ(count("SELECT count(*) FROM Joueurs WHERE Nom = ?", {"émile"}), 1);
    EXPECT_EQ(count("SELECT count(*) FROM Joueurs WHERE Nom = ?", {"dupont"}), 1);
    EXPECT_EQ(count("SELECT count(*) FROM Joueurs WHERE Nom = ?", {"emile"}), 0);
    EXPECT_EQ(count("SELECT count(*) FROM Joueurs WHERE Nom = ?", {"ZOE"}), 0);

    std::vector<QString> order;
    for (Recordset rs = bdd.OpenSnapshot("SELECT Nom FROM Joueurs ORDER BY Nom"); !rs.EOF(); rs.MoveNext())
        order.push_back(rs["Nom"].toText());
    // É sorts with E, and its M comes before Eric's R, so ÉMILE falls between Dupont and Eric.
    EXPECT_EQ(order, (std::vector<QString>{"Dupont", "ÉMILE", "Eric", "Zoé"}));  // French order
}

TEST_F(ValuesTest, IsNumericHasVbsMeaningInSql)
{
    const std::pair<Value, bool> cases[] = {
        {"12", true}, {" 12 ", true}, {"-1.5", true}, {"1e3", true},    {"0005", true},   {5, true},
        {2.5, true},  {"", false},    {"abc", false}, {"1.2.3", false}, {"12abc", false}, {Value(), false},
    };
    // Through count, isnumeric yields 1 or 0. Spaces, a sign, an exponent and leading zeros still
    // count as numeric, while empty text, Null, two points and trailing letters do not.
    for (const auto& [value, numeric] : cases)
        EXPECT_EQ(count("SELECT isnumeric(?)", {value}), numeric ? 1 : 0)
            << value.optText().value_or("Null").toStdString();
}

TEST_F(ValuesTest, UpdateOfARowDeletedMeanwhileRaises)
{
    bdd.Execute("INSERT INTO Concours (\"date\") VALUES ('2024-06-01')");
    Recordset rs = bdd.OpenTable("Concours");
    rs.Edit();
    rs["lieu"] = "Paris";
    // The row is deleted under the pending edit. Update throws, and the deletion stands.
    bdd.Execute("DELETE FROM Concours");
    EXPECT_THROW(rs.Update(), DbError);
    EXPECT_EQ(count("SELECT count(*) FROM Concours"), 0);
}

}  // namespace
