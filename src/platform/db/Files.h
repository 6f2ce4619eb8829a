#pragma once
// File helpers of the program folder. Every file is written whole: its bytes go to a
// temporary file beside it, which is flushed to the disk and only then renamed over it, so
// that the file holds either all of its earlier contents or all of its new ones, and keeps
// the rights it had (a new file gets those the umask leaves). Failures raise FileError with
// a French text naming the file and the cause (disk full, read-only, no right...).
//
//   WriteFileWhole(folder + "/palmares.csv", bytes);
//
//   WholeFileWriter out(path);       // a temporary beside path
//   out.write(chunk); ...
//   out.commit();                    // path replaced; a writer destroyed before leaves path alone

#include "DbError.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <cstddef>

namespace qv::db {

class WholeFileWriter {
public:
    explicit WholeFileWriter(const QString& target);  // creates the temporary, with target's rights
    ~WholeFileWriter();                               // removes it unless committed
    WholeFileWriter(const WholeFileWriter&) = delete;
    WholeFileWriter& operator=(const WholeFileWriter&) = delete;

    // Where the bytes go until commit, for a writer of its own (the engine's compaction).
    const QString& temporaryPath() const { return temporary_; }

    void write(const char* data, std::size_t size);
    void write(const QByteArray& bytes) { write(bytes.constData(), static_cast<std::size_t>(bytes.size())); }

    // Flushes and closes the temporary, then renames it over the target (a database journal
    // left beside the target goes first: it would be played back into the new file).
    void commit();

private:
    [[noreturn]] void fail();
    void discard();

    QString target_;
    QString temporary_;
    int fd_ = -1;
};

void WriteFileWhole(const QString& path, const QByteArray& contents);

bool FileExists(const QString& path);
// What stands at path in place of a file, in French and naming it (a folder, a link to a file
// that is not there...); empty when a file stands there, or nothing at all.
QString WhatStandsInPlaceOfFile(const QString& path);
// Both paths reach one file: a link to the other, a second name of it, another way to it.
bool SameFile(const QString& path, const QString& other);
// The file and its folder accept writing: the engine's journal and the copies beside it.
bool CanWriteInPlace(const QString& path);
// The disk that holds path takes no writing at all (mounted read-only): no right given on the
// file or its folder would help.
bool OnReadOnlyDisk(const QString& path);
void CopyFile(const QString& src, const QString& dst);  // written whole
void DeleteFile(const QString& path);                   // missing file is fine

// Removes, as far as the folder lets, what writes stopped part-way left in it (the program
// killed, the machine stopped): the temporaries of WholeFileWriter, and the files whose names
// match one of the wildcard patterns (those that earlier versions left) unless the six
// characters of a pattern's "??????" read as a lower-case word, which a user may have chosen.
void RemoveStoppedWrites(const QString& folder, const QStringList& olderLeftovers);

}  // namespace qv::db
