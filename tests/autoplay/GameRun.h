// The real game with its built assets, without a window: a fixed seed, and a clock that moves 1/60 s a frame.
// Every frame waits for the background loads, so the same seed gives the same run.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Geometry.h"
#include "platform/desktop/EndingSignals.h"
#include "tests/autoplay/FrameStats.h"

namespace pellora {

enum class BridgeReport;
class Application;
class DesktopBridge;
class Image;

struct PlayFailure : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// A story's check of what it sees came out wrong: the run got there, unlike one that waited in vain.
struct UnmetExpectation : PlayFailure {
    using PlayFailure::PlayFailure;
};

/// Thrown by the frame after a signal to end, while an `EndingSignals` lives, so that the run is closed as at a normal
/// end, its temporary data folder removed.
struct EndedBySignal {
    int signal;
};

struct RunOptions {
    std::uint64_t seed = 1;
    Size size{1363, 768};
    /// Empty for a temporary one.
    std::string dataDir;
    /// Empty for no pictures.
    std::string shotsDir;
    /// Draws every frame, and times it.
    bool stats = false;
    /// Game time, for a scenario that has no end of its own.
    int minutes = 3;
    /// How often the benchmark makes each dessert.
    int rounds = 1;
    /// Above 0, draws one frame in so many, untimed: a long run then holds the memory of a drawn one.
    int drawEvery = 0;
};

class GameRun {
public:
    static constexpr float kFrameSeconds = 1.f / 60;

    /// Opens the saved progress, which may then be prepared, but does not start the game yet.
    explicit GameRun(RunOptions options);
    ~GameRun();

    void launch();
    /// Quits, lets `secondsAway` pass, and launches again from what was saved, with the same installed files.
    void restart(double secondsAway = 60);
    void leaveAndReturn(double secondsAway);
    /// What the platform tells the game, such as that a full-screen ad has opened. It arrives with the next frame.
    static void report(BridgeReport news);

    /// Fails when the game has asked for anything that is missing, bar what a test has broken on purpose.
    void runFrame();
    void expectBroken(const std::string& file) { brokenOnPurpose_.push_back(file); }
    /// Lets the run go on past anything missing that names no file broken on purpose, as when a broken table leaves
    /// rows out that are logged by their keys alone.
    void tolerateMissing() { toleratesMissing_ = true; }
    /// Whether the game has asked for a file that was broken on purpose, and found it missing or broken.
    bool hasFoundBroken(const std::string& file) const;
    /// Called as each frame ends. It may throw, to break off whatever the player is doing.
    void setAfterFrame(std::function<void()> watcher) { afterFrame_ = std::move(watcher); }
    double getGameSeconds() const { return static_cast<double>(frames_) * kFrameSeconds; }

    Image* drawScreen();
    /// Saves a numbered picture, when pictures were asked for.
    void shot(const std::string& label);
    /// Throws `PlayFailure`, whose text says why and names the picture of the screen that it saves: in `shotsDir`, or
    /// else in "failures" in the data folder.
    [[noreturn]] void fail(const std::string& why) { throw PlayFailure(describeFailure(why)); }
    /// The text of a failure, after saving the picture that it names.
    std::string describeFailure(const std::string& why);

    /// Leaves a temporary data folder where it is as the run ends, with what it holds: the saved progress, and the
    /// picture of a failure without `shotsDir`.
    void keepDataFolder();

    const RunOptions& getOptions() const { return options_; }
    const FrameStats& getStats() const { return stats_; }
    /// The texts of the message boxes that the platform has shown.
    const std::vector<std::string>& getMessages() const { return messages_; }

private:
    void open();
    void close();
    /// The picture's path, or "" when it cannot be saved, which it says.
    std::string savePicture(const std::string& folder, const std::string& label);

    RunOptions options_;
    /// The data folder, when none was given.
    std::optional<TemporaryFolder> scratch_;
    std::unique_ptr<DesktopBridge> bridge_;
    std::unique_ptr<Application> application_;
    std::vector<std::string> missing_;
    std::vector<std::string> brokenOnPurpose_;
    bool toleratesMissing_ = false;
    /// The lines that named them.
    std::vector<std::string> foundBroken_;
    std::vector<std::string> messages_;
    /// The search paths that the game added as it launched, such as its language's folder.
    std::vector<std::string> gamesOwnPaths_;
    std::function<void()> afterFrame_;
    FrameStats stats_;
    long frames_ = 0;
    int pictures_ = 0;
};

}
