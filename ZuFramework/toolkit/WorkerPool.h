// Threads that run one function on jobs, and hand the jobs back to the thread that gave them.
// A job belongs to one thread at a time, and a worker never destroys one.
#pragma once

#include <condition_variable>
#include <cstdint>
#include <exception>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/Log.h"

namespace pellora {

template <class Job>
class WorkerPool {
public:
    /// The destructor waits for the jobs in hand, and for no others.
    WorkerPool(int threadCount, void (*work)(Job&)) {
        for (int i = 0; i < threadCount; ++i) {
            threads_.emplace_back([this, work](const std::stop_token& stop) { run(stop, work); });
        }
    }

    void add(std::unique_ptr<Job> job) {
        const std::scoped_lock lock(mutex_);
        waiting_.emplace(nextTicket_++, std::move(job));
        changed_.notify_all();
    }

    /// The finished job that was added first, or null.
    std::unique_ptr<Job> takeFinished() {
        const std::scoped_lock lock(mutex_);
        return finished_.empty() ? nullptr : std::move(finished_.extract(finished_.begin()).mapped());
    }

    void waitUntilIdle() {
        std::unique_lock lock(mutex_);
        changed_.wait(lock, [this] { return waiting_.empty() && inHand_ == 0; });
    }

    void dropAll() {
        std::unique_lock lock(mutex_);
        waiting_.clear();
        changed_.wait(lock, [this] { return inHand_ == 0; });
        finished_.clear();
    }

private:
    using Jobs = std::map<std::uint64_t, std::unique_ptr<Job>>;

    void run(const std::stop_token& stop, void (*work)(Job&)) {
        std::unique_lock lock(mutex_);
        while (changed_.wait(lock, stop, [this] { return !waiting_.empty(); }) && !stop.stop_requested()) {
            auto entry = waiting_.extract(waiting_.begin());
            ++inHand_;
            lock.unlock();
            runAlone(work, *entry.mapped());
            lock.lock();
            --inHand_;
            finished_.insert(std::move(entry));
            changed_.notify_all();
        }
    }

    /// Whatever a job throws, a read that finds no memory say, ends that job alone, logged: it is handed back with what
    /// it found so far, and the frame reads the rest itself as it needs it.
    static void runAlone(void (*work)(Job&), Job& job) {
        try {
            work(job);
        } catch (const std::exception& error) {
            logError(std::string("A worker gave up a job: ") + error.what());
        }
    }

    std::mutex mutex_;
    std::condition_variable_any changed_;
    Jobs waiting_;
    Jobs finished_;
    int inHand_ = 0;
    std::uint64_t nextTicket_ = 0;
    /// Last, so that they end before all that they use.
    std::vector<std::jthread> threads_;
};

}
