// The statements read from source texts: literals joined, numbers and text constants spliced
// in, Sql variables followed through their function, and what cannot be read reported.

#include "SqlInSources.h"

#include <gtest/gtest.h>

namespace qv::test {
namespace {

// One source text with what the reader should get from it: the statements as "function: sql"
// strings in the order found, and the lines, counted from 1, that it should report as unreadable.
struct SourceCase {
    const char* what;
    const char* source;
    QStringList statements;  // "function: sql"
    QList<int> unreadableLines;
};

// Joins each statement's function and text, so a whole case compares as one ordered list; file and
// line are left out of the comparison.
QStringList statementsOf(const SqlInSources& found)
{
    QStringList texts;
    for (const SourceStatement& s : found.statements)
        texts << s.function + QStringLiteral(": ") + s.sql;
    return texts;
}

TEST(SqlInSources, ReadsEveryStatementOrSaysWhereItCannot)
{
    // The second case writes common::anonymous and expects this entry's text, so the constant is
    // looked up without its namespace.
    const QMap<QString, QString> constants = {{QStringLiteral("anonymous"), QStringLiteral("isnumeric(Nom)")}};
    const SourceCase cases[] = {
        {"literals joined, a number spliced in",
         "int count(db::Database& db, int n) {\n"
         "    return db.OpenSnapshot(Sql(\"select count(*) as n from Engages\"\n"
         "                               \" where concours=\") << n << \" and tireur=?\", {true})[\"n\"].toInt();\n"
         "}\n",
         {"count: select count(*) as n from Engages where concours=2 and tireur=?"},
         {}},
        {"a text constant spliced in, a literal run straight, comments left out",
         "namespace qv {\nvoid Deletion::run() {\n"
         "    // bdd.Execute(Sql(\"delete from Concours\"));\n"
         "    bdd.Execute(db::Sql(\"delete from Joueurs where \") << common::anonymous);  /* Sql(\"x\") */\n"
         "    bdd.Execute(\"delete from [melee2]\");\n}\n}\n",
         {"Deletion::run: delete from Joueurs where isnumeric(Nom)", "Deletion::run: delete from [melee2]"},
         {}},
        {"an Sql variable built up in its function",
         "std::vector<int> read(db::Database& db, bool upTo) {\n"
         "    db::Sql sql(\"select numengag from Engages where concours = ?\");\n"
         "    if (upTo) {\n        sql << \" and numengag <= \" << 12;\n    }\n"
         "    sql << \" order by numengag\";\n"
         "    auto rs = db.OpenSnapshot(sql, {1});\n}\n",
         {"read: select numengag from Engages where concours = ? and numengag <= 2 order by numengag"},
         {}},
        {"a query definition's name is no statement",
         "void define(db::Database& db) { db.CreateQueryDef(Sql(\"Joueurs_associés\"), Sql(\"select 1\")); }\n",
         {"define: select 1"},
         {}},
        {"texts the reader cannot follow",
         "void run(db::Database& db, const db::Sql& given, const QString& text) {\n"
         "    db.OpenSnapshot(given);\n"
         "    db.Execute(Sql(text));\n}\n",
         {},
         {2, 3}},
    };
    for (const SourceCase& c : cases) {
        SCOPED_TRACE(c.what);
        // Every case is read as case.cpp with the same constants map.
        const SqlInSources found = sqlInSource(QStringLiteral("case.cpp"), QString::fromUtf8(c.source), constants);
        EXPECT_EQ(statementsOf(found), c.statements);
        QList<int> lines;
        for (const UnreadableStatement& place : found.unreadable)
            lines << place.line;
        // In the last case these are 2 and 3: the OpenSnapshot of a parameter and the Sql built
        // from a QString, neither of which has literal text.
        EXPECT_EQ(lines, c.unreadableLines);
    }
}

TEST(SqlInSources, TextConstantsAreTheCharArraysOfTheSources)
{
    // The array's adjacent literals are joined, so "a" "b" gives "ab", and the char pointer is
    // left out, as the last check expects.
    const auto constants =
        sqlTextConstants(QStringLiteral("inline constexpr char anonymousPlayerSqlCondition[] = \"isnumeric(Nom)\";\n"
                                        "static const char other[] = \"a\" \"b\";\nconst char* pointer = \"no\";\n"));
    EXPECT_EQ(constants.value(QStringLiteral("anonymousPlayerSqlCondition")), QStringLiteral("isnumeric(Nom)"));
    EXPECT_EQ(constants.value(QStringLiteral("other")), QStringLiteral("ab"));
    EXPECT_FALSE(constants.contains(QStringLiteral("pointer")));
}

}  // namespace
}  // namespace qv::test
