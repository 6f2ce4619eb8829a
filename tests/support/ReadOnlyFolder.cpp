/*
 * Makes a folder refuse writes in one of three ways and undoes that way when the object dies. The
 * constructor gathers the folder's files and then the folder itself. It tries a read-only bind
 * mount when asked to, or as root under EitherWay. Otherwise it strips the write bits as an
 * ordinary user or sets the immutable flag as root. method_ records the way that took effect, and
 * the destructor, how and writeError all choose by it. failure_ gathers the errno texts that how
 * reports when nothing worked.
 */
#include "support/ReadOnlyFolder.h"

#include <QDir>
#include <QFile>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <linux/fs.h>
#include <sched.h>
#include <sys/ioctl.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

namespace qv::test {
namespace {

QByteArray encoded(const QString& path) { return QFile::encodeName(path); }

// Reads errno as it stands, so it has to be called straight after the failing call, before
// anything else can overwrite errno.
QString lastError(const char* what)
{
    return QStringLiteral("%1: %2").arg(what, QString::fromLocal8Bit(std::strerror(errno)));
}

}  // namespace

ReadOnlyFolder::ReadOnlyFolder(const QString& path, Refusing refusing) : path_(QDir(path).absolutePath())
{
    // Only files, hidden ones included, are taken, so subfolders keep their rights. The folder
    // itself is added last.
    for (const QString& name : QDir(path_).entryList(QDir::Files | QDir::Hidden))
        paths_ << QDir(path_).filePath(name);
    paths_ << path_;
    const bool root = ::geteuid() == 0;
    if (refusing == AsAReadOnlyDisk || (refusing == EitherWay && root)) {
        if (mountReadOnly()) {
            method_ = Method::ReadOnlyMount;
            return;
        }
        // When a read-only disk is asked for and the mount fails, method_ stays None and made() is
        // false, with no fallback to the rights.
        if (refusing == AsAReadOnlyDisk)
            return;
    }
    // An ordinary user always ends with Permissions, because setPermissions reports no failure.
    if (!root) {
        setPermissions(false);
        method_ = Method::Permissions;
    } else if (setImmutable(true)) {
        method_ = Method::Immutable;
    }
}

ReadOnlyFolder::~ReadOnlyFolder()
{
    switch (method_) {
    case Method::ReadOnlyMount:
        ::umount2(encoded(path_).constData(), MNT_DETACH);
        break;
    case Method::Immutable:
        setImmutable(false);
        break;
    case Method::Permissions:
        setPermissions(true);
        break;
    case Method::None:
        break;
    }
}

QString ReadOnlyFolder::how() const
{
    switch (method_) {
    case Method::ReadOnlyMount:
        return QStringLiteral("read-only bind mount in a mount namespace of its own");
    case Method::Immutable:
        return QStringLiteral("immutable attribute (chattr +i)");
    case Method::Permissions:
        return QStringLiteral("write permissions taken away");
    case Method::None:
        break;
    }
    return QStringLiteral("no way to make a folder read-only for the superuser here (") + failure_ + u')';
}

int ReadOnlyFolder::writeError() const
{
    switch (method_) {
    case Method::ReadOnlyMount:
        return EROFS;
    case Method::Immutable:
        return EPERM;
    default:
        return EACCES;
    }
}

bool ReadOnlyFolder::mountReadOnly()
{
    const QByteArray folder = encoded(path_);
    // Only this thread moves to the new namespace, and the mounts there reach no one else.
    if (::unshare(CLONE_NEWNS) != 0) {
        failure_ = lastError("unshare");
        return false;
    }
    if (::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0
        || ::mount(folder.constData(), folder.constData(), nullptr, MS_BIND, nullptr) != 0) {
        failure_ = lastError("mount");
        return false;
    }
    // The read-only flag only takes effect as a remount of the bind. If that fails, the writable
    // bind is detached again so nothing is left mounted.
    if (::mount(nullptr, folder.constData(), nullptr, MS_BIND | MS_REMOUNT | MS_RDONLY, nullptr) != 0) {
        failure_ = lastError("remount");
        ::umount2(folder.constData(), MNT_DETACH);
        return false;
    }
    return true;
}

bool ReadOnlyFolder::setImmutable(bool on)
{
    for (const QString& path : paths_) {
        const int fd = ::open(encoded(path).constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
        int flags = 0;
        bool done = fd >= 0 && ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
        if (done) {
            // Only the immutable bit changes; the file's other inode flags are written back as
            // read.
            flags = on ? flags | FS_IMMUTABLE_FL : flags & ~FS_IMMUTABLE_FL;
            done = ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
        }
        if (!done)
            failure_ += (failure_.isEmpty() ? QString() : QStringLiteral("; ")) + lastError("chattr");
        if (fd >= 0)
            ::close(fd);
        // A failure while setting undoes every path by clearing the flag on all of them. Clearing
        // never stops early, so each path is tried even when some fail.
        if (!done && on) {
            setImmutable(false);
            return false;
        }
    }
    return true;
}

void ReadOnlyFolder::setPermissions(bool writable)
{
    for (const QString& path : paths_) {
        const QByteArray name = encoded(path);
        if (!writable) {
            struct stat status {};
            ::stat(name.constData(), &status);
            // Each path's exact mode is kept before the 0222 bits are cleared, so restoring puts
            // back the bits it had rather than adding write rights.
            modes_[path] = status.st_mode & 07777;
            ::chmod(name.constData(), modes_[path] & ~mode_t(0222));
        } else {
            ::chmod(name.constData(), modes_[path]);
        }
    }
}

}  // namespace qv::test
