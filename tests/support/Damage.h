// A damaged form of a file that a test puts in its place: some bytes, a folder, or nothing at all.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "tests/support/TempFolder.h"

namespace pellora {

struct Damage {
    /// For the test's trace.
    const char* name;
    std::optional<std::string> bytes;
    bool folder = false;

    void putAt(const TempFolder& assets, const std::string& file) const {
        if (bytes) assets.write(file, *bytes);
        if (folder) std::filesystem::create_directories(assets.path(file));
    }
};

}
