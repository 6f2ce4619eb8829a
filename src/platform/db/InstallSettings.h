#pragma once
// The installation settings: the file "quirvane.conf" in the program folder, written by the
// build (mode 0600) and only read by the program. One key=value per line:
//
//   password=<the database password>
//   footer=<the page footer of printouts (piedpage); may be empty>
//
// Blank lines and lines starting with "#" are ignored; a value runs to the end of its line.
// The password is never shown, logged or put in an error text.

#include <QString>
#include <optional>

namespace qv::db {

struct InstallSettings {
    static constexpr const char* FileName = "quirvane.conf";

    QString password;
    QString footer;

    static QString pathIn(const QString& folder);

    // Raises DbError when the file is missing, unreadable or holds no password.
    static InstallSettings read(const QString& folder);

    // Writes the file when the folder has none, with the given password or else one drawn
    // from the system's random source (128 bits, as 32 hex digits), and an empty footer.
    // Returns whether it wrote the file; an existing file is never changed.
    static bool createIfMissing(const QString& folder, const std::optional<QString>& password = std::nullopt);
};

}  // namespace qv::db
