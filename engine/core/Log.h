// The log. Any thread may write to it; by default all but debug lines go to the standard error stream.
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace pellora {

enum class LogLevel { Debug, Error, Missing };

struct LogLine {
    LogLevel level;
    /// The writer's tag; for a missing thing, its kind.
    std::string tag;
    std::string text;
};

void logDebug(std::string_view tag, std::string_view text);
void logError(std::string_view text);

/// Reports, once for each name, something that was asked for and is absent or broken.
/// Kinds are single words: "picture", "font", "layout", "node", "clip", "animation", "sound", "row" ...
void logMissing(std::string_view kind, std::string_view name);

/// Sends every line to `sink` (empty: back to the default) and forgets what was reported missing.
void setLogSink(std::function<void(const LogLine&)> sink);

}
