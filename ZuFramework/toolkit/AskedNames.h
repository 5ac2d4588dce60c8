// What the code asks a file for by name: a node or a clip of a layout, an animation or an event of a skeleton. A
// name that the code cannot do without is the file's promise, and a file that breaks it ends the game here.
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace pellora {

struct AskedName {
    std::string_view file;
    /// "node", "clip", "animation" or "event".
    std::string_view kind;
    std::string_view name;
};

/// Throws `BrokenInstall` naming the file and the name unless `found`.
void requireName(bool found, const AskedName& asked);
/// Logs the name as missing from its file unless `found`, for what the game goes on without; answers `found`.
bool expectName(bool found, const AskedName& asked);

/// Hears every name that the code requires or expects of a file, found or not, on the main thread: the damage walk
/// learns from it which names to take away. Empty for none.
void setAskedNameListener(std::function<void(const AskedName&)> listener);

}
