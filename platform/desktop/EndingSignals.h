// A signal to end (SIGTERM, SIGINT, or SIGHUP from a closed terminal) ends the program as its own end would: the loop
// sees it at the top of its next frame and closes the game with its progress saved. A frame that does not come round
// within a short grace is stuck, and a watchdog thread then ends the process at once with exit status 1, after
// removing the folders that would be left behind. Nothing saved is lost: progress is committed at every frame's end.
#pragma once

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>

namespace pellora {

class EndingSignals {
public:
    static constexpr std::chrono::seconds kGrace{2};

    /// Catches the signals for as long as it lives; one at a time.
    EndingSignals();
    EndingSignals(const EndingSignals&) = delete;
    EndingSignals& operator=(const EndingSignals&) = delete;
    ~EndingSignals();

    /// The signal that has asked the program to end, or 0. Asked at the top of each frame: once it has answered a
    /// signal, the watchdog waits for the program's own end, and only a further signal ends the process at once.
    static int takeRequest();

    /// A folder that the watchdog removes when it ends the process, until it is forgotten.
    static void removeOnSuddenEnd(const std::string& folder);
    static void forget(const std::string& folder);

private:
    void watch();
    void noteSeen();

    std::mutex mutex_;
    std::condition_variable changed_;
    bool seen_ = false;
    bool stopping_ = false;
    std::thread watchdog_;
};

}
