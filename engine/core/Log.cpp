/*
 * Turns every message into a `LogLine` and passes it, under one mutex, to the sink or, without
 * one, to the standard error stream. That mutex also guards the sink itself and the record of
 * missing things, so a sink can be swapped while other threads log.
 */
#include "engine/core/Log.h"

#include <cstdio>
#include <mutex>
#include <set>

namespace pellora {
namespace {

struct Log {
    std::mutex mutex;
    std::function<void(const LogLine&)> sink;
    std::set<std::pair<std::string, std::string>> reportedMissing;
};

// Never destroyed: workers and statics may still log while the process ends.
Log& theLog() {
    static auto* log = new Log;
    return *log;
}

void print(const LogLine& line) {
    if (line.level == LogLevel::Missing) {
        std::fprintf(stderr, "missing or broken %s: %s\n", line.tag.c_str(), line.text.c_str());
    } else if (line.level == LogLevel::Error) {
        std::fprintf(stderr, "%s\n", line.text.c_str());
    } else if (PELLORA_DEBUG_APP) {
        std::fprintf(stderr, "[%s] %s\n", line.tag.c_str(), line.text.c_str());
    }
}

void write(LogLevel level, std::string_view tag, std::string_view text) {
    const LogLine line{level, std::string(tag), std::string(text)};
    Log& log = theLog();
    // Held while the sink runs, so lines arrive one at a time. A sink must not log or set a sink
    // itself: this mutex cannot be locked twice by one thread.
    const std::scoped_lock lock(log.mutex);
    // The kind is part of the key: one name missing under two kinds is reported twice.
    if (level == LogLevel::Missing && !log.reportedMissing.emplace(line.tag, line.text).second) return;
    log.sink ? log.sink(line) : print(line);
}

}

void logDebug(std::string_view tag, std::string_view text) {
    write(LogLevel::Debug, tag, text);
}

void logError(std::string_view text) {
    write(LogLevel::Error, "", text);
}

void logMissing(std::string_view kind, std::string_view name) {
    write(LogLevel::Missing, kind, name);
}

void setLogSink(std::function<void(const LogLine&)> sink) {
    Log& log = theLog();
    const std::scoped_lock lock(log.mutex);
    log.sink = std::move(sink);
    log.reportedMissing.clear();
}

}
