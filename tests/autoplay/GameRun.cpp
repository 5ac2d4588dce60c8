/*
 * Runs the game inside the test's own process, one frame at a time. The constructor fixes the
 * clock, the seed and the log sink and opens the saved progress, `launch` starts the application,
 * and each `runFrame` waits for background work, moves the clock one step and runs the director.
 * What the log sink collects on the way makes the frame fail at its end. `close` takes down what
 * `open` and `launch` built, so that `restart` can go through both again in the same process.
 */
#include "tests/autoplay/GameRun.h"

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <iostream>

#include "ZuFramework/services/ZuToolbar.h"
#include "ZuFramework/toolkit/QoLayerJsonPreload.h"
#include "ZuFramework/toolkit/QoSkeletonDataCache.h"
#include "ZuFramework/utils/QoUtils.h"
#include "app/core/Common.h"
#include "app/core/GameManager.h"
#include "engine/audio/AudioEngine.h"
#include "engine/core/Clock.h"
#include "engine/core/FileWriter.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Settings.h"
#include "engine/core/Text.h"
#include "engine/input/Input.h"
#include "engine/render/Image.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Application.h"
#include "engine/scene/Director.h"
#include "platform/desktop/DesktopBridge.h"
#include "platform/desktop/EndingSignals.h"
#include "platform/desktop/Host.h"

namespace pellora {
namespace {

/// In the data folder, for the pictures of a failure when no others were asked for.
constexpr char kFailuresFolder[] = "failures";

/// Local time, so that no run meets midnight in any time zone.
std::int64_t earlyOneMorning() {
    // `mktime` reads the fields as local time. Years count from 1900 and months from 0, and the
    // seconds it returns become milliseconds.
    std::tm morning{};
    morning.tm_year = 2025 - 1900;
    morning.tm_mon = 5;
    morning.tm_mday = 16;
    morning.tm_hour = 7;
    return std::int64_t{std::mktime(&morning)} * 1000;
}

void removeFolders(std::vector<std::string>& folders, const std::vector<std::string>& removed) {
    std::erase_if(folders, [&](const std::string& folder) { return std::ranges::count(removed, folder) > 0; });
}

}

GameRun::GameRun(RunOptions options) : options_(std::move(options)) {
    keepFreedMemory();
    if (options_.dataDir.empty()) {
        options_.dataDir = scratch_.emplace().path();
        // Or the run would play on the user's own progress.
        if (options_.dataDir.empty()) throw PlayFailure("no temporary data folder");
    }
    // Set here and not in `open`, which a restart calls again: the clock must not go back to the
    // first morning then.
    Clock::freeze(earlyOneMorning());
    Random::setSeed(options_.seed);
    // The sink only collects. Throwing from here would unwind through whatever code happened to be
    // logging, so `runFrame` throws once the frame is done.
    setLogSink([this](const LogLine& line) {
        const auto isBrokenOnPurpose = [&] {
            // Finds the file's name anywhere in the line, so a short name also excuses lines about
            // files whose names contain it.
            return std::ranges::any_of(brokenOnPurpose_,
                                       [&](const auto& file) { return line.text.find(file) != std::string::npos; });
        };
        if (line.level == LogLevel::Missing) {
            if (isBrokenOnPurpose()) {
                foundBroken_.push_back(line.text);
            } else if (!toleratesMissing_) {
                missing_.push_back(line.tag + " " + line.text);
            }
        }
        // Errors fail the run even when missing things are tolerated or the file was broken on
        // purpose.
        if (line.level == LogLevel::Error) missing_.push_back(line.text);
    });
    open();
}

GameRun::~GameRun() {
    EndingSignals::beginClosing();
    close();
    // The sink refers to this object, so it has to go before the object does, but after `close`,
    // which may still log.
    setLogSink({});
}

void GameRun::open() {
    const auto noteMessage = [this](const MessageBox& box, const NoteAnswer& answer) {
        messages_.push_back(box.text);
        // Answers at once, so that no run waits for somebody to press a button.
        answer(0);
    };
    bridge_ = std::make_unique<DesktopBridge>(DesktopBridge::Options{options_.dataDir, DEBUG_APP, noteMessage});
    Files::instance().setAssetRoot(findAssetFolder());
    openSavedProgress(options_.dataDir);
    openView(options_.size);
    // Needed after every `open`, since `close` shuts the audio engine down.
    if (options_.stats || options_.drawEvery > 0) FrameStats::openDevices();
}

// Forgets everything that the end of the process would.
void GameRun::close() {
    FileWriter::instance().finish();  // first, as the host's end does
    QoLayerJsonPreload::getInstance()->reset();
    Director::instance().reset();
    application_.reset();
    GameManager::destroy();
    QoSkeletonDataCache::getInstance()->removeAllSkeletonData();
    // A static object has no owner to make it anew, so it is rebuilt in place. It must be
    // constructed again at once, as its destructor still runs when the process exits.
    std::destroy_at(&Common::sound);
    std::construct_at(&Common::sound);
    ZuToolbar::s_keyBackClickedTime = ZuToolbar::s_keyMenuClickedTime = 0;
    QoUtils::reset();
    AudioEngine::instance().shutDown();
    Settings::instance().close();
    // Comes after the scenes, the application and the caches have let go of their objects.
    Object::deleteUnheld();
    // Made first in `open` and dropped last, so that it is there for all that is taken down above.
    bridge_.reset();
}

void GameRun::keepDataFolder() {
    if (scratch_) scratch_->keep();
}

void GameRun::launch() {
    // What the launch adds is found by comparison: with {mods, assets} before and {en, mods,
    // assets} after, {en} is the game's own.
    const std::vector<std::string> before = Files::instance().getSearchPaths();
    application_ = createApplication();
    const bool started = application_->applicationDidFinishLaunching();
    gamesOwnPaths_ = Files::instance().getSearchPaths();
    removeFolders(gamesOwnPaths_, before);
    if (!started) fail("the game did not start");
    runFrame();
}

void GameRun::restart(double secondsAway) {
    // The paths that the game added end with it; those that a test put in front of the installed files stay in front.
    std::vector<std::string> install = Files::instance().getSearchPaths();
    // If the game's own paths stayed in, the next `launch` would count them as there before, and
    // would no longer know them as the game's.
    removeFolders(install, gamesOwnPaths_);
    close();
    Clock::advance(secondsAway);
    open();
    Files::instance().setSearchPaths(std::move(install));
    launch();
}

void GameRun::leaveAndReturn(double secondsAway) {
    // A finger that is down now must not still be down on return.
    Input::instance().cancelAllTouches();
    application_->applicationDidEnterBackground();
    runFrame();
    // The time away passes in one step, without frames, so the game sees only the jump of the
    // clock.
    Clock::advance(secondsAway);
    application_->applicationWillEnterForeground();
    runFrame();
}

void GameRun::report(BridgeReport news) {
    Director::instance().post([news] { QoUtils::receiveReport(0, "", static_cast<int>(news)); });
}

void GameRun::runFrame() {
    if (const int signal = EndingSignals::takeRequest()) throw EndedBySignal{signal};
    // Both waits take real time but no game time. Without them, the frame in which a load or a
    // measurement is ready would depend on the machine's speed.
    QoLayerJsonPreload::getInstance()->waitUntilIdle();
    AudioEngine::instance().waitUntilMeasured();
    Clock::advance(kFrameSeconds);
    // Counts frames alone, so the time away in `restart` or `leaveAndReturn` moves the clock but
    // not `getGameSeconds`.
    ++frames_;
    options_.stats ? stats_.runTimedFrame() : Director::instance().runFrame(false);
    if (options_.drawEvery > 0 && frames_ % options_.drawEvery == 0) drawScreen();

    if (!missing_.empty()) {
        std::string list = "missing or broken:";
        // The list is emptied before the failure is thrown, so that a later frame does not report
        // the same items again.
        for (const std::string& item : std::exchange(missing_, {})) list += "\n    " + item;
        fail(list);
    }
    if (afterFrame_) afterFrame_();
}

bool GameRun::hasFoundBroken(const std::string& file) const {
    return std::ranges::any_of(foundBroken_, [&](const auto& text) { return text.find(file) != std::string::npos; });
}

Image* GameRun::drawScreen() {
    Director::instance().drawScene();
    return Renderer::instance().readScreen();
}

void GameRun::shot(const std::string& label) {
    if (!options_.shotsDir.empty()) savePicture(options_.shotsDir, label);
}

std::string GameRun::savePicture(const std::string& folder, const std::string& label) {
    // The label "tap photoLayer/close" as the seventh picture gives
    // "007-tap-photoLayer-close.png". A slash left in would name a folder that was never made.
    std::string name = format("%03d-%s.png", ++pictures_, label.c_str());
    std::ranges::replace_if(
        name, [](char letter) { return letter == '/' || letter == ' '; }, '-');
    // Reported through `error` and not thrown, since the picture may belong to a failure that is
    // still to be told.
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    std::string path = std::filesystem::absolute(folder + "/" + name);
    if (!error && drawScreen()->saveToFile(path)) return path;
    std::cerr << "cannot write " << path << '\n';
    return "";
}

std::string GameRun::describeFailure(const std::string& why) {
    const std::string folder = options_.shotsDir.empty()
                                   ? (std::filesystem::path(options_.dataDir) / kFailuresFolder).string()
                                   : options_.shotsDir;
    // The process id keeps the pictures of several runs apart when they share a folder.
    const std::string picture = savePicture(folder, format("failure-%d", getpid()));
    // The reason stands whether or not its picture could be saved.
    return format("after %.1f s: %s\n    the screen: %s", getGameSeconds(), why.c_str(),
                  picture.empty() ? ("not saved in " + folder).c_str() : picture.c_str());
}

}
