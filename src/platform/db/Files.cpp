#include "Database.h"

#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <unistd.h>

namespace qv::db {
namespace {

[[noreturn]] void fileError(const QString& what, const QString& path) {
    throw DbError(QStringLiteral("%1 %2 impossible : %3").arg(what, path, QString::fromLocal8Bit(std::strerror(errno))));
}

}  // namespace

bool FileExists(const QString& path) { return QFileInfo(path).isFile(); }

void CopyFile(const QString& src, const QString& dst) {
    QFile in(src);
    if (!in.open(QIODevice::ReadOnly)) throw DbError(QStringLiteral("Lecture de %1 impossible : %2").arg(src, in.errorString()));
    const QString tmp = dst + QStringLiteral(".copy");
    {
        QFile out(tmp);
        if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate))
            throw DbError(QStringLiteral("Écriture de %1 impossible : %2").arg(tmp, out.errorString()));
        while (!in.atEnd()) {
            const QByteArray chunk = in.read(1 << 20);
            if (chunk.isEmpty() && in.error() != QFileDevice::NoError) break;
            if (out.write(chunk) != chunk.size()) {
                out.close();
                QFile::remove(tmp);
                throw DbError(QStringLiteral("Écriture de %1 impossible : %2").arg(tmp, out.errorString()));
            }
        }
        if (in.error() != QFileDevice::NoError || !out.flush() || ::fsync(out.handle()) != 0) {
            out.close();
            QFile::remove(tmp);
            throw DbError(QStringLiteral("Copie de %1 impossible").arg(src));
        }
    }
    ReplaceFile(tmp, dst);
}

void DeleteFile(const QString& path) {
    if (!QFileInfo::exists(path)) return;
    if (!QFile::remove(path)) throw DbError(QStringLiteral("Suppression de %1 impossible").arg(path));
}

void ReplaceFile(const QString& tmp, const QString& target) {
    // A journal left beside the old file would be played back into the new one.
    DeleteFile(target + QStringLiteral("-journal"));
    if (std::rename(QFile::encodeName(tmp).constData(), QFile::encodeName(target).constData()) != 0)
        fileError(QStringLiteral("Remplacement de"), target);
}

}  // namespace qv::db
