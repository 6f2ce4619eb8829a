#pragma once
// What a failure of the engine or of the file system means to the user: a French text that
// names the file and says what to do. The engine's own (English) text is never shown for a
// fault of the file, the disk or the password.

#include <QString>

namespace qv::db {

// For a result code of the engine (primary or extended); the engine's text is kept only for
// the faults of a statement itself, which are the program's.
QString engineFailureText(int resultCode, const QString& path, const QString& engineText);

// A change refused because the database at path was opened read-only: its disk takes no
// writing, or the file or its folder refuse it.
QString readOnlyRefusalText(const QString& path, bool onReadOnlyDisk);

// The database at path opened read-only: the tournaments can be looked at, no change can be
// saved, and what to do before Quirvane starts again.
QString readOnlyOpenedText(const QString& path, bool onReadOnlyDisk);

// Where a file is looked for, something else stands: a folder, a link to a file that is not
// there (target, as the link gives it), or anything else that is no file.
QString folderInPlaceText(const QString& path);
QString danglingLinkText(const QString& path, const QString& target);
QString notAFileText(const QString& path);

// For an errno of a file operation on path.
QString fileFailureText(int error, const QString& path);

}  // namespace qv::db
