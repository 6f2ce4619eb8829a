#pragma once
#include <QString>
#include <stdexcept>

namespace qv::db {

// Every failure of the data layer: carries the engine's message, never the key.
class DbError : public std::runtime_error {
public:
    explicit DbError(const QString& message) : std::runtime_error(message.toStdString()) {}
    QString message() const { return QString::fromStdString(what()); }
};

// A file of the program folder that could not be read or written: the text says which and why.
class FileError : public DbError {
public:
    using DbError::DbError;
};

// A change refused because the database was opened read-only.
class ReadOnlyError : public DbError {
public:
    using DbError::DbError;
};

}  // namespace qv::db
