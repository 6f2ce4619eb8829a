// startfloor: what any start of the program must do, as the floor of the start-up: Qt's
// widgets started, the database of the folder opened with its key (the key worked out from the
// password is most of it) and the language's messages read through bare statements, and one
// window of the main window's size shown. It then waits, as the program does.
//
//   startfloor <program folder>

#include "platform/db/InstallSettings.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QWidget>
#include <cstdio>
#include <sqlcipher/sqlite3.h>

namespace {

// Every row of the statement stepped through; false when the engine refuses it.
bool readAll(sqlite3* db, const char* sql)
{
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(db, sql, -1, &statement, nullptr) != SQLITE_OK)
        return false;
    int rc = SQLITE_ROW;
    while ((rc = sqlite3_step(statement)) == SQLITE_ROW)
        sqlite3_column_text(statement, sqlite3_column_count(statement) - 1);
    sqlite3_finalize(statement);
    return rc == SQLITE_DONE;
}

bool openDatabase(const QString& folder)
{
    const QByteArray key = qv::db::InstallSettings::read(folder).password.toUtf8();
    sqlite3* db = nullptr;
    const bool read =
        sqlite3_open_v2(QFile::encodeName(QDir(folder).filePath(QStringLiteral("melees.mde"))).constData(), &db,
                        SQLITE_OPEN_READWRITE, nullptr)
            == SQLITE_OK
        && sqlite3_key(db, key.constData(), static_cast<int>(key.size())) == SQLITE_OK
        && readAll(db, "SELECT count(*) FROM sqlite_master")
        && readAll(db, "SELECT num, mes FROM langues WHERE lang=1");
    sqlite3_close(db);
    return read;
}

}  // namespace

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    if (application.arguments().size() != 2) {
        std::fprintf(stderr, "usage: startfloor <program folder>\n");
        return 2;
    }
    try {
        if (!openDatabase(application.arguments()[1]))
            return 1;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "startfloor: %s\n", e.what());
        return 1;
    }
    QWidget window;
    window.resize(280, 57);
    window.show();
    return QApplication::exec();
}
