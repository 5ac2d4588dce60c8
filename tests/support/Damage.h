// A damaged form of a file that a test puts in its place: some bytes, a folder, or nothing at all.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Files.h"
#include "tests/support/TempFolder.h"

namespace pellora {

struct Damage {
    /// For the test's trace.
    const char* name;
    std::optional<std::string> bytes;
    bool folder = false;
    /// The bytes are followed by zeros, which the disk does not store, to one byte more than a file of its name may
    /// hold.
    bool tooBig = false;

    void putAt(const TempFolder& assets, const std::string& file) const {
        if (bytes) assets.write(file, *bytes);
        if (folder) std::filesystem::create_directories(assets.path(file));
        if (tooBig) std::filesystem::resize_file(assets.path(file), Files::mostBytes(file) + 1);
    }
};

/// What any kind of file may become, for a table of a reader's damaged forms to begin with.
inline std::vector<Damage> commonDamages(const std::string& whole) {
    return {{"removed", std::nullopt},
            {"a folder in its place", std::nullopt, true},
            {"empty", ""},
            {"cut in half", whole.substr(0, whole.size() / 2)},
            {.name = "too big by a byte", .bytes = whole, .tooBig = true}};
}

/// `text` followed by as many `fill` as make it `size` bytes.
inline std::string padded(std::string text, std::uintmax_t size, char fill = ' ') {
    return text.append(size - text.size(), fill);
}

/// `text` with the first `from` in it made `to`.
inline std::string replaced(std::string text, std::string_view from, std::string_view to) {
    return text.replace(text.find(from), from.size(), to);
}

}
