/*
 * Runs structural and content checks on a built database and returns every problem found as a line
 * of text. The checks run in a fixed order: tables, indexes, views, languages, disciplines,
 * schedules, then the file's version and integrity. Each appends to the same list. Opening a table
 * or index, or selecting from a view, catches DbError and reports it as a problem. A failure of
 * the other queries raises DbError out of validateDatabase.
 */
#include "Validation.h"

#include "MessageRules.h"
#include "ScheduleRows.h"
#include "platform/db/InstalledTables.h"

#include <set>
#include <utility>
#include <vector>

namespace qv::mkdb {
namespace {

using db::Database;
using db::DbError;
using db::Recordset;
using db::Sql;
using db::TableColumns;

const std::set<std::pair<QString, QString>>& expectedIndexes()
{
    // Each entry pairs "table.index" with its comma-separated columns. The catalogue must match
    // this set exactly: an extra index, a missing one or a changed column list all produce a
    // problem.
    static const std::set<std::pair<QString, QString>> indexes = {
        {"Concours.PrimaryKey", "concours"},
        {"typconcours.PrimaryKey", "type,lang"},
        {"Joueurs.PrimaryKey", "codeJ"},
        {"Engages.Key1", "concours,codjoueur"},
        {"Engages.tirage", "concours,codtirage"},
        {"Evolution.Key1", "concours,tour,equipe"},
        {"scores.PrimaryKey", "concours,tour,equipe_1"},
        {"scores.EquipeKey1", "concours,tour,equipe_1"},
        {"usys_t2.SecondaryKey", "cle,partie"},
        {"usys_t3.SecondaryKey", "cle,partie"},
        {"traduc.alpha", "designation"},
        {"traduc.num", "numero"},
    };
    return indexes;
}

QStringList fieldNames(Recordset& rs)
{
    QStringList names;
    // Names come in recordset order, so a comparison also catches columns in another order.
    for (int i = 0; i < rs.FieldCount(); ++i)
        names << rs.FieldName(i);
    return names;
}

void checkTables(Database& db, QStringList& problems)
{
    for (const TableColumns& t : qv::db::installedTables()) {
        try {
            Recordset rs = db.OpenTable(t.table);
            // fieldNames is read a second time only to build the message.
            if (fieldNames(rs) != t.columns)
                problems << QStringLiteral("table %1 has the columns %2, expected %3")
                                .arg(t.table, fieldNames(rs).join(u','), t.columns.join(u','));
        } catch (const DbError& e) {
            // A table that cannot be opened is reported, and the loop goes on to the next table.
            problems << QStringLiteral("table %1: %2").arg(t.table, e.message());
        }
    }
}

void checkIndexes(Database& db, QStringList& problems)
{
    std::set<std::pair<QString, QString>> found;
    Recordset rs = db.OpenSnapshot("SELECT table_name, index_name, columns FROM index_catalogue");
    for (; !rs.EOF(); rs.MoveNext()) {
        const QString table = rs["table_name"].toText(), index = rs["index_name"].toText();
        // The key is built as "table.index" so the set compares directly with expectedIndexes.
        found.insert({table + u'.' + index, rs["columns"].toText()});
        try {
            // Every catalogued index is also opened through its table, whether or not it appears
            // in the expected set.
            db.OpenTable(table).Index(index);
        } catch (const DbError& e) {
            problems << QStringLiteral("index %1.%2: %3").arg(table, index, e.message());
        }
    }
    // A single line reports any difference, without naming the index.
    if (found != expectedIndexes())
        problems << QStringLiteral("the index catalogue does not list the program's indexes");
    // The database's own catalogue check is appended, whatever it returns.
    problems << db.CheckIndexCatalogue();
}

void checkView(Database& db, const Sql& select, const char* view, const QStringList& columns, QStringList& problems)
{
    try {
        Recordset rs = db.OpenSnapshot(select);
        if (fieldNames(rs) != columns)
            problems << QStringLiteral("view %1 gives %2, expected %3")
                            .arg(view, fieldNames(rs).join(u','), columns.join(u','));
    } catch (const DbError& e) {
        problems << QStringLiteral("view %1: %2").arg(view, e.message());
    }
}

void checkViews(Database& db, QStringList& problems)
{
    // The view names hold capitals and accented letters, so they are quoted in the SQL. Each view
    // must give exactly the listed columns, in that order.
    checkView(db, "SELECT * FROM \"copie_joueurs_opposés\"", "copie_joueurs_opposés",
              {"concours", "joueur", "opposant"}, problems);
    checkView(db, "SELECT * FROM \"copie_joueurs_associés\"", "copie_joueurs_associés",
              {"concours", "joueur", "equipier"}, problems);
    checkView(db, "SELECT * FROM \"Doublons_Associés\"", "Doublons_Associés", {"tour", "joueur", "equipier"}, problems);
    checkView(db, "SELECT * FROM \"Doublons_opposés\"", "Doublons_opposés", {"tour", "joueur", "opposant"}, problems);
}

void checkLanguages(Database& db, QStringList& problems)
{
    Recordset active = db.OpenSnapshot("SELECT count(*) AS n FROM traduc WHERE actif = 1");
    // Exactly one row of traduc may have actif = 1; zero rows or several rows are both reported.
    if (active["n"].toLong() != 1)
        problems << QStringLiteral("%1 active languages, expected exactly one").arg(active["n"].toLong());
    Recordset orphans =
        db.OpenSnapshot("SELECT count(*) AS n FROM langues WHERE lang NOT IN (SELECT numero FROM traduc)");
    if (orphans["n"].toLong() != 0)
        problems << QStringLiteral("messages of a language that traduc does not list");
    // Every language listed in traduc is checked. A language with no message rows reports all 181
    // numbers as missing.
    for (Recordset lang = db.OpenSnapshot("SELECT numero FROM traduc ORDER BY numero"); !lang.EOF(); lang.MoveNext()) {
        const int numero = lang["numero"].toInt();
        std::vector<MessageRow> rows;
        for (Recordset m = db.OpenSnapshot("SELECT num, mes FROM langues WHERE lang = ?", {numero}); !m.EOF();
             m.MoveNext())
            rows.push_back({m["num"].toLong(), m["mes"].optText()});
        problems << checkMessages(numero, rows);
    }
}

void checkDisciplines(Database& db, QStringList& problems)
{
    int readable = 0;
    for (Recordset rs = db.OpenSnapshot("SELECT type, lang FROM typconcours"); !rs.EOF(); rs.MoveNext()) {
        const QString code = rs["type"].toText();
        // A code must be one character long and a digit.
        if (code.size() != 1 || !code[0].isDigit())
            problems << QStringLiteral("discipline code \"%1\" is not a single digit").arg(code);
        // At least one discipline must belong to language 1.
        if (rs["lang"].toLong() == 1)
            ++readable;
    }
    if (readable == 0)
        problems << QStringLiteral("no discipline of language 1");
}

void checkFile(Database& db, QStringList& problems)
{
    Recordset version = db.OpenSnapshot("PRAGMA user_version");
    // user_version must equal schemaVersion.
    if (version[0].toLong() != schemaVersion)
        problems << QStringLiteral("schema version %1, expected %2").arg(version[0].toLong()).arg(schemaVersion);
    Recordset integrity = db.OpenSnapshot("PRAGMA integrity_check");
    // The integrity check passes only when its first row reads "ok"; an empty result is reported
    // with empty text.
    if (integrity.EOF() || integrity[0].toText() != u"ok")
        problems << QStringLiteral("integrity check: %1").arg(integrity.EOF() ? QString() : integrity[0].toText());
}

}  // namespace

QStringList validateDatabase(Database& db)
{
    QStringList problems;
    // Schedules are checked after disciplines and before the file's version and integrity, so
    // their problems appear in that position in the list.
    checkTables(db, problems);
    checkIndexes(db, problems);
    checkViews(db, problems);
    checkLanguages(db, problems);
    checkDisciplines(db, problems);
    problems << checkSchedules(db);
    checkFile(db, problems);
    return problems;
}

}  // namespace qv::mkdb
