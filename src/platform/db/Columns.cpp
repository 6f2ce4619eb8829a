/*
 * Converts values between the program's forms and the forms stored in a column. A declared SQL
 * type picks a ColumnKind, toStorage checks and converts a value written into a column of that
 * kind, and fromStorage turns a stored value back into the program's types. The helpers in the
 * anonymous namespace raise DbError with a French message naming the column, so a write that does
 * not fit stops before anything reaches the engine.
 */
#include "Columns.h"

#include "DbError.h"
#include "NumberText.h"
#include "platform/vb/DateReader.h"
#include "platform/vb/Numbers.h"

#include <QRegularExpression>
#include <cmath>

namespace qv::db {
namespace {

// Raised when the value's type cannot become the column's kind; [[noreturn]] lets the callers'
// switch branches end without a return.
[[noreturn]] void mismatch(const ColumnInfo& c, const QString& what)
{
    throw DbError(QStringLiteral("Type de données incompatible pour le champ %1 : %2").arg(c.name, what));
}

[[noreturn]] void overflow(const ColumnInfo& c, const QString& what)
{
    throw DbError(QStringLiteral("Dépassement de capacité pour le champ %1 : %2").arg(c.name, what));
}

// Gives the integer view of a value bound for an integer or boolean column, and refuses dates.
// Text must pass IsNumeric first, so "12a" is a type mismatch, while "1e30" passes that test and
// then overflows.
std::int64_t wholeNumber(const ColumnInfo& c, const Value& v)
{
    switch (v.type()) {
    case Value::Type::Integer:
    case Value::Type::Boolean:
        return v.toLong();
    case Value::Type::Double: {
        const double d = v.toDouble();
        // The bound stays below the 64-bit integer maximum of about 9.22e18, so toLong never
        // converts a double outside its range; NaN and infinities are refused as well.
        if (!std::isfinite(d) || std::fabs(d) > 9.0e18)
            overflow(c, v.toText());
        return v.toLong();
    }
    case Value::Type::Text: {
        const QString t = v.toText();
        if (!vb::IsNumeric(t))
            mismatch(c, QStringLiteral("« %1 »").arg(t));
        // An empty optional from numberFromText counts as an overflow, since IsNumeric has already
        // accepted the text.
        const auto d = numberFromText(t);
        if (!d || !std::isfinite(*d) || std::fabs(*d) > 9.0e18)
            overflow(c, t);
        return v.toLong();
    }
    // Dates and any other value type end here.
    default:
        mismatch(c, QStringLiteral("une date"));
    }
}

// The bounds are inclusive: 32767 passes for SMALLINT, while 40000 raises an overflow that names
// "40000".
Value inRange(const ColumnInfo& c, std::int64_t n, std::int64_t low, std::int64_t high)
{
    if (n < low || n > high)
        overflow(c, QString::number(n));
    return Value(n);
}

}  // namespace

// A linear scan; the first column whose name matches, ignoring case, wins.
int TableInfo::columnIndex(const QString& wanted) const
{
    for (std::size_t i = 0; i < columns.size(); ++i)
        if (columns[i].name.compare(wanted, Qt::CaseInsensitive) == 0)
            return static_cast<int>(i);
    return -1;
}

// The declared type is trimmed and upper-cased, so " varchar(30) " gives Text with maxLength 30.
// An unknown or empty declaration gives Any. maxLength is reset to 0 first, so callers see 0 for
// every type without a size.
ColumnKind kindOfDeclaredType(const QString& declared, int* maxLength)
{
    // Only VARCHAR(n) and TEXT(n) carry a length; any other sized type, such as DECIMAL(10), falls
    // through to Any.
    static const QRegularExpression sized(QStringLiteral("^(VARCHAR|TEXT)\\s*\\(\\s*(\\d+)\\s*\\)$"));
    const QString t = declared.trimmed().toUpper();
    if (maxLength)
        *maxLength = 0;
    if (t == u"SMALLINT")
        return ColumnKind::Int16;
    if (t == u"INTEGER" || t == u"INT")
        return ColumnKind::Int32;
    if (t == u"BOOLEAN")
        return ColumnKind::Boolean;
    if (t == u"DATE")
        return ColumnKind::Date;
    if (t == u"DOUBLE" || t == u"REAL" || t == u"FLOAT")
        return ColumnKind::Double;
    if (t == u"TEXT" || t == u"VARCHAR")
        return ColumnKind::Text;
    if (const auto m = sized.match(t); m.hasMatch()) {
        if (maxLength)
            *maxLength = m.captured(2).toInt();
        return ColumnKind::Text;
    }
    return ColumnKind::Any;
}

// The null check comes before the kind switch, so no conversion ever sees a null.
Value toStorage(const ColumnInfo& c, const Value& v)
{
    if (v.isNull()) {
        if (c.notNull)
            throw DbError(QStringLiteral("Le champ %1 ne peut pas contenir la valeur Null").arg(c.name));
        return Value();
    }
    switch (c.kind) {
    case ColumnKind::Int16:
        return inRange(c, wholeNumber(c, v), -32768, 32767);
    case ColumnKind::Int32:
    case ColumnKind::AutoNumber:
        return inRange(c, wholeNumber(c, v), -2147483648LL, 2147483647LL);
    case ColumnKind::Boolean:
        // Booleans are stored as integer 0 or 1; any nonzero whole number, such as -1 or the text
        // "5", becomes 1.
        return Value(static_cast<std::int64_t>(wholeNumber(c, v) != 0 ? 1 : 0));
    case ColumnKind::Double:
        if (v.type() == Value::Type::Date)
            mismatch(c, QStringLiteral("une date"));
        if (v.type() == Value::Type::Text && !vb::IsNumeric(v.toText()))
            mismatch(c, QStringLiteral("« %1 »").arg(v.toText()));
        return Value(v.toDouble());
    case ColumnKind::Date: {
        if (v.type() == Value::Type::Date) {
            if (!v.toDate().isValid())
                mismatch(c, QStringLiteral("date invalide"));
            // Dates are stored as ISO text (yyyy-MM-dd), which fromStorage turns back into a
            // QDate.
            return Value(v.toDate().toString(Qt::ISODate));
        }
        // A number is refused here, even if it could stand for a date.
        if (v.type() != Value::Type::Text)
            mismatch(c, QStringLiteral("un nombre n'est pas une date"));
        const auto d = vb::ReadDate(v.toText());
        if (!d)
            mismatch(c, QStringLiteral("« %1 » n'est pas une date").arg(v.toText()));
        return Value(d->toString(Qt::ISODate));
    }
    case ColumnKind::Text: {
        const QString t = v.toText();
        // The length is counted in QString code units; a maxLength of 0 sets no limit.
        if (c.maxLength > 0 && t.size() > c.maxLength)
            throw DbError(QStringLiteral("Le champ %1 est trop petit pour « %2 » (%3 caractères au plus)")
                              .arg(c.name, t)
                              .arg(c.maxLength));
        return Value(t);
    }
    case ColumnKind::Any:
        // An untyped column keeps the value as given, except that booleans become 0 or 1 and dates
        // become their text.
        if (v.type() == Value::Type::Boolean)
            return Value(static_cast<std::int64_t>(v.toBool() ? 1 : 0));
        if (v.type() == Value::Type::Date)
            return Value(v.toText());
        return v;
    }
    return v;
}

Value fromStorage(ColumnKind kind, const Value& stored)
{
    if (stored.isNull())
        return stored;
    // A text value in a boolean column is returned as it is.
    if (kind == ColumnKind::Boolean && stored.type() != Value::Type::Text)
        return Value(stored.toBool());
    if (kind == ColumnKind::Date && stored.type() == Value::Type::Text) {
        const QDate d = QDate::fromString(stored.toText(), Qt::ISODate);
        // ISO text becomes a QDate; text that does not parse as a date stays text.
        if (d.isValid())
            return Value(d);
    }
    return stored;
}

}  // namespace qv::db
