// mkdb <data-dir> <program-folder>: writes the installation settings and the installed
// database into the program folder when they are missing, and the icon.

#include "BuildDatabase.h"
#include "platform/db/DbError.h"

#include <QCoreApplication>
#include <cstdio>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    if (args.size() != 3) {
        std::fprintf(stderr, "usage: mkdb <data-dir> <program-folder>\n");
        return 2;
    }
    try {
        const qv::mkdb::InstallReport report = qv::mkdb::installProgramFolder(args[1], args[2]);
        const QByteArray folder = args[2].toUtf8();
        if (report.settingsCreated)
            std::printf("mkdb: wrote the installation settings into %s\n", folder.constData());
        if (report.databaseBuilt)
            std::printf("mkdb: built %s in %s\n", qv::mkdb::databaseFileName, folder.constData());
        if (report.iconCopied)
            std::printf("mkdb: copied %s into %s\n", qv::mkdb::iconFileName, folder.constData());
    } catch (const std::exception& e) {
        std::fprintf(stderr, "mkdb: %s\n", e.what());
        return 1;
    }
    return 0;
}
