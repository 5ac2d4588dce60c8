// A signal to end (SIGTERM, SIGINT, or SIGHUP from a closed terminal) ends the program as its own end would: the loop
// sees it at the top of its next frame and closes the game with its progress saved. A watchdog thread bounds that end
// from the signal to the exit: a frame that does not come round within a short grace is stuck, and a start or a close
// that takes too long is cut off too. The watchdog then removes the folders that would be left behind and ends the
// process at once with exit status 1, saying which it was. Nothing saved is lost: progress is committed at every
// frame's end.
#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>
#include <thread>

namespace pellora {

class EndingSignals {
public:
    /// How far the program has come, as the watchdog judges an end that takes too long.
    enum class Phase { Starting, Playing, Closing };

    /// The watchdog counts the end in its own waits of this length. A process that is stopped and continued (SIGSTOP,
    /// a suspended machine) counts the stop as one wait, so that it never reads as a stuck frame.
    static constexpr std::chrono::milliseconds kTick{50};
    /// After a signal, the next frame must come round within 2 s.
    static constexpr int kFrameGraceTicks = 40;
    /// From the signal to the exit, however far the program had come: a close of software GL on a busy machine takes
    /// several seconds.
    static constexpr int kEndTicks = 200;

    /// Catches the signals for as long as it lives; one at a time. The program is starting until its first frame.
    EndingSignals();
    EndingSignals(const EndingSignals&) = delete;
    EndingSignals& operator=(const EndingSignals&) = delete;
    /// Removes the folders that are to go with the process while the signals are still answered, and then lets them
    /// go.
    ~EndingSignals();

    /// The signal that has asked the program to end, or 0. Asked at the top of each frame: after the first, the
    /// program is playing, and once it has answered a signal, it is closing. A further signal ends the process at
    /// once.
    static int takeRequest();
    /// The program closes of its own accord, or after a failure.
    static void beginClosing();
    /// How many ticks the watchdog has counted since the signal, or 0.
    static int countTicks();

    /// Why an end that has come so far, `ticks` after the signal, is to be cut off; nothing while it may go on.
    static std::optional<std::string_view> findOverdue(Phase phase, int ticks);

private:
    void watch();

    std::thread watchdog_;
};

/// A fresh folder of its own in the system's temporary folder, which only its owner may enter, and which goes when it
/// goes, or with its process, whether the process ends itself or the watchdog ends it. A child that was forked from
/// its process leaves it to its parent.
class TemporaryFolder {
public:
    /// The path is "" when the folder cannot be made, which the log says.
    TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;
    ~TemporaryFolder();

    const std::string& path() const { return path_; }
    /// Leaves the folder, and what it holds, in place.
    void keep();

private:
    std::string path_;
};

/// Removes the folder and all it holds, also while another remover is at work in it. True when it is gone.
bool removeFolder(const std::string& folder);

}
