/*
 * Counts the flushes SQLite makes on the files whose names contain a given part, for as long as
 * one FlushCountingVfs lives. The constructor registers, as the default, a copy of the real
 * default VFS whose xOpen is countedOpen. That function opens through the real VFS, then gives the
 * file a copy of its real method table in which xSync and xClose are replaced. countedSync counts
 * only the files marked at open, and countedClose unmarks them and hands the file back its real
 * table. The destructor unregisters the copy and frees the shared state.
 */
#include "FlushCountingVfs.h"

#include <QByteArray>
#include <map>
#include <set>
#include <stdexcept>

namespace {

// One counter at a time: SQLite calls back with no room for ours.
struct Counting {
    sqlite3_vfs* real = nullptr;
    QByteArray namePart;
    int flushes = 0;
    std::set<const sqlite3_file*> counted;
    // Each of the real file system's method tables, with its flush and close ours.
    std::map<const sqlite3_io_methods*, sqlite3_io_methods> methods;
    std::map<const sqlite3_io_methods*, const sqlite3_io_methods*> original;
};
Counting* active = nullptr;

// Files are given only copied tables, so a file's pMethods always leads back, through original, to
// the real table.
const sqlite3_io_methods& realMethods(sqlite3_file* file) { return *active->original.at(file->pMethods); }

int countedSync(sqlite3_file* file, int flags)
{
    if (active->counted.count(file))
        ++active->flushes;
    return realMethods(file).xSync(file, flags);
}

int countedClose(sqlite3_file* file)
{
    active->counted.erase(file);
    const sqlite3_io_methods& real = realMethods(file);
    // The file leaves with its real table, so nothing calls back into the counter for a file once
    // it is closed.
    file->pMethods = &real;
    return real.xClose(file);
}

int countedOpen(sqlite3_vfs*, const char* name, sqlite3_file* file, int flags, int* outFlags)
{
    const int rc = active->real->xOpen(active->real, name, file, flags, outFlags);
    if (rc != SQLITE_OK || !file->pMethods)
        return rc;
    const sqlite3_io_methods* real = file->pMethods;
    // One copy is made per real table and reused for every file that shares it. std::map nodes
    // never move, so the copy's address stays valid as a key in original.
    auto [ours, added] = active->methods.try_emplace(real, *real);
    if (added) {
        ours->second.xSync = countedSync;
        ours->second.xClose = countedClose;
        active->original.emplace(&ours->second, real);
    }
    file->pMethods = &ours->second;
    // Only files whose names contain namePart are counted; a file opened without a name is never
    // counted.
    if (name && QByteArray(name).contains(active->namePart))
        active->counted.insert(file);
    return rc;
}

}  // namespace

FlushCountingVfs::FlushCountingVfs(const QString& namePart)
{
    if (active)
        throw std::logic_error("one flush counter at a time");
    active = new Counting;
    active->real = sqlite3_vfs_find(nullptr);
    active->namePart = namePart.toUtf8();
    vfs_ = *active->real;
    vfs_.zName = "qv-flush-counting";
    vfs_.pNext = nullptr;
    vfs_.xOpen = countedOpen;
    // The copy is registered as the default, so connections that name no VFS open their files
    // through countedOpen.
    sqlite3_vfs_register(&vfs_, 1);
}

FlushCountingVfs::~FlushCountingVfs()
{
    sqlite3_vfs_unregister(&vfs_);
    delete active;
    active = nullptr;
}

int FlushCountingVfs::flushes() const { return active->flushes; }
