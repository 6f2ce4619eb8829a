#pragma once
// Writes the installed database and fills the program folder.

#include <QString>

namespace qv::mkdb {

inline constexpr char databaseFileName[] = "melees.mde";
inline constexpr char iconFileName[] = "1.ico";

// Builds a new database at target from dataDir (schema.sql and the reference rows), encrypted
// with the password, validated, and moved into place only when sound. Never replaces an
// existing target. Raises DbError with the problems found.
void buildDatabase(const QString& dataDir, const QString& target, const QString& password);

struct InstallReport {
    bool settingsCreated = false;
    bool databaseBuilt = false;
    bool iconCopied = false;
};

// The installation settings when missing, the database when missing (with the settings'
// password), and the icon of the data folder.
InstallReport installProgramFolder(const QString& dataDir, const QString& folder);

}  // namespace qv::mkdb
