/*
 * Resolves the program folder. A folder given to set() is held in file-level state and overrides
 * the executable's folder until reset() is called. path() and file() read that state on every
 * call.
 */
#include "ProgramFolder.h"

#include <QCoreApplication>
#include <QDir>
#include <optional>

namespace qv::common {

namespace {
std::optional<QString> chosenFolder;
}

QString ProgramFolder::path() { return chosenFolder ? *chosenFolder : QCoreApplication::applicationDirPath(); }

QString ProgramFolder::file(const QString& name) { return QDir(path()).filePath(name); }

// A relative folder is made absolute against the current directory at the time of this call, not
// at the time of later reads.
void ProgramFolder::set(const QString& folder) { chosenFolder = QDir(folder).absolutePath(); }

void ProgramFolder::reset() { chosenFolder.reset(); }

}  // namespace qv::common
