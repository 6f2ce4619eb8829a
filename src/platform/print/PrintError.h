#pragma once
#include <QString>
#include <stdexcept>

namespace qv::print {

// A printout that cannot go on: the printer or the file refused it. The text is meant
// for the user (the window that printed reports it).
class PrintError : public std::runtime_error {
public:
    explicit PrintError(const QString& message) : std::runtime_error(message.toStdString()) {}
    QString message() const { return QString::fromStdString(what()); }
};

}  // namespace qv::print
