// The stored draw tables on a real database copy: reading in stored order, and the import
// that replaces the rounds of its file in one go or changes nothing.

#include "draws/StoredDrawTables.h"
#include "StoredDrawText.h"
#include "support/FileContents.h"
#include "support/TempProgramFolder.h"

#include <gtest/gtest.h>

namespace qv::draws {
namespace {

using db::Sql;

// Each test gets its own temporary program folder and the database opened from it, so rows stored
// by one test are never seen by another.
class StoredDrawTablesTest : public ::testing::Test {
protected:
    test::TempProgramFolder folder;
    db::Database bdd = folder.openDatabase();

    // Writes one row through a recordset into the table named by the caller, so a test can fill
    // melee3 as well and check that reads keep to their own table; J1 to J6 take J[0] to J[5].
    void store(const char* table, const StoredRow& row)
    {
        auto rs = bdd.OpenTable(QString::fromUtf8(table));
        rs.AddNew();
        rs["njoueurs"] = row.njoueurs;
        rs["notour"] = row.notour;
        rs["J1"] = row.J[0];
        rs["J2"] = row.J[1];
        rs["J3"] = row.J[2];
        rs["J4"] = row.J[3];
        rs["J5"] = row.J[4];
        rs["J6"] = row.J[5];
        rs["t"] = row.t;
        rs.Update();
    }

    // Always writes to melee_2.csv in the test folder, overwriting the previous text, so each case
    // of a loop imports only its own lines.
    QString importFile(const std::string& text)
    {
        const QString path = folder.file(QStringLiteral("melee_2.csv"));
        test::writeFile(path, QByteArray::fromStdString(text));
        return path;
    }

    // Every field of every melee2 row in rowid order, ';'-separated, one line per row; equal dumps
    // before and after a call show that neither the values nor the row order changed.
    QString dump()
    {
        QString text;
        auto rs = bdd.OpenSnapshot(Sql("select * from melee2 order by rowid"));
        for (; !rs.EOF(); rs.MoveNext()) {
            for (int i = 0; i < rs.FieldCount(); ++i)
                text += rs[i].toText() + QStringLiteral(";");
            text += QStringLiteral("\n");
        }
        return text;
    }
};

TEST_F(StoredDrawTablesTest, ReadsTheRowsOfOneCountInStoredOrder)
{
    store("melee2", {12, 2, {3, 4, 1, 2, 0, 0}, 1});
    store("melee2", {13, 1, {1, 2, 3, 4, 0, 0}, 1});
    store("melee2", {12, 1, {1, 2, 3, 4, 0, 0}, 2});
    store("melee3", {12, 1, {1, 2, 3, 4, 5, 6}, 1});

    // Rows come back in insertion order (round 2 before round 1), without any sort; the count-13
    // row and the melee3 row are left out.
    EXPECT_EQ(readStoredRows(bdd, 2, 12),
              (std::vector<StoredRow>{{12, 2, {3, 4, 1, 2, 0, 0}, 1}, {12, 1, {1, 2, 3, 4, 0, 0}, 2}}));
    EXPECT_EQ(readStoredRows(bdd, 3, 12).size(), 1u);
    EXPECT_TRUE(readStoredRows(bdd, 2, 14).empty());
    EXPECT_FALSE(hasStoredDraws(1));
    EXPECT_FALSE(hasStoredDraws(4));
    // The file name follows the per-team count: 3 gives melee_3.csv.
    EXPECT_EQ(storedDrawFileName(3), QStringLiteral("melee_3.csv"));
}

TEST_F(StoredDrawTablesTest, AnImportReplacesOnlyTheRoundsOfItsFile)
{
    store("melee2", {12, 1, {9, 9, 9, 9, 0, 0}, 9});  // replaced
    store("melee2", {12, 3, {1, 2, 3, 4, 0, 0}, 1});  // kept: round 3 is not in the file
    store("melee2", {8, 1, {1, 2, 3, 4, 0, 0}, 1});   // kept: another count
    // The 8-player line comes first in the file; only the 12-player rounds 1 and 2 end up in
    // report.rounds, and the stored count-8 row stays alone.
    const std::string text = "8;1;5;6;7;8;0;0;2\r\n"  // other counts are not imported
                             + test::storedDrawText(12, 2, 2);

    StoredDrawImportReport report;
    // A return of 0 means the file was accepted; when a file is refused the return is the refused
    // line number instead.
    EXPECT_EQ(majmelee(bdd, 2, importFile(text), 12, &report), 0);
    EXPECT_EQ(report.rounds, (std::vector<int>{1, 2}));

    const auto rows = readStoredRows(bdd, 2, 12);
    ASSERT_EQ(rows.size(), 7u);  // round 3, then the 3 games of rounds 1 and 2
    EXPECT_EQ(rows[0], (StoredRow{12, 3, {1, 2, 3, 4, 0, 0}, 1}));
    // No row of the replaced round 1 survives, since all of them had 9 as their first code.
    for (std::size_t i = 1; i < rows.size(); ++i)
        EXPECT_NE(rows[i].J[0], 9);
    EXPECT_EQ(readStoredRows(bdd, 2, 8).size(), 1u);
}

// The file is read in blocks: lines that run across them, one longer than a block and a last
// line without its end are read whole.
TEST_F(StoredDrawTablesTest, ReadsTheFileAsAStreamOfWholeLines)
{
    std::string text = test::storedDrawText(1000, 2, 40);  // 10,000 lines, about 230 KB
    std::size_t lineEnd = 0;
    for (int line = 0; line < 5000; ++line)
        lineEnd = text.find("\r\n", lineEnd + 1);
    // The semicolons go just before that CRLF, making one line of over 100,000 bytes, longer than
    // a read block.
    text.insert(lineEnd, std::string(100000, ';'));  // fields after the ninth are ignored
    // Dropping the final CRLF leaves the last line without its end.
    text.resize(text.size() - 2);
    StoredDrawImport expected(1000);
    // Splits on '\n' alone, so every piece but the last keeps its trailing '\r' and reaches take
    // as the import itself would see it.
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t end = std::min(text.find('\n', at), text.size());
        expected.take(std::string_view(text).substr(at, end - at));
        at = end + 1;
    }
    ASSERT_EQ(expected.rounds().size(), 40u);

    // A stale row for round 40 that the import must replace.
    store("melee2", {1000, 40, {9, 9, 9, 9, 0, 0}, 9});
    StoredDrawImportReport report;
    EXPECT_EQ(majmelee(bdd, 2, importFile(text), 1000, &report), 0);
    EXPECT_FALSE(report.refusal.refused());
    EXPECT_EQ(report.rounds.size(), 40u);

    std::vector<StoredRow> rows;
    // The expected rows follow the rounds in the order rounds() gives them, then the lines of each
    // round in file order.
    for (const auto& [tour, lines] : expected.rounds())
        for (const StoredLine& line : lines)
            rows.push_back(line.row);
    EXPECT_EQ(readStoredRows(bdd, 2, 1000), rows);
    ASSERT_EQ(rows.size(), 10000u);
}

TEST_F(StoredDrawTablesTest, ARefusedFileChangesNothing)
{
    store("melee2", {12, 1, {9, 9, 9, 9, 0, 0}, 9});
    store("melee2", {8, 1, {1, 2, 3, 4, 0, 0}, 1});
    const QString before = dump();
    const std::string sound = test::storedDrawText(12, 2, 2);  // 6 lines
    const struct {
        const char* what;
        std::string text;
        StoredFileRefusal refusal;
    } cases[] = {
        {"eight fields on line 7", sound + "12;3;1;7;4;10;0;0\r\n",
         StoredFileRefusal::badLine(7, UnreadableLine::NotARow)},
        {"a code beyond the players on line 8", sound + "8;3;1;2;3;4;0;0;1\r\n12;3;1;2;3;13;0;0;1\r\n",
         StoredFileRefusal::roundFault(8, StoredRoundFault::Kind::CodeOutOfRange, 13, 3)},
        {"a player twice in round 3 on line 8",
         sound + "12;3;1;2;3;4;0;0;1\r\n12;3;5;6;7;1;0;0;2\r\n12;3;9;10;11;12;0;0;3\r\n",
         StoredFileRefusal::roundFault(8, StoredRoundFault::Kind::CodeTwice, 1, 3)},
        {"a round 0 on line 7", sound + "12;0;1;2;3;4;0;0;1\r\n",
         StoredFileRefusal::roundFault(7, StoredRoundFault::Kind::RoundBelowOne, 0, 0)},
        {"an empty line 4", sound.substr(0, sound.find("12;2")) + "\r\n" + sound.substr(sound.find("12;2")),
         StoredFileRefusal::badLine(4, UnreadableLine::Empty)},
        {"an empty last line 7", sound + "\r\n", StoredFileRefusal::badLine(7, UnreadableLine::Empty)},
        {"32768 on line 7", sound + "12;3;1;2;3;4;0;0;32768\r\n",
         StoredFileRefusal::badLine(7, UnreadableLine::NumberOutOfRange, "32768")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        StoredDrawImportReport report;
        // The return value is the refused line; each refusal field is then compared on its own, so
        // a wrong kind, code, round or number is reported separately.
        EXPECT_EQ(majmelee(bdd, 2, importFile(c.text), 12, &report), c.refusal.line);
        EXPECT_EQ(report.refusal.fault, c.refusal.fault);
        EXPECT_EQ(report.refusal.code, c.refusal.code);
        EXPECT_EQ(report.refusal.tour, c.refusal.tour);
        EXPECT_EQ(report.refusal.unreadable, c.refusal.unreadable);
        EXPECT_EQ(report.refusal.number, c.refusal.number);
        EXPECT_TRUE(report.rounds.empty());
        EXPECT_EQ(dump(), before);
    }

    // The temporary trigger, which lives only on this connection, aborts the first insert for
    // round 2, after round 1 has already been replaced.
    bdd.Execute(Sql("create temp trigger full before insert on melee2 when new.notour = 2 "
                    "begin select raise(abort, 'disque plein'); end"));
    EXPECT_THROW(majmelee(bdd, 2, importFile(sound), 12), db::DbError);
    // majmelee must throw DbError and leave the dump unchanged, so the replacement of every round
    // sits in one transaction.
    EXPECT_EQ(dump(), before) << "a failure part-way undoes the rounds already replaced";
}

}  // namespace
}  // namespace qv::draws
