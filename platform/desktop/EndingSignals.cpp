#include "platform/desktop/EndingSignals.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <system_error>
#include <vector>

namespace pellora {
namespace {

struct Caught {
    int number;
    const char* name;
};
constexpr Caught kCaught[] = {{SIGTERM, "SIGTERM"}, {SIGINT, "SIGINT"}, {SIGHUP, "SIGHUP"}};

/// Tells the watchdog to end, where a signal's byte tells it of the signal.
constexpr char kStop = 0;

/// The first signal that has asked to end, or 0.
std::atomic<int> requested{0};
static_assert(std::atomic<int>::is_always_lock_free, "the handler may only touch a lock-free atomic");

/// The watchdog reads what the handler writes.
int readEnd = -1;
int writeEnd = -1;

EndingSignals* running = nullptr;
struct sigaction before[std::size(kCaught)];

std::mutex foldersMutex;
std::vector<std::string> folders;

void onSignal(int number) {
    const int savedError = errno;
    int none = 0;
    requested.compare_exchange_strong(none, number);
    const char byte = static_cast<char>(number);
    // The pipe is non-blocking: if it is full, the watchdog has news enough.
    [[maybe_unused]] const ssize_t written = ::write(writeEnd, &byte, 1);
    errno = savedError;
}

const char* nameOf(int number) {
    const auto caught = std::ranges::find(kCaught, number, &Caught::number);
    return caught == std::end(kCaught) ? "a signal" : caught->name;
}

/// `kStop` when the pipe has closed.
char readByte() {
    char byte = kStop;
    ssize_t got = 0;
    do {
        got = ::read(readEnd, &byte, 1);
    } while (got < 0 && errno == EINTR);
    return got == 1 ? byte : kStop;
}

[[noreturn]] void endAtOnce(int number) {
    {
        const std::scoped_lock lock(foldersMutex);
        std::error_code ignored;
        for (const std::string& folder : folders) std::filesystem::remove_all(folder, ignored);
    }
    std::cerr << "ending at once on " << nameOf(number) << ": the game has not come round to its next frame in "
              << EndingSignals::kGrace.count() << " s" << std::endl;
    ::_exit(EXIT_FAILURE);
}

}

EndingSignals::EndingSignals() {
    int ends[2];
    if (::pipe2(ends, O_CLOEXEC) != 0) throw std::system_error(errno, std::generic_category(), "no pipe for signals");
    readEnd = ends[0];
    writeEnd = ends[1];
    ::fcntl(writeEnd, F_SETFL, O_NONBLOCK);
    requested = 0;
    running = this;
    watchdog_ = std::thread([this] { watch(); });

    struct sigaction action {};
    action.sa_handler = onSignal;
    // Only the watchdog has to see a signal, and the pipe wakes it: every other call goes on as if none had come.
    action.sa_flags = SA_RESTART;
    sigemptyset(&action.sa_mask);
    for (std::size_t i = 0; i < std::size(kCaught); ++i) sigaction(kCaught[i].number, &action, &before[i]);
}

EndingSignals::~EndingSignals() {
    for (std::size_t i = 0; i < std::size(kCaught); ++i) sigaction(kCaught[i].number, &before[i], nullptr);
    {
        const std::scoped_lock lock(mutex_);
        stopping_ = true;
    }
    changed_.notify_all();
    const char stop = kStop;
    [[maybe_unused]] const ssize_t written = ::write(writeEnd, &stop, 1);
    watchdog_.join();
    running = nullptr;
    ::close(readEnd);
    ::close(writeEnd);
}

int EndingSignals::takeRequest() {
    const int number = requested.load();
    if (number != 0 && running) running->noteSeen();
    return number;
}

void EndingSignals::removeOnSuddenEnd(const std::string& folder) {
    const std::scoped_lock lock(foldersMutex);
    folders.push_back(folder);
}

void EndingSignals::forget(const std::string& folder) {
    const std::scoped_lock lock(foldersMutex);
    std::erase(folders, folder);
}

void EndingSignals::noteSeen() {
    {
        const std::scoped_lock lock(mutex_);
        seen_ = true;
    }
    changed_.notify_all();
}

void EndingSignals::watch() {
    bool isFirst = true;
    for (char byte = readByte(); byte != kStop; byte = readByte(), isFirst = false) {
        std::unique_lock lock(mutex_);
        if (stopping_) return;
        // A further signal finds the game closing, or stuck in that, and ends it at once.
        if (!isFirst || !changed_.wait_for(lock, kGrace, [this] { return seen_ || stopping_; })) endAtOnce(byte);
    }
}

}
