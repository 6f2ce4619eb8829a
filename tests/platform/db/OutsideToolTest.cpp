// Any SQLCipher tool given the password opens the program's file and checks it, without the
// program's comparison or functions: the connection below is the library alone.

#include "DbTestFixture.h"

#include <QFile>
#include <sqlcipher/sqlite3.h>

namespace qv::db {
namespace {

class OutsideToolTest : public DbTest {
protected:
    // The rows an outside connection gets for `sql`, each row's columns joined by blanks.
    std::vector<QString> outsideRows(const char* sql) const
    {
        sqlite3* handle = nullptr;
        std::vector<QString> rows;
        if (sqlite3_open_v2(QFile::encodeName(folder.databasePath()).constData(), &handle, SQLITE_OPEN_READONLY,
                            nullptr)
            == SQLITE_OK) {
            const QByteArray key = folder.password().toUtf8();
            sqlite3_key(handle, key.constData(), static_cast<int>(key.size()));
            sqlite3_stmt* stmt = nullptr;
            if (sqlite3_prepare_v2(handle, sql, -1, &stmt, nullptr) != SQLITE_OK)
                rows.push_back(QStringLiteral("error: ") + QString::fromUtf8(sqlite3_errmsg(handle)));
            while (stmt && sqlite3_step(stmt) == SQLITE_ROW) {
                QStringList columns;
                for (int i = 0; i < sqlite3_column_count(stmt); ++i)
                    columns << QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(stmt, i)));
                rows.push_back(columns.join(u' '));
            }
            sqlite3_finalize(stmt);
        }
        sqlite3_close(handle);
        return rows;
    }
};

TEST_F(OutsideToolTest, ChecksTheFileWithTextsTheFrenchOrderSortsApart)
{
    for (const char* nom : {"ÉMILE", "émile", "Eric", "zoé", "Zoe", "Œuvre", "dupont"})
        bdd.Execute("INSERT INTO Joueurs (Nom, Prenom, licence, societe) VALUES (?, ?, ?, ?)", {nom, nom, nom, nom});
    for (const char* name : {"Éclair", "eclair", "ZÈBRE", "abeille", "Ça"})
        bdd.Execute("INSERT INTO traduc (numero, designation) VALUES (?, ?)", {200, name});
    for (const char* code : {"4 - Éé", "4 - ee", "4 - Ez"})
        bdd.Execute("INSERT INTO typconcours (type, Libelle, lang) VALUES (?, ?, 7)", {code, code});

    EXPECT_EQ(outsideRows("PRAGMA integrity_check"), (std::vector<QString>{"ok"}));
    EXPECT_EQ(outsideRows("SELECT count(*) FROM Joueurs WHERE Nom = 'DUPONT'"), (std::vector<QString>{"1"}));
}

}  // namespace
}  // namespace qv::db
