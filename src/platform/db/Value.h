#pragma once
// A database value: Null, whole number, double, text, date or boolean.

#include <QDate>
#include <QString>
#include <cstdint>
#include <optional>
#include <variant>

namespace qv::db {

class Value {
public:
    enum class Type {
        Null,
        Integer,
        Double,
        Text,
        Date,
        Boolean
    };

    Value() = default;  // Null
    Value(int v) : data_(static_cast<std::int64_t>(v)) {}
    Value(long v) : data_(static_cast<std::int64_t>(v)) {}
    Value(long long v) : data_(static_cast<std::int64_t>(v)) {}
    Value(double v) : data_(v) {}
    Value(const QString& v) : data_(v) {}
    Value(const char* v) : data_(QString::fromUtf8(v)) {}
    Value(QDate v) : data_(v) {}
    Value(bool v) : data_(v) {}

    Type type() const { return static_cast<Type>(data_.index()); }
    bool isNull() const { return type() == Type::Null; }

    // Strict reads: Null, or a value that does not convert, raises DbError.
    std::int64_t toLong() const;  // whole numbers; booleans as 1/0; doubles and numeric
                                  // texts rounded half to even
    int toInt() const;            // as toLong, within 32 bits
    double toDouble() const;
    QString toText() const;  // numbers as plain decimal text, dates as yyyy-MM-dd
    QDate toDate() const;    // dates, and texts the date reader reads
    bool toBool() const;     // any non-zero number is true

    // For the nullable columns: std::nullopt for Null.
    std::optional<QString> optText() const;
    std::optional<std::int64_t> optLong() const;

    bool operator==(const Value&) const = default;

private:
    std::variant<std::monostate, std::int64_t, double, QString, QDate, bool> data_;
};

}  // namespace qv::db
