#pragma once
// A disk that fills up part-way, for as long as the object lives: every write of this process
// past the given size of a file fails (EFBIG, after a short write), as writes fail on a full disk.
//
//   { qv::test::FileSizeLimit full(4096); EXPECT_THROW(writeSomethingLarger(), ...); }

#include <csignal>
#include <sys/resource.h>

namespace qv::test {

class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        ::getrlimit(RLIMIT_FSIZE, &kept_);
        keptSignal_ = std::signal(SIGXFSZ, SIG_IGN);  // the write fails instead of ending the process
        rlimit limited = kept_;
        limited.rlim_cur = bytes;
        ::setrlimit(RLIMIT_FSIZE, &limited);
    }
    ~FileSizeLimit()
    {
        ::setrlimit(RLIMIT_FSIZE, &kept_);
        std::signal(SIGXFSZ, keptSignal_);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit kept_{};
    void (*keptSignal_)(int) = nullptr;
};

}  // namespace qv::test
