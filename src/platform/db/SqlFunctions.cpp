#include "SqlFunctions.h"

#include "Connection.h"
#include "platform/vb/FrenchOrder.h"
#include "platform/vb/Numbers.h"

#include <QCollator>
#include <QStringDecoder>
#include <QVarLengthArray>

namespace qv::db {
namespace {

// A text of the engine as UTF-16 on the stack: sorting a column compares its texts tens of
// thousands of times, and a QString each time would be an allocation each time.
class Utf16Text {
public:
    Utf16Text(const void* utf8, int length) : buffer_(length)
    {
        QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::ConvertInitialBom);  // as QString::fromUtf8
        const QChar* end =
            decoder.appendToBuffer(buffer_.data(), QByteArrayView(static_cast<const char*>(utf8), length));
        size_ = end - buffer_.data();
    }
    QStringView view() const { return QStringView(buffer_.data(), size_); }

private:
    QVarLengthArray<QChar, 128> buffer_;  // n bytes of UTF-8 are at most n units of UTF-16
    qsizetype size_ = 0;
};

// French order, case ignored; texts the collator finds equal are then ordered by their case
// folding, so that "equal" means exactly "equal but for letter case".
int compareFrenchNoCase(void*, int lengthA, const void* a, int lengthB, const void* b)
{
    const Utf16Text ta(a, lengthA), tb(b, lengthB);
    const int byCollator = vb::frenchCollator(false).compare(ta.view(), tb.view());
    if (byCollator != 0)
        return byCollator < 0 ? -1 : 1;
    const int byFolding = ta.view().compare(tb.view(), Qt::CaseInsensitive);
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
