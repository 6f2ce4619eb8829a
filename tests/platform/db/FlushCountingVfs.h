#pragma once
// While it lives, the connections opened count the flushes (xSync) the engine asks of the
// files whose name contains a given text: the default file system of SQLite, wrapped.

#include <QString>
#include <sqlcipher/sqlite3.h>

class FlushCountingVfs {
public:
    explicit FlushCountingVfs(const QString& namePart);
    ~FlushCountingVfs();
    FlushCountingVfs(const FlushCountingVfs&) = delete;
    FlushCountingVfs& operator=(const FlushCountingVfs&) = delete;

    int flushes() const;

private:
    sqlite3_vfs vfs_{};
};
