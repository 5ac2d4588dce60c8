// The system's calls that writing a whole file makes, gathered in one place so that a test can watch them or make them
// fail: a save that skips a sync shows in no file, and no kill reveals it.
#pragma once

#include <sys/types.h>

namespace pellora {

struct FileCalls {
    int (*open)(const char* path, int flags, mode_t mode);
    ssize_t (*write)(int descriptor, const void* bytes, size_t size);
    int (*fsync)(int descriptor);
    int (*close)(int descriptor);
    int (*rename)(const char* from, const char* to);
};

/// The system's own calls, unless a test has put others in their place while no file is being written.
FileCalls& fileCalls();

}  // namespace pellora
