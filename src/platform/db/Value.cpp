/*
 * Provides the strict conversions of Value. Each reads the variant by its type and raises DbError
 * for Null and for values that do not convert. Numeric text goes through the shared number parsers
 * and date text through the date reader. Doubles become whole numbers by rounding halves to even,
 * with a range check. The opt forms map Null to nullopt and otherwise use the strict read.
 */
#include "Value.h"

#include "DbError.h"
#include "NumberText.h"
#include "platform/vb/DateReader.h"

#include <cmath>
#include <limits>

namespace qv::db {
namespace {

[[noreturn]] void nullValue() { throw DbError(QStringLiteral("Utilisation incorrecte de Null")); }

[[noreturn]] void mismatch(const QString& what)
{
    throw DbError(QStringLiteral("Type de données incompatible : %1").arg(what));
}

std::int64_t roundHalfEven(double v)
{
    const double r = std::nearbyint(v);  // the default rounding mode rounds halves to even
    // The ±9.2e18 bound stays inside the int64 range of about ±9.22e18, so the cast below is
    // defined; NaN and infinities raise too.
    if (!std::isfinite(r) || r < -9.2e18 || r > 9.2e18)
        throw DbError(QStringLiteral("Dépassement de capacité"));
    return static_cast<std::int64_t>(r);
}

}  // namespace

std::int64_t Value::toLong() const
{
    switch (type()) {
    case Type::Null:
        // nullValue and mismatch throw, so no case falls through into the next one.
        nullValue();
    case Type::Integer:
        return std::get<std::int64_t>(data_);
    case Type::Boolean:
        return std::get<bool>(data_) ? 1 : 0;
    case Type::Double:
        return roundHalfEven(std::get<double>(data_));
    case Type::Text: {
        const QString& t = std::get<QString>(data_);
        // Text read as a whole number is returned without passing through a double. Other numeric
        // text is rounded: "2.5" gives 2 and "3.5" gives 4.
        if (const auto whole = wholeNumberFromText(t))
            return *whole;
        if (const auto number = numberFromText(t))
            return roundHalfEven(*number);
        mismatch(QStringLiteral("« %1 » n'est pas un nombre").arg(t));
    }
    case Type::Date:
        mismatch(QStringLiteral("une date n'est pas un nombre"));
    }
    // No type reaches this point, because every case above returns or throws.
    return 0;
}

int Value::toInt() const
{
    const std::int64_t v = toLong();
    // For example, 3000000000 passes toLong but raises here.
    if (v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max())
        throw DbError(QStringLiteral("Dépassement de capacité (%1)").arg(v));
    return static_cast<int>(v);
}

double Value::toDouble() const
{
    switch (type()) {
    case Type::Null:
        nullValue();
    case Type::Integer:
        return static_cast<double>(std::get<std::int64_t>(data_));
    case Type::Boolean:
        return std::get<bool>(data_) ? 1.0 : 0.0;
    case Type::Double:
        return std::get<double>(data_);
    case Type::Text: {
        const QString& t = std::get<QString>(data_);
        if (const auto number = numberFromText(t))
            return *number;
        mismatch(QStringLiteral("« %1 » n'est pas un nombre").arg(t));
    }
    case Type::Date:
        mismatch(QStringLiteral("une date n'est pas un nombre"));
    }
    return 0;
}

QString Value::toText() const
{
    switch (type()) {
    case Type::Null:
        nullValue();
    case Type::Integer:
        return QString::number(std::get<std::int64_t>(data_));
    case Type::Boolean:
        // Booleans read as the text "1" or "0", the same form bind stores them in.
        return std::get<bool>(data_) ? QStringLiteral("1") : QStringLiteral("0");
    case Type::Double:
        // Fifteen significant digits: 0.1 gives "0.1" rather than a longer expansion.
        return QString::number(std::get<double>(data_), 'g', 15);
    case Type::Text:
        return std::get<QString>(data_);
    case Type::Date:
        return std::get<QDate>(data_).toString(Qt::ISODate);
    }
    return {};
}

QDate Value::toDate() const
{
    switch (type()) {
    case Type::Null:
        nullValue();
    case Type::Date:
        return std::get<QDate>(data_);
    case Type::Text: {
        const QString& t = std::get<QString>(data_);
        if (const auto d = vb::ReadDate(t))
            return *d;
        mismatch(QStringLiteral("« %1 » n'est pas une date").arg(t));
    }
    // Integers, doubles and booleans all end up here.
    default:
        mismatch(QStringLiteral("un nombre n'est pas une date"));
    }
}

bool Value::toBool() const
{
    if (isNull())
        nullValue();
    if (type() == Type::Boolean)
        return std::get<bool>(data_);
    if (type() == Type::Integer)
        return std::get<std::int64_t>(data_) != 0;
    return toDouble() != 0.0;
}

std::optional<QString> Value::optText() const
{
    if (isNull())
        return std::nullopt;
    return toText();
}

std::optional<std::int64_t> Value::optLong() const
{
    if (isNull())
        return std::nullopt;
    return toLong();
}

}  // namespace qv::db
