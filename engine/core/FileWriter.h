// Writes photos on a worker of its own, one after another, so that a frame never waits for the disk: clearing away
// what killed writes left, in a folder of thousands of photos, and the two syncs take tens of milliseconds. Each photo
// takes a name of its own and never replaces a file. All operations belong to the main thread.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>

#include "engine/core/Worker.h"

namespace pellora {

class FileWriter {
public:
    /// Runs on the frame, with the path that the file took, or "" when it could not be written.
    using Written = std::function<void(const std::string& path)>;

    static FileWriter& instance();

    /// Writes the bytes into a new file at `path`, or beside it (see `Files::writeNew`), after all that was handed
    /// over before; a frame then tells `written`.
    void add(std::string path, std::string bytes, Written written);
    /// Blocks until every file handed over is written; a frame then tells of them.
    void waitUntilIdle();
    /// Writes what was handed over and ends the thread, before the signals to end go unanswered; nothing is told of
    /// it any more.
    void finish();
    bool isRunning() const { return worker_.isRunning(); }

private:
    FileWriter() = default;
    /// Tells of the files written since the last frame.
    void tell();

    std::map<std::string, Written> untold_;
    std::uint64_t handedOver_ = 0;
    Worker<std::string> worker_{"the photo writer"};
};

}  // namespace pellora
