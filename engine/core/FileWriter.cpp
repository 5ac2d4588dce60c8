#include "engine/core/FileWriter.h"

#include "engine/core/Files.h"
#include "engine/core/Scheduler.h"

namespace pellora {
namespace {

constexpr const char* kTellKey = "tellWritten";

}  // namespace

FileWriter& FileWriter::instance() {
    // Destroyed with the process, which gives up what the host's end did not finish.
    static FileWriter writer;
    return writer;
}

void FileWriter::add(std::string path, std::string bytes, Written written) {
    // Two photos may ask for one name: each is told of its own.
    const std::string key = std::to_string(handedOver_++);
    worker_.add(key, [path = std::move(path), bytes = std::move(bytes)](const std::stop_token&) {
        return Files::writeNew(path, bytes);
    });
    untold_.emplace(key, std::move(written));
    Scheduler::instance().schedule(this, kTellKey, 0, [this](float) { tell(); });
}

void FileWriter::waitUntilIdle() {
    worker_.waitUntilIdle();
}

void FileWriter::finish() {
    worker_.waitUntilIdle();
    worker_.stop();
    untold_.clear();
    Scheduler::instance().unschedule(this, kTellKey);
}

void FileWriter::tell() {
    for (auto& [key, path] : worker_.takeDone()) {
        const auto untold = untold_.extract(key);
        if (!untold.empty() && untold.mapped()) untold.mapped()(path.value_or(""));
    }
    if (untold_.empty()) Scheduler::instance().unschedule(this, kTellKey);
}

}  // namespace pellora
