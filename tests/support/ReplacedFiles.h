// A test's own versions of installed files, such as a cut layout. While it lives they are found in front of the
// installed ones; then the search paths are as they were.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "tests/support/TempFolder.h"

namespace pellora {

class ReplacedFiles {
public:
    ReplacedFiles() = default;
    ReplacedFiles(const ReplacedFiles&) = delete;
    ReplacedFiles& operator=(const ReplacedFiles&) = delete;
    ~ReplacedFiles();

    /// From now on `name` reads as `bytes`. The first call puts the folder in front of the search paths as they are
    /// then, so a game that has launched keeps its own.
    void write(const std::string& name, std::string_view bytes);

private:
    TempFolder folder_;
    std::vector<std::string> searchPaths_;
    bool inFront_ = false;
};

}
