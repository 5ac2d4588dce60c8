// The command line of the program `pellora`.
#pragma once

#include <span>
#include <stdexcept>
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

/// What is wrong with a command line, naming the option and the value: "--size 800: ...".
struct BadCommandLine : std::invalid_argument {
    using std::invalid_argument::invalid_argument;
};

/// From the arguments after the program's name. Throws BadCommandLine for an unknown option, or a missing or bad
/// value.
Options parseOptions(std::span<const std::string> arguments);

/// The value of `--size`, "1024x768", with sides from 200 to 8192 pixels. Throws BadCommandLine.
Size parseWindowSize(std::string_view text);

/// The value that follows the option at `at`, which it moves past. Throws BadCommandLine when there is none.
const std::string& takeValue(std::span<const std::string> arguments, size_t& at);

}
