/*
 * Gives each test a private program folder. The constructor copies the template's database and
 * configuration, plus the icon when present, into a fresh temporary folder. It then reads the
 * password from the copied configuration. openDatabase opens the copied database with that
 * password.
 */
#include "TempProgramFolder.h"

#include "platform/db/InstallSettings.h"

#include <QDir>
#include <QFile>
#include <stdexcept>

namespace qv::test {

QString templateFolder() { return QStringLiteral(QV_TEST_DATA); }

// path_ is read from dir_, which is declared before it and so already exists. A folder that could
// not be made raises an error before anything is copied.
TempProgramFolder::TempProgramFolder() : path_(dir_.path())
{
    if (!dir_.isValid())
        throw std::runtime_error("cannot make a temporary program folder");
    const QDir source(templateFolder());
    for (const char* name : {"melees.mde", "quirvane.conf", "1.ico"}) {
        const QString from = source.filePath(QString::fromLatin1(name));
        if (!QFile::exists(from)) {
            if (QLatin1String(name) == QLatin1String("1.ico"))
                continue;  // the icon is optional
            throw std::runtime_error("missing in the test template: " + from.toStdString());
        }
        if (!QFile::copy(from, file(QString::fromLatin1(name))))
            throw std::runtime_error("cannot copy " + from.toStdString());
    }
    // The password comes from the copied configuration, not from the template.
    password_ = qv::db::InstallSettings::read(path_).password;
}

QString TempProgramFolder::file(const QString& name) const { return QDir(path_).filePath(name); }

qv::db::Database TempProgramFolder::openDatabase() const { return qv::db::Database::Open(databasePath(), password_); }

}  // namespace qv::test
