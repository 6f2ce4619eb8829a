#include "SqlFunctions.h"

#include "Connection.h"
#include "platform/vb/FrenchOrder.h"
#include "platform/vb/Numbers.h"

#include <QCollator>

namespace qv::db {
namespace {

// French order, case ignored; texts the collator finds equal are then ordered by their case
// folding, so that "equal" means exactly "equal but for letter case".
int compareFrenchNoCase(void*, int lengthA, const void* a, int lengthB, const void* b)
{
    const QString sa = QString::fromUtf8(static_cast<const char*>(a), lengthA);
    const QString sb = QString::fromUtf8(static_cast<const char*>(b), lengthB);
    const int byCollator = vb::frenchCollator(false).compare(sa, sb);
    if (byCollator != 0)
        return byCollator < 0 ? -1 : 1;
    const int byFolding = sa.compare(sb, Qt::CaseInsensitive);
    return byFolding < 0 ? -1 : (byFolding > 0 ? 1 : 0);
}

void isnumeric(sqlite3_context* ctx, int, sqlite3_value** argv)
{
    int result = 0;
    switch (sqlite3_value_type(argv[0])) {
    case SQLITE_INTEGER:
    case SQLITE_FLOAT:
        result = 1;
        break;
    case SQLITE_TEXT: {
        const auto* text = reinterpret_cast<const char*>(sqlite3_value_text(argv[0]));
        result = vb::IsNumeric(QString::fromUtf8(text, sqlite3_value_bytes(argv[0]))) ? 1 : 0;
        break;
    }
    default:
        break;
    }
    sqlite3_result_int(ctx, result);
}

void currentTournament(sqlite3_context* ctx, int, sqlite3_value**)
{
    const auto* conn = static_cast<Connection*>(sqlite3_user_data(ctx));
    sqlite3_result_int64(ctx, conn->currentTournament);
}

}  // namespace

void registerSqlFunctions(sqlite3* db, Connection* conn)
{
    // Text columns are declared NOCASE, so that other SQLite tools read the file with their
    // own; files written before name the same comparison FRENCH_NOCASE.
    for (const char* name : {"NOCASE", "FRENCH_NOCASE"})
        sqlite3_create_collation_v2(db, name, SQLITE_UTF8, conn, compareFrenchNoCase, nullptr);
    sqlite3_create_function_v2(db, "isnumeric", 1, SQLITE_UTF8 | SQLITE_DETERMINISTIC, nullptr, isnumeric, nullptr,
                               nullptr, nullptr);
    sqlite3_create_function_v2(db, "numconcours_courant", 0, SQLITE_UTF8, conn, currentTournament, nullptr, nullptr,
                               nullptr);
}

}  // namespace qv::db
