// Writes whole files on a thread of its own, one after another, so that a frame never waits for the disk: clearing
// away what killed writes left, in a folder of thousands of photos, and the two syncs take tens of milliseconds.
// Every operation may be called from any thread.
#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <thread>

namespace pellora {

class FileWriter {
public:
    /// Runs on the writer's thread, with what `Files::writeWhole` answered.
    using Written = std::function<void(bool isWritten)>;

    static FileWriter& instance();

    /// Writes what it was handed before it ends.
    ~FileWriter();

    /// Writes the bytes whole into the file at `path` (see `Files::writeWhole`), after all that was handed over before.
    void add(std::string path, std::string bytes, Written written);
    /// Blocks until every file handed over is written and told of.
    void waitUntilIdle();

private:
    struct Job {
        std::string path;
        std::string bytes;
        Written written;
    };

    FileWriter() = default;
    void work(const std::stop_token& stop);

    std::mutex mutex_;
    std::condition_variable_any changed_;
    std::deque<Job> jobs_;
    /// Whether a job has left the queue and is not yet told of.
    bool isWriting_ = false;
    /// Last, so that it ends before all that it uses.
    std::jthread thread_;
};

}  // namespace pellora
