#pragma once
// An SQL text built only from string literals and numbers. There is deliberately no way
// to make one from a QString or std::string: user texts can reach the engine only as
// bound parameters, never spliced into the statement.
//
//   Sql("select * from Engages where concours=") << numconcours << " order by numengag"

#include <QString>
#include <cstddef>
#include <cstdint>

namespace qv::db {

class Sql {
public:
    template <std::size_t N>
    Sql(const char (&literal)[N]) : text_(QString::fromUtf8(literal, N - 1)) {}  // NOLINT: implicit on purpose

    template <std::size_t N>
    Sql& operator<<(const char (&literal)[N]) { text_ += QString::fromUtf8(literal, N - 1); return *this; }
    Sql& operator<<(std::int64_t number) { text_ += QString::number(number); return *this; }
    Sql& operator<<(int number) { return *this << static_cast<std::int64_t>(number); }
    Sql& operator<<(double) = delete;  // numbers spliced into SQL are whole numbers

    const QString& text() const { return text_; }

private:
    QString text_;
};

}  // namespace qv::db
