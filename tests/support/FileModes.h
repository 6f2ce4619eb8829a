#pragma once
// The rights of a file, and a umask for as long as the object lives.
//
//   { qv::test::Umask open(022); write(path); EXPECT_EQ(qv::test::modeOf(path), 0644u); }

#include <QFile>
#include <QString>
#include <sys/stat.h>

namespace qv::test {

inline mode_t modeOf(const QString& path)
{  // 0 when the file is missing
    struct stat status {};
    return ::stat(QFile::encodeName(path).constData(), &status) == 0 ? status.st_mode & 07777 : 0;
}

inline void setMode(const QString& path, mode_t mode) { ::chmod(QFile::encodeName(path).constData(), mode); }

class Umask {
public:
    explicit Umask(mode_t mask) : kept_(::umask(mask)) {}
    ~Umask() { ::umask(kept_); }
    Umask(const Umask&) = delete;
    Umask& operator=(const Umask&) = delete;

private:
    mode_t kept_;
};

}  // namespace qv::test
