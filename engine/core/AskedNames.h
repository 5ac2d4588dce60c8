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

/// Throws `BrokenInstall` naming the file and the name unless `found`. What a file may lack is looked for otherwise,
/// in silence (`QoLayerJson::findSubNode`, `hasAnimation`, `QoSkeletonAnimation::getAnimation`).
void requireName(bool found, const AskedName& asked);
/// For a part that the game leaves out when its file lacks the name: logs it as missing unless `found`, and answers
/// `found`.
bool expectName(bool found, const AskedName& asked);

/// Hears every name that the code requires or expects of a file, found or not, on the main thread: the damage walk
/// learns from it which names to take away. Empty for none.
void setAskedNameListener(std::function<void(const AskedName&)> listener);

}
