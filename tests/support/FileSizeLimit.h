// A disk that is full for this process while it lives: a file may grow up to the given size, and a write beyond it
// fails.
#pragma once

#include <sys/resource.h>

#include <csignal>

namespace pellora {

class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &was_);
        rlimit limit = was_;
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;
    ~FileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &was_);
        std::signal(SIGXFSZ, signal_);
    }

private:
    rlimit was_{};
    /// Ignored, the signal leaves the write to fail with EFBIG, as one on a full disk fails with ENOSPC.
    void (*signal_)(int) = std::signal(SIGXFSZ, SIG_IGN);
};

}
