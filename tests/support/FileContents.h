#pragma once
// Whole-file reads and writes for tests that look at or prepare files.

#include <QByteArray>
#include <QFile>
#include <QString>
#include <stdexcept>

namespace qv::test {

inline void writeFile(const QString& path, const QByteArray& content)
{
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly) || f.write(content) != content.size())
        throw std::runtime_error("cannot write " + path.toStdString());
}

inline QByteArray readFile(const QString& path)
{  // empty when the file cannot be read
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

}  // namespace qv::test
