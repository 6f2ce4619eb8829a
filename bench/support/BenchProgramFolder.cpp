/*
 * Copies the files the program reads beside its database into this object's temporary folder.
 * QTemporaryDir removes that folder, with the copies, when the object is destroyed.
 */
#include "BenchProgramFolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <stdexcept>
#include <string>

namespace qv::bench {

BenchProgramFolder::BenchProgramFolder(const QString& database)
{
    const QDir from = QFileInfo(database).absoluteDir();
    // Only top-level files are taken. QFile::copy fails both on a missing source and on an
    // existing target.
    QStringList names = from.entryList({QStringLiteral("*.png"), QStringLiteral("*.ico")}, QDir::Files);
    names << QStringLiteral("melees.mde") << QStringLiteral("quirvane.conf");
    for (const QString& name : names)
        if (!QFile::copy(from.filePath(name), folder_.filePath(name)))
            throw std::runtime_error("cannot copy " + name.toStdString());
}

}  // namespace qv::bench
