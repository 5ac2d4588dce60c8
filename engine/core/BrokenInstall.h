// The end of a game that cannot go on, since a file that it needs is missing or broken.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace pellora {

/// A file that the game cannot go on without is missing or cut: the install is broken. Whoever runs the game ends
/// it on this, with a line that names the file.
struct BrokenInstall : std::runtime_error {
    explicit BrokenInstall(const std::string& file)
        : std::runtime_error("the game cannot go on, since " + file + " is missing or broken: install it again") {}
    /// A file that reads well but lacks what the code asks it for by name: "FILE:NAME", as the log writes it.
    BrokenInstall(const std::string& file, std::string_view kind, std::string_view name)
        : std::runtime_error("the game cannot go on, since the " + std::string(kind) + " " + file + ":" +
                             std::string(name) + " is missing: install it again") {}
};

}
