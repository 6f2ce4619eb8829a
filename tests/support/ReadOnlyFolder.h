#pragma once
// A folder that refuses writing for as long as the object lives, its files included, as a
// read-only disk or a folder without the right to write refuses it. A read-only disk is the
// folder bound read-only onto itself in a mount namespace of the calling thread's own (the
// process must be allowed to mount). The superuser writes anywhere whatever the permissions,
// so as root a folder refuses by its rights when it is made immutable (chattr +i); as an
// ordinary user its write permissions are taken away. Either way, when the way does not matter:
// as root the mount first, else the rights.
//
//   qv::test::ReadOnlyFolder readOnly(folder.path(), qv::test::ReadOnlyFolder::ByTheRights);
//   if (!readOnly.made()) GTEST_SKIP() << readOnly.how().toStdString();

#include <QString>
#include <QStringList>
#include <map>
#include <sys/types.h>

namespace qv::test {

class ReadOnlyFolder {
public:
    enum Refusing {
        EitherWay,
        AsAReadOnlyDisk,
        ByTheRights
    };
    explicit ReadOnlyFolder(const QString& path, Refusing refusing = EitherWay);
    ~ReadOnlyFolder();
    ReadOnlyFolder(const ReadOnlyFolder&) = delete;
    ReadOnlyFolder& operator=(const ReadOnlyFolder&) = delete;

    bool made() const { return method_ != Method::None; }
    QString how() const;     // the way it was made, or why it could not be
    int writeError() const;  // the errno a write into it meets (EROFS, EPERM or EACCES)

private:
    enum class Method {
        None,
        ReadOnlyMount,
        Immutable,
        Permissions
    };
    bool mountReadOnly();
    bool setImmutable(bool on);
    void setPermissions(bool writable);

    QString path_;
    QStringList paths_;                // its files, then itself
    std::map<QString, mode_t> modes_;  // kept while the permissions are taken away
    Method method_ = Method::None;
    QString failure_;
};

}  // namespace qv::test
