/*
 * Writes files whole and answers what stands at a path, turning each failing system call into
 * FileError with the errno-based French text. WholeFileWriter creates a uniquely named hidden
 * temporary beside the target, streams bytes into it through the replaceable disk calls, and on
 * commit flushes, closes and renames it over the target, then flushes the folder. A failure at any
 * step removes the temporary and names the target. CopyFile and WriteFileWhole are built on the
 * writer, and RemoveStoppedWrites deletes the temporaries a killed run left, whose names follow
 * the writer's pattern.
 */
#include "Files.h"

#include "DiskCalls.h"
#include "FailureText.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

namespace qv::db {
namespace {

// ".palmares.csv.Xy3kQ9.part": hidden, and told apart from every file of the program's own.
const QString temporaryPattern = QStringLiteral(".*.??????.part");

// errno is read as the default argument at the call, before anything inside can change it.
[[noreturn]] void fileError(const QString& path, int error = errno) { throw FileError(fileFailureText(error, path)); }

QByteArray encoded(const QString& path) { return QFile::encodeName(path); }

// A descriptor closed with its scope.
class OpenFile {
public:
    // O_CLOEXEC keeps the descriptor out of any program this one starts.
    OpenFile(const QString& path, int flags) : fd_(::open(encoded(path).constData(), flags | O_CLOEXEC)) {}
    ~OpenFile()
    {
        if (fd_ >= 0)
            ::close(fd_);
    }
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;
    int fd() const { return fd_; }

private:
    int fd_;
};

// Loops because write may take only part of the bytes, and retries an interrupted call. A call
// that writes nothing sets ENOSPC, so the caller's errno yields the full-disk text rather than a
// stale value.
bool writeAll(int fd, const char* data, std::size_t size)
{
    while (size > 0) {
        const ssize_t n = diskCalls().write(fd, data, size);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            if (n == 0)
                errno = ENOSPC;
            return false;
        }
        data += n;
        size -= static_cast<std::size_t>(n);
    }
    return true;
}

QString temporaryBeside(const QString& target)
{
    // 62 characters; sizeof also counts the terminating zero, hence the minus one, so bounded
    // never picks it.
    static const char letters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    QString tag;
    for (int i = 0; i < 6; ++i)
        tag += QLatin1Char(letters[QRandomGenerator::global()->bounded(int(sizeof letters - 1))]);
    const QFileInfo info(target);
    // For target /d/palmares.csv this gives /d/.palmares.csv.k2PqZa.part, a name temporaryPattern
    // matches.
    return info.dir().filePath(QLatin1Char('.') + info.fileName() + QLatin1Char('.') + tag + QStringLiteral(".part"));
}

void flushFolderOf(const QString& path)
{
    // Best effort: the rename is done, and some file systems cannot flush a folder.
    OpenFile dir(QFileInfo(path).absolutePath(), O_RDONLY | O_DIRECTORY);
    if (dir.fd() >= 0)
        ::fsync(dir.fd());
}

}  // namespace

DiskCalls& diskCalls()
{
    // A function-local static: once a test replaces its members, every later writer uses the
    // replacements.
    static DiskCalls calls{::write, ::fsync, ::close};
    return calls;
}

WholeFileWriter::WholeFileWriter(const QString& target) : target_(target)
{
    // The new file keeps the rights of the one it replaces (a database or a list the owner
    // alone may read); it is made for the owner alone until it has them.
    struct stat earlier {};
    // Only a regular file counts as replaced; stat follows a link to its file, and a folder or
    // device in its place leaves the default rights.
    const bool replaces = ::stat(encoded(target).constData(), &earlier) == 0 && S_ISREG(earlier.st_mode);
    // O_EXCL never opens an existing name: on EEXIST a fresh random name is tried, up to 101
    // attempts in all, and any other error stops at once.
    for (int attempt = 0; fd_ < 0; ++attempt) {
        temporary_ = temporaryBeside(target);
        fd_ = ::open(encoded(temporary_).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, replaces ? 0600 : 0666);
        if (fd_ < 0 && (errno != EEXIST || attempt == 100)) {
            // Cleared before failing, so discard does not unlink a name that belongs to another
            // file.
            temporary_.clear();
            fail();
        }
    }
    // 07777 keeps the permission, set-id and sticky bits of the earlier file and drops its type
    // bits.
    if (replaces && ::fchmod(fd_, earlier.st_mode & 07777) != 0)
        fail();
}

WholeFileWriter::~WholeFileWriter() { discard(); }

// Can run again without harm: descriptor and name are reset, so the destructor after commit or
// fail does nothing.
void WholeFileWriter::discard()
{
    if (fd_ >= 0)
        ::close(fd_);
    fd_ = -1;
    if (!temporary_.isEmpty())
        ::unlink(encoded(temporary_).constData());
    temporary_.clear();
}

// The user never made the temporary: the failure names the file it was to become.
void WholeFileWriter::fail()
{
    // errno is saved first, since the close and unlink in discard may overwrite it.
    const int error = errno;
    discard();
    fileError(target_, error);
}

void WholeFileWriter::write(const char* data, std::size_t size)
{
    if (fd_ < 0)
        throw std::logic_error("writing to a whole file already committed or discarded");
    if (!writeAll(fd_, data, size))
        fail();
}

void WholeFileWriter::commit()
{
    if (fd_ < 0)
        throw std::logic_error("committing a whole file already committed or discarded");
    // Flushed before the rename, so the target name never reaches bytes still in the cache; some
    // disks report being full only here or at close.
    if (diskCalls().fsync(fd_) != 0)
        fail();
    // fd_ is reset before close, so a failing close is not followed by a second close in discard.
    const int fd = fd_;
    fd_ = -1;
    if (diskCalls().close(fd) != 0)
        fail();
    // No journal is the usual case and is not a failure.
    if (::unlink(encoded(target_ + QStringLiteral("-journal")).constData()) != 0 && errno != ENOENT)
        fail();
    if (std::rename(encoded(temporary_).constData(), encoded(target_).constData()) != 0)
        fail();
    // Marks the writer committed: its destructor then has no temporary to unlink.
    temporary_.clear();
    flushFolderOf(target_);
}

void WriteFileWhole(const QString& path, const QByteArray& contents)
{
    // An exception from write or commit leaves the writer's destructor to remove the temporary,
    // and path keeps its earlier contents.
    WholeFileWriter file(path);
    file.write(contents);
    file.commit();
}

// QFileInfo follows links, so a link to a regular file counts as a file.
bool FileExists(const QString& path) { return QFileInfo(path).isFile(); }

QString WhatStandsInPlaceOfFile(const QString& path)
{
    const QByteArray name = encoded(path);
    struct stat entry {
    }, reached{};
    // lstat looks at the entry itself: nothing at all at path gives an empty answer.
    if (::lstat(name.constData(), &entry) != 0)
        return {};
    // The entry exists but stat cannot reach a file through it: a link whose target is gone gets
    // its own text, anything else the general one.
    if (::stat(name.constData(), &reached) != 0)
        return S_ISLNK(entry.st_mode) ? danglingLinkText(path, QFileInfo(path).symLinkTarget()) : notAFileText(path);
    if (S_ISREG(reached.st_mode))
        return {};
    // A folder gets its own text; a device, pipe or socket gets the general one.
    return S_ISDIR(reached.st_mode) ? folderInPlaceText(path) : notAFileText(path);
}

bool SameFile(const QString& path, const QString& other)
{
    struct stat one {
    }, two{};
    // The same device and inode mean one file, whichever names lead to it; either stat failing
    // gives false.
    return ::stat(encoded(path).constData(), &one) == 0 && ::stat(encoded(other).constData(), &two) == 0
           && one.st_dev == two.st_dev && one.st_ino == two.st_ino;
}

bool CanWriteInPlace(const QString& path)
{
    const QByteArray file = encoded(path), folder = encoded(QFileInfo(path).absolutePath());
    // Both the file and its folder must allow writing, as the engine writes its journal beside the
    // file; access checks the real user's rights.
    return ::access(file.constData(), W_OK) == 0 && ::access(folder.constData(), W_OK) == 0;
}

bool OnReadOnlyDisk(const QString& path)
{
    struct statvfs disk {};
    // The folder is asked, as the file may not exist yet; a failing statvfs counts as not
    // read-only.
    return ::statvfs(encoded(QFileInfo(path).absolutePath()).constData(), &disk) == 0 && (disk.f_flag & ST_RDONLY) != 0;
}

void CopyFile(const QString& src, const QString& dst)
{
    OpenFile in(src, O_RDONLY);
    if (in.fd() < 0)
        fileError(src);
    WholeFileWriter out(dst);
    char buffer[1 << 16];
    for (;;) {
        // Reads until read returns 0 at end of file, retrying an interrupted read. A read error
        // names src, a write error names dst through the writer, and either exception lets the
        // writer's destructor remove the temporary.
        const ssize_t n = ::read(in.fd(), buffer, sizeof buffer);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            fileError(src);
        if (n == 0)
            break;
        out.write(buffer, static_cast<std::size_t>(n));
    }
    out.commit();
}

void DeleteFile(const QString& path)
{
    // A file already gone counts as deleted.
    if (::unlink(encoded(path).constData()) != 0 && errno != ENOENT)
        fileError(path);
}

void RemoveStoppedWrites(const QString& folder, const QStringList& olderLeftovers)
{
    const QDir dir(folder);
    const auto remove = [&](const QStringList& patterns, const auto& isLeftover) {
        // Hidden is needed because the temporaries' names start with a dot; each unlink's result
        // is ignored.
        for (const QString& name : dir.entryList(patterns, QDir::Files | QDir::Hidden | QDir::System))
            if (isLeftover(name))
                ::unlink(encoded(dir.filePath(name)).constData());  // a read-only folder keeps them: no harm
    };
    // Every writer temporary, and any engine journal kept beside one, is removed whatever its tag.
    remove({temporaryPattern, temporaryPattern + QStringLiteral("-journal")}, [](const QString&) { return true; });
    // Qt's random part mixes letters of both cases and digits; one in lower-case letters alone is
    // far likelier a name the user chose ("palmares.csv.backup"), and stays.
    static const QRegularExpression userWord(QStringLiteral("[a-z]{6}"));
    for (const QString& pattern : olderLeftovers) {
        const qsizetype token = pattern.indexOf(QLatin1Char('?'));
        remove({pattern},
               [&](const QString& name) { return token < 0 || !userWord.match(name.mid(token, 6)).hasMatch(); });
    }
}

}  // namespace qv::db
