#pragma once
// A fresh program folder for one test: a temporary folder holding a copy of the template
// database "melees.mde" (built by mkdb from data/), its "quirvane.conf" (the test password)
// and "1.ico". The folder and everything in it are removed when the object dies.
//
//   qv::test::TempProgramFolder folder;
//   qv::db::Database bdd = folder.openDatabase();
//   ... folder.path() is the program folder to hand to the code under test ...

#include "platform/db/Database.h"

#include <QString>
#include <QTemporaryDir>

namespace qv::test {

class TempProgramFolder {
public:
    TempProgramFolder();  // raises std::runtime_error when the template is missing

    const QString& path() const { return path_; }
    QString file(const QString& name) const;  // a path inside the folder
    QString databasePath() const { return file(QStringLiteral("melees.mde")); }
    const QString& password() const { return password_; }

    qv::db::Database openDatabase() const;

private:
    QTemporaryDir dir_;
    QString path_;
    QString password_;
};

// The folder the template comes from (build/testdata).
QString templateFolder();

}  // namespace qv::test
