#pragma once
// The calls by which WholeFileWriter hands its bytes to the disk. Some disks (network, delayed
// allocation) take every write and say they are full, or failed, only when the file is flushed
// or closed; tests put in calls that do so, to see that the writer hears it.

#include <cstddef>
#include <sys/types.h>

namespace qv::db {

struct DiskCalls {
    ssize_t (*write)(int fd, const void* data, std::size_t size);
    int (*fsync)(int fd);
    int (*close)(int fd);
};

// The calls in use: the system's own unless a test replaced them.
DiskCalls& diskCalls();

}  // namespace qv::db
