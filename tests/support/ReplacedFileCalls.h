// Other file calls in the place of the system's while it lives, to watch a write or to make it fail.
#pragma once

#include <utility>

#include "engine/core/FileCalls.h"

namespace pellora {

class ReplacedFileCalls {
public:
    explicit ReplacedFileCalls(FileCalls calls) : was_(std::exchange(fileCalls(), calls)) {}
    ReplacedFileCalls(const ReplacedFileCalls&) = delete;
    ReplacedFileCalls& operator=(const ReplacedFileCalls&) = delete;
    ~ReplacedFileCalls() { fileCalls() = was_; }

    /// The calls that were in place before.
    const FileCalls& was() const { return was_; }

private:
    FileCalls was_;
};

}
