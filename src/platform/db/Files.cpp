#include "Database.h"
#include "FailureText.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

namespace qv::db {
namespace {

[[noreturn]] void fileError(const QString& path, int error = errno) { throw DbError(fileFailureText(error, path)); }

// A descriptor closed with its scope.
class OpenFile {
public:
    OpenFile(const QString& path, int flags, mode_t mode = 0600)
        : fd_(::open(QFile::encodeName(path).constData(), flags | O_CLOEXEC, mode))
    {}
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

bool writeAll(int fd, const char* data, ssize_t size)
{
    while (size > 0) {
        const ssize_t n = ::write(fd, data, static_cast<size_t>(size));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            if (n == 0)
                errno = ENOSPC;
            return false;
        }
        data += n;
        size -= n;
    }
    return true;
}

void copyContents(const QString& src, const QString& tmp)
{
    OpenFile in(src, O_RDONLY);
    if (in.fd() < 0)
        fileError(src);
    OpenFile out(tmp, O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (out.fd() < 0)
        fileError(tmp);
    char buffer[1 << 16];
    for (;;) {
        const ssize_t n = ::read(in.fd(), buffer, sizeof buffer);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            fileError(src);
        if (n == 0)
            break;
        if (!writeAll(out.fd(), buffer, n))
            fileError(tmp);
    }
    if (::fsync(out.fd()) != 0)
        fileError(tmp);
}

}  // namespace

bool FileExists(const QString& path) { return QFileInfo(path).isFile(); }

bool CanWriteInPlace(const QString& path)
{
    const QByteArray file = QFile::encodeName(path), folder = QFile::encodeName(QFileInfo(path).absolutePath());
    return ::access(file.constData(), W_OK) == 0 && ::access(folder.constData(), W_OK) == 0;
}

void CopyFile(const QString& src, const QString& dst)
{
    const QString tmp = dst + QStringLiteral(".copy");
    try {
        copyContents(src, tmp);
        ReplaceFile(tmp, dst);
    } catch (...) {
        ::unlink(QFile::encodeName(tmp).constData());
        throw;
    }
}

void DeleteFile(const QString& path)
{
    if (::unlink(QFile::encodeName(path).constData()) != 0 && errno != ENOENT)
        fileError(path);
}

void FlushFile(const QString& path)
{
    OpenFile file(path, O_RDONLY);
    if (file.fd() < 0 || ::fsync(file.fd()) != 0)
        fileError(path);
}

void FlushFolderOf(const QString& path)
{
    const QString folder = QFileInfo(path).absolutePath();
    OpenFile dir(folder, O_RDONLY | O_DIRECTORY);
    if (dir.fd() < 0 || ::fsync(dir.fd()) != 0)
        fileError(folder);
}

void ReplaceFile(const QString& tmp, const QString& target)
{
    // A journal left beside the old file would be played back into the new one.
    DeleteFile(target + QStringLiteral("-journal"));
    FlushFile(tmp);
    if (std::rename(QFile::encodeName(tmp).constData(), QFile::encodeName(target).constData()) != 0)
        fileError(target);
    FlushFolderOf(target);
}

void DeleteLeftoversOf(const QString& target)
{
    for (const char* suffix : {".copy", ".compact", ".compact-journal"})
        DeleteFile(target + QString::fromLatin1(suffix));
}

}  // namespace qv::db
