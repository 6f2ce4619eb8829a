#include "SqlFunctions.h"

#include "Connection.h"
#include "platform/vb/FrenchOrder.h"
#include "platform/vb/Numbers.h"

#include <QVarLengthArray>
#include <algorithm>

namespace qv::db {
namespace {

// A text of the engine as UTF-16, on the stack when it is plain ASCII (most names): sorting a
// column compares its texts tens of thousands of times, and a QString each time would be an
// allocation each time.
class Utf16Text {
public:
    Utf16Text(const void* utf8, int length)
    {
        const auto* bytes = static_cast<const unsigned char*>(utf8);
        if (std::any_of(bytes, bytes + length, [](unsigned char byte) { return byte >= 0x80; })) {
            other_ = QString::fromUtf8(static_cast<const char*>(utf8), length);
            view_ = other_;
            return;
        }
        ascii_.resize(length);
        std::copy(bytes, bytes + length, ascii_.data());
        view_ = QStringView(ascii_.data(), length);
    }
    Utf16Text(const Utf16Text&) = delete;
    Utf16Text& operator=(const Utf16Text&) = delete;
    QStringView view() const { return view_; }

private:
    QVarLengthArray<char16_t, 128> ascii_;
    QString other_;
    QStringView view_;
};

// The engine's NOCASE: the French order, letter case ignored.
int nocaseCollation(void*, int lengthA, const void* a, int lengthB, const void* b)
{
    const Utf16Text ta(a, lengthA), tb(b, lengthB);
    return vb::compareFrenchNoCase(ta.view(), tb.view());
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
        sqlite3_create_collation_v2(db, name, SQLITE_UTF8, conn, nocaseCollation, nullptr);
    sqlite3_create_function_v2(db, "isnumeric", 1, SQLITE_UTF8 | SQLITE_DETERMINISTIC, nullptr, isnumeric, nullptr,
                               nullptr, nullptr);
    sqlite3_create_function_v2(db, "numconcours_courant", 0, SQLITE_UTF8, conn, currentTournament, nullptr, nullptr,
                               nullptr);
}

}  // namespace qv::db
