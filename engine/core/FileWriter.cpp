#include "engine/core/FileWriter.h"

#include "engine/core/Files.h"

namespace pellora {

FileWriter& FileWriter::instance() {
    // Destroyed with the process, which then waits for the photos that are on their way.
    static FileWriter writer;
    return writer;
}

FileWriter::~FileWriter() {
    waitUntilIdle();
}

void FileWriter::add(std::string path, std::string bytes, Written written) {
    const std::scoped_lock lock(mutex_);
    jobs_.push_back({std::move(path), std::move(bytes), std::move(written)});
    // Started with the first file, so that a process that writes none has no thread to carry through a fork.
    if (!thread_.joinable()) thread_ = std::jthread([this](const std::stop_token& stop) { work(stop); });
    changed_.notify_all();
}

void FileWriter::waitUntilIdle() {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [this] { return jobs_.empty() && !isWriting_; });
}

void FileWriter::work(const std::stop_token& stop) {
    std::unique_lock lock(mutex_);
    while (changed_.wait(lock, stop, [this] { return !jobs_.empty(); })) {
        Job job = std::move(jobs_.front());
        jobs_.pop_front();
        isWriting_ = true;
        lock.unlock();
        job.written(Files::writeWhole(job.path, job.bytes));
        lock.lock();
        isWriting_ = false;
        changed_.notify_all();
    }
}

}  // namespace pellora
