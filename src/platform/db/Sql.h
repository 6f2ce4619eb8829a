#pragma once
// An SQL text built only from string literals and whole numbers. There is deliberately no
// way to make one from a QString, a std::string, a char pointer or a char buffer: user texts
// can reach the engine only as bound parameters, never spliced into the statement.
//
//   Sql("select * from Engages where concours=") << numconcours << " order by numengag"

#include <QString>
#include <concepts>
#include <cstddef>
#include <cstdint>

namespace qv::db {

class Sql {
public:
    template <std::size_t N>
    Sql(const char (&literal)[N]) : text_(QString::fromUtf8(literal, N - 1))
    {}  // NOLINT: implicit on purpose
    template <std::size_t N>
    Sql(char (&)[N]) = delete;  // a writable buffer is runtime text

    template <std::size_t N>
    Sql& operator<<(const char (&literal)[N])
    {
        text_ += QString::fromUtf8(literal, N - 1);
        return *this;
    }
    template <std::size_t N>
    Sql& operator<<(char (&)[N]) = delete;

    template <std::integral T>
    requires(!std::same_as<T, bool> && !std::same_as<T, char>) Sql& operator<<(T number)
    {
        text_ += QString::number(static_cast<long long>(number));
        return *this;
    }
    Sql& operator<<(double) = delete;  // numbers spliced into SQL are whole numbers

    const QString& text() const { return text_; }

private:
    QString text_;
};

}  // namespace qv::db
