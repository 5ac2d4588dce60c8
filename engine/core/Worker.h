// The engine's one kind of background thread, under the picture loader, the sound decoders and the photo writer. It
// runs jobs one after another, each inside one barrier: whatever `std::exception` a job throws ends that job alone,
// logged, and never the game. What each job made waits, under its key, until its owner takes it on the frame. The
// thread starts with the first job, so that a process that forks before it has no thread to lose, and ends with
// `stop`, which the host calls in the order written in docs/architecture.md. All but the jobs belong to one thread.
#pragma once

#include <SDL_thread.h>

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <exception>
#include <functional>
#include <mutex>
#include <optional>
#include <stop_token>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "engine/core/Log.h"

namespace pellora {

/// The one barrier of the engine's background threads: runs `job`, and logs what `std::exception` it throws in the
/// name of the worker and of what the job was for; the thread then goes on.
template <class Job>
void runInBarrier(const std::string& worker, const std::string& what, Job&& job) {
    try {
        std::forward<Job>(job)();
    } catch (const std::exception& error) {
        logError(worker + " gave up " + what + ": " + error.what());
    }
}

template <class Result>
class Worker {
public:
    /// Runs on the worker's thread; `giveUp` says that nobody waits for it any more.
    using Job = std::function<Result(const std::stop_token& giveUp)>;
    /// A job's key and what it made; nothing when it threw.
    using Done = std::pair<std::string, std::optional<Result>>;

    /// `name` says in the log which worker a job that threw belonged to.
    explicit Worker(std::string name) : name_(std::move(name)) {}
    ~Worker() { stop(); }
    Worker(const Worker&) = delete;
    Worker& operator=(const Worker&) = delete;

    /// Runs `job` after those waiting, or before them when it is urgent; a job of the same key that waits gives it its
    /// place. False, and nothing done, while a job of that key runs or what it made waits to be taken.
    bool add(const std::string& key, Job job, bool urgent = false) {
        {
            const std::scoped_lock lock(mutex_);
            const bool isDone = std::ranges::find(done_, key, &Done::first) != done_.end();
            if (isDone || (inHand_ == key && !giveUp_.stop_requested())) return false;
            std::erase_if(waiting_, [&](const Waiting& waiting) { return waiting.key == key; });
            Waiting waiting{key, std::move(job)};
            urgent ? waiting_.push_front(std::move(waiting)) : waiting_.push_back(std::move(waiting));
            if (!thread_.joinable()) thread_ = std::jthread([this](const std::stop_token& quit) { run(quit); });
        }
        changed_.notify_all();
        return true;
    }

    /// Drops the job of that key, or what it made, and gives it up if it runs.
    void forget(const std::string& key) {
        const std::scoped_lock lock(mutex_);
        std::erase_if(waiting_, [&](const Waiting& waiting) { return waiting.key == key; });
        std::erase_if(done_, [&](const Done& done) { return done.first == key; });
        if (inHand_ == key) giveUp_.request_stop();
    }

    /// Returns once every job added so far has ended or been forgotten.
    void waitUntilIdle() {
        std::unique_lock lock(mutex_);
        changed_.wait(lock, [this] { return waiting_.empty() && !inHand_; });
    }

    /// What the jobs made since the last call, in the order they ended.
    std::vector<Done> takeDone() {
        const std::scoped_lock lock(mutex_);
        return std::exchange(done_, {});
    }

    /// Gives up the jobs that wait and the one that runs, and returns once the thread has ended; what was not taken
    /// is dropped. A job added later starts the thread again.
    void stop() {
        {
            const std::scoped_lock lock(mutex_);
            waiting_.clear();
            giveUp_.request_stop();
        }
        if (thread_.joinable()) {
            thread_.request_stop();
            thread_.join();
        }
        const std::scoped_lock lock(mutex_);
        done_.clear();
    }

    /// Whether its thread runs: from the first job until `stop`.
    bool isRunning() const { return thread_.joinable(); }

private:
    struct Waiting {
        std::string key;
        Job job;
    };

    void run(const std::stop_token& quit) {
        std::unique_lock lock(mutex_);
        while (changed_.wait(lock, quit, [this] { return !waiting_.empty(); })) {
            Waiting next = std::move(waiting_.front());
            waiting_.pop_front();
            inHand_ = next.key;
            giveUp_ = {};
            const std::stop_token giveUp = giveUp_.get_token();
            lock.unlock();
            std::optional<Result> made = runGuarded(next, giveUp);
            lock.lock();
            if (!giveUp.stop_requested()) done_.emplace_back(std::move(next.key), std::move(made));
            inHand_.reset();
            changed_.notify_all();
        }
        // SDL keeps each thread's last error, and frees it by itself only on threads of its own.
        SDL_TLSCleanup();
    }

    /// A job that throws has made nothing, and the game goes on.
    std::optional<Result> runGuarded(Waiting& waiting, const std::stop_token& giveUp) const {
        std::optional<Result> made;
        runInBarrier(name_, waiting.key, [&] { made = waiting.job(giveUp); });
        return made;
    }

    const std::string name_;
    std::mutex mutex_;
    std::condition_variable_any changed_;
    std::deque<Waiting> waiting_;        // guarded by mutex_
    std::optional<std::string> inHand_;  // guarded by mutex_
    std::stop_source giveUp_;            // guarded by mutex_; the job in hand's
    std::vector<Done> done_;             // guarded by mutex_
    /// Last, so that it ends before all that it uses.
    std::jthread thread_;
};

}  // namespace pellora
