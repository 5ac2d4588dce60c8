// Threads that run one function on jobs side by side, and hand the jobs back to the thread that gave them, in the
// order it gave them. A job belongs to one thread at a time, and a worker never destroys one. What a job throws stops
// there, at the barrier of the engine's workers.
#pragma once

#include <condition_variable>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/core/Worker.h"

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
            // Whatever a job throws, a read that finds no memory say, ends that job alone, logged: it is handed back
            // with what it found so far, and the frame reads the rest itself as it needs it.
            runInBarrier("the layout preloader", "a job", [&] { work(*entry.mapped()); });
            lock.lock();
            --inHand_;
            finished_.insert(std::move(entry));
            changed_.notify_all();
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
