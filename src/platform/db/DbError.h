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

}  // namespace qv::db
