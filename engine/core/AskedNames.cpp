/*
 * Passes each name asked for to one process-wide listener, then throws, logs or answers according
 * to whether it was found.
 */
#include "engine/core/AskedNames.h"

#include "engine/core/BrokenInstall.h"
#include "engine/core/Log.h"

namespace pellora {
namespace {

std::function<void(const AskedName&)>& listener() {
    static std::function<void(const AskedName&)> heard;
    return heard;
}

void hear(const AskedName& asked) {
    if (listener()) listener()(asked);
}

}

void requireName(bool found, const AskedName& asked) {
    // Comes before the throw, so that the listener hears of a missing name too.
    hear(asked);
    if (!found) throw BrokenInstall(std::string(asked.file), asked.kind, asked.name);
}

bool expectName(bool found, const AskedName& asked) {
    hear(asked);
    if (!found) logMissing(asked.kind, std::string(asked.file).append(":").append(asked.name));
    return found;
}

// Replaces the previous listener; an empty one makes `hear` do nothing.
void setAskedNameListener(std::function<void(const AskedName&)> heard) {
    listener() = std::move(heard);
}

}
