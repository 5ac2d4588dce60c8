#include "platform/desktop/EndingSignals.h"

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <mutex>
#include <system_error>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "platform/desktop/DesktopBridge.h"

namespace pellora {
namespace {

struct Caught {
    int number;
    const char* name;
};
constexpr Caught kCaught[] = {{SIGTERM, "SIGTERM"}, {SIGINT, "SIGINT"}, {SIGHUP, "SIGHUP"}};

/// Tells the watchdog to end, where a signal's byte tells it of the signal.
constexpr char kStop = 0;

constexpr char kSystemTemporaryFolder[] = "/tmp";
// mkdtemp makes it readable by its owner alone.
constexpr char kFolderPattern[] = "/pellora-XXXXXX";
/// A pass leaves a folder in place when a writer has put a file into it meanwhile.
constexpr int kMostRemovalPasses = 4;

/// What the program is doing, indexed by its phase, as a further signal finds it.
constexpr const char* kDoing[] = {"starting", "in a frame", "closing"};

/// The first signal that has asked to end, or 0.
std::atomic<int> requested{0};
static_assert(std::atomic<int>::is_always_lock_free, "the handler may only touch a lock-free atomic");
std::atomic<EndingSignals::Phase> phase{EndingSignals::Phase::Starting};
std::atomic<int> ticks{0};

/// The watchdog reads what the handler writes.
int readEnd = -1;
int writeEnd = -1;

struct sigaction before[std::size(kCaught)];

struct OwnedFolder {
    std::string path;
    pid_t owner;
};

/// Held while a folder is removed, so that the watchdog never ends the process in the middle of a removal.
std::mutex foldersMutex;
std::vector<OwnedFolder> folders;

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

/// Nothing when a tick has passed without a byte.
std::optional<char> readByteWithinATick() {
    pollfd readable{.fd = readEnd, .events = POLLIN, .revents = 0};
    int ready = 0;
    do {
        ready = ::poll(&readable, 1, static_cast<int>(EndingSignals::kTick.count()));
    } while (ready < 0 && errno == EINTR);
    return ready == 0 ? std::nullopt : std::optional(readByte());
}

bool isGone(const std::error_code& error) {
    return !error || error == std::errc::no_such_file_or_directory;
}

/// Unlike `std::filesystem::remove_all`, goes on past what another remover takes away meanwhile.
bool removeTree(const std::filesystem::path& path) {
    std::error_code error;
    if (std::filesystem::is_directory(std::filesystem::symlink_status(path, error))) {
        for (std::filesystem::directory_iterator entry(path, error), end; !error && entry != end;
             entry.increment(error)) {
            removeTree(entry->path());
        }
    }
    std::filesystem::remove(path, error);
    return isGone(error);
}

bool isOwnedHere(const OwnedFolder& folder) {
    return folder.owner == ::getpid();
}

void removeOwnFolders() {
    const std::scoped_lock lock(foldersMutex);
    for (const OwnedFolder& folder : folders) {
        if (isOwnedHere(folder)) removeFolder(folder.path);
    }
    std::erase_if(folders, isOwnedHere);
}

[[noreturn]] void endAtOnce(int number, const std::string& why) {
    removeOwnFolders();
    std::cerr << "ending at once on " << nameOf(number) << ": " << why << std::endl;
    ::_exit(EXIT_FAILURE);
}

std::string describeOverdue(std::string_view why, int counted) {
    const double seconds = std::chrono::duration<double>(EndingSignals::kTick * counted).count();
    return format("%.*s, %.1f s after the signal", static_cast<int>(why.size()), why.data(), seconds);
}

}

EndingSignals::EndingSignals() {
    int ends[2];
    if (::pipe2(ends, O_CLOEXEC) != 0) throw std::system_error(errno, std::generic_category(), "no pipe for signals");
    readEnd = ends[0];
    writeEnd = ends[1];
    ::fcntl(writeEnd, F_SETFL, O_NONBLOCK);
    requested = 0;
    phase = Phase::Starting;
    ticks = 0;
    watchdog_ = std::thread([this] { watch(); });

    struct sigaction action {};
    action.sa_handler = onSignal;
    // Only the watchdog has to see a signal, and the pipe wakes it: every other call goes on as if none had come.
    action.sa_flags = SA_RESTART;
    sigemptyset(&action.sa_mask);
    for (std::size_t i = 0; i < std::size(kCaught); ++i) sigaction(kCaught[i].number, &action, &before[i]);
}

EndingSignals::~EndingSignals() {
    // A signal after the handlers are gone would end the process before a static folder could go.
    removeOwnFolders();
    for (std::size_t i = 0; i < std::size(kCaught); ++i) sigaction(kCaught[i].number, &before[i], nullptr);
    const char stop = kStop;
    [[maybe_unused]] const ssize_t written = ::write(writeEnd, &stop, 1);
    watchdog_.join();
    ::close(readEnd);
    ::close(writeEnd);
}

int EndingSignals::takeRequest() {
    const int number = requested.load();
    if (number != 0) {
        phase = Phase::Closing;
    } else if (Phase starting = Phase::Starting; phase.load() == starting) {
        phase.compare_exchange_strong(starting, Phase::Playing);
    }
    return number;
}

void EndingSignals::beginClosing() {
    phase = Phase::Closing;
}

int EndingSignals::countTicks() {
    return ticks.load();
}

std::optional<std::string_view> EndingSignals::findOverdue(Phase now, int counted) {
    if (now == Phase::Playing && counted >= kFrameGraceTicks) {
        return "the game is stuck in a frame: it has not come round to its next one";
    }
    if (counted < kEndTicks) return std::nullopt;
    return now == Phase::Starting ? "the game is still starting" : "the game is still closing";
}

void EndingSignals::watch() {
    const char first = readByte();
    if (first == kStop) return;
    for (std::optional<char> byte; (byte = readByteWithinATick()) != kStop;) {
        if (byte) {
            endAtOnce(*byte, std::string("a further signal came while the game was ") +
                                 kDoing[static_cast<int>(phase.load())]);
        }
        const int counted = ++ticks;
        if (const auto why = findOverdue(phase.load(), counted)) endAtOnce(first, describeOverdue(*why, counted));
    }
}

TemporaryFolder::TemporaryFolder() {
    const std::string system = getAbsoluteFolder("TMPDIR");
    std::string pattern = (system.empty() ? kSystemTemporaryFolder : system) + kFolderPattern;
    if (!::mkdtemp(pattern.data())) {
        logError("no temporary folder " + pattern + ": " + std::strerror(errno));
        return;
    }
    path_ = pattern;
    const std::scoped_lock lock(foldersMutex);
    folders.push_back({path_, ::getpid()});
}

TemporaryFolder::~TemporaryFolder() {
    const std::scoped_lock lock(foldersMutex);
    const auto owned = std::ranges::find_if(
        folders, [this](const OwnedFolder& folder) { return folder.path == path_ && isOwnedHere(folder); });
    if (owned == folders.end()) return;
    // Forgotten only once it is gone; meanwhile the watchdog waits for the lock, and never ends the process with
    // half of the folder left.
    removeFolder(path_);
    folders.erase(owned);
}

void TemporaryFolder::keep() {
    const std::scoped_lock lock(foldersMutex);
    std::erase_if(folders, [this](const OwnedFolder& folder) { return folder.path == path_; });
}

bool removeFolder(const std::string& folder) {
    for (int pass = 0; pass < kMostRemovalPasses; ++pass) {
        if (removeTree(folder)) return true;
    }
    return false;
}

}
