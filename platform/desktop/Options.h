// The command line of the program `pellora`.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "engine/core/Geometry.h"

namespace pellora {

inline constexpr std::string_view kUsage = "usage: pellora [--size WxH] [--fullscreen] [--data-dir DIR]\n";

struct Options {
    Size windowSize{1363, 768};
    bool fullscreen = false;
    bool help = false;
    /// Empty for the user's own data folder.
    std::string dataDir;
};

/// From the arguments after the program's name. Nothing for an unknown option, or a missing or malformed value.
std::optional<Options> parseOptions(std::span<const std::string> arguments);

/// "1024x768". Nothing unless both sides are whole numbers that a window can have.
std::optional<Size> parseWindowSize(std::string_view text);

}
