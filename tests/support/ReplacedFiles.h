// A test's own versions of installed files, such as a cut layout. While it lives they are found in front of the
// installed ones; its folder goes with it, and the installed files are found again.
#pragma once

#include <string>
#include <string_view>

#include "tests/support/TempFolder.h"

namespace pellora {

class ReplacedFiles {
public:
    /// From now on `name` reads as `bytes`. The first call puts the folder in front of the search paths as they are
    /// then, so a game that has launched keeps its own; a game run that opens later starts from none.
    void write(const std::string& name, std::string_view bytes);

private:
    TempFolder folder_;
    bool inFront_ = false;
};

}
