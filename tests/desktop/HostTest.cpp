/*
 * Checks the desktop host from the translation of single window events up to whole runs of the
 * program. The event, saved progress and picture tests call the code directly in this process. The
 * host runs take place in child processes started by death tests, where the parent sees only the
 * exit status and standard error, so expectations made in a child must be turned into its exit
 * status. A small game ties it together: its launch hook lets a test plant work in the scene, and
 * its log of touches, keys and changes of state is compared as a whole, so an extra entry fails as
 * surely as a missing one.
 */
#include "platform/desktop/Host.h"

#include <gmock/gmock.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <thread>

#include "engine/core/FileWriter.h"
#include "engine/core/Files.h"
#include "engine/core/Settings.h"
#include "engine/core/Text.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Application.h"
#include "engine/scene/ColorLayer.h"
#include "platform/desktop/DesktopBridge.h"
#include "platform/desktop/EndingSignals.h"
#include "platform/desktop/WindowEvents.h"
#include "tests/support/EngineTest.h"
#include "tests/support/Environment.h"
#include "tests/support/Pixels.h"
#include "tests/support/TempFolder.h"
#include "tests/support/VirtualDisplay.h"

namespace pellora {
namespace {

using ::testing::ElementsAre;
using ::testing::ExitedWithCode;

/// A game of 200 by 100 points that notes what it hears.
class NotingGame : public Application {
public:
    // The window script finds its window by this title, so the search text there must change with
    // it.
    ContextAttributes getContextAttributes() const override { return {.title = "Noting game"}; }
    void applicationDidEnterBackground() override { heard.push_back("background"); }
    void applicationWillEnterForeground() override { heard.push_back("foreground"); }

    bool applicationDidFinishLaunching() override {
        // All touch positions in the log are in these points, counted from the bottom left, while
        // SDL counts from the top left.
        View::instance().setDesignResolution({200, 100}, ResolutionPolicy::NoBorder);
        scene = make<Scene>();
        Director::instance().replaceScene(scene);
        fingers_ = InputListener::forMultiTouch(*scene, {note("press"), note("move"), note("lift"), note("cancel")});
        // Back is logged as "back" and whatever other key the listener passes on as "menu".
        keys_ = InputListener::forKeyRelease(
            *scene, [this](KeyCode key) { heard.push_back(key == KeyCode::Back ? "back" : "menu"); });
        // The hook runs last, when the scene and both listeners are in place, so it may add nodes
        // and timers to the scene. What it throws leaves through this method.
        if (onLaunch) onLaunch();
        return true;
    }

    Scene* scene = nullptr;
    std::function<void()> onLaunch;
    std::vector<std::string> heard;

private:
    // The handler keeps the bare pointer to the phase, which must therefore outlive it; string
    // literals do. Only the first touch of a batch is logged, with its place rounded to whole
    // points.
    MultiTouchHandlers::Handler note(const char* phase) {
        return [this, phase](const std::vector<Touch>& touches) {
            const Touch& touch = touches.front();
            heard.push_back(format("%s %d at %.0f,%.0f", phase, touch.id, touch.location.x, touch.location.y));
        };
    }

    InputListener fingers_;
    InputListener keys_;
};

class WindowEventsTest : public EngineTest {
protected:
    // The view gets its size before the launch, because launching sets a design resolution on it.
    WindowEventsTest() {
        View::instance().open(window_.pixels);
        game_.applicationDidFinishLaunching();
        step();
    }

    void send(const SDL_Event& event) { events_.handle(event, window_); }
    // SDL marks a mouse event that it made up from a finger with SDL_TOUCH_MOUSEID as its mouse;
    // the last parameter lets a test send such a copy.
    void click(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT, Uint32 mouse = 0) {
        SDL_Event event{};
        event.button.type = type;
        event.button.which = mouse;
        event.button.button = button;
        event.button.x = x;
        event.button.y = y;
        send(event);
    }
    // SDL gives finger positions as fractions of the window from 0 to 1, with y growing downwards,
    // where the mouse comes in window units.
    void touch(Uint32 type, SDL_FingerID finger, float x, float y) {
        send({.tfinger = {type, 0, 1, finger, x, y, 0, 0, 1, 0}});
    }
    void change(Uint8 what) { send({.window = {SDL_WINDOWEVENT, 0, 0, what, 0, 0, 0, 0, 0}}); }

    // The window is 400 by 200 units with twice as many pixels each way. A mouse at 300,160 is
    // thus at 600,320 in pixels, and at 150,20 in the game's points.
    WindowMetrics window_{{400, 200}, {800, 400}};
    NotingGame game_;
    // Holds on to the game, so it is declared after it and goes before it.
    WindowEvents events_{game_};
};

TEST_F(WindowEventsTest, MouseAndFingersAreSeparateTouchesOnAHighDpiDisplay) {
    touch(SDL_FINGERDOWN, 70, 0.25f, 0.1f);
    // The copy of the first finger as a mouse press must stay unheard, or one finger would press
    // twice.
    click(SDL_MOUSEBUTTONDOWN, 100, 20, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID);
    touch(SDL_FINGERDOWN, 71, 0.5f, 0.5f);
    // Only the left button counts as a touch: the log has no entry at the place of this press.
    click(SDL_MOUSEBUTTONDOWN, 10, 10, SDL_BUTTON_RIGHT);
    // The mouse takes the next free number, 2, after the two fingers, whose SDL numbers 70 and 71
    // became 0 and 1.
    click(SDL_MOUSEBUTTONDOWN, 300, 160);
    touch(SDL_FINGERMOTION, 71, 0.6f, 0.5f);
    touch(SDL_FINGERUP, 70, 0.25f, 0.1f);
    // Let go outside the window, 420 of 400 units across, the mouse still ends its touch, at 210
    // points.
    click(SDL_MOUSEBUTTONUP, 420, 160);
    // Finger 71 is the only touch still down, so it alone is cancelled, at the last place it moved
    // to.
    change(SDL_WINDOWEVENT_FOCUS_LOST);
    step();
    EXPECT_THAT(game_.heard,
                ElementsAre("press 0 at 50,90", "press 1 at 100,50", "press 2 at 150,20", "move 1 at 120,50",
                            "lift 0 at 50,90", "lift 2 at 210,20", "cancel 1 at 120,50"));
}

TEST_F(WindowEventsTest, FingersThatComeDownOnTheBorderTouchNothingToTheirEnd) {
    window_ = {{400, 400}, {800, 800}};
    openView(window_.pixels);  // a picture of 800 by 600, with a border of 100 above and below
    View::instance().setDesignResolution({200, 150}, ResolutionPolicy::NoBorder);
    // Window y 20 is pixel 40, within the upper border of 100. The release that follows lies on
    // the picture, yet goes unheard because its press did.
    click(SDL_MOUSEBUTTONDOWN, 100, 20);
    click(SDL_MOUSEBUTTONUP, 100, 100);
    // Pixel 760 is below the picture, which ends at 700. Moving onto the picture later does not
    // turn this finger into a touch.
    touch(SDL_FINGERDOWN, 70, 0.5f, 0.95f);
    touch(SDL_FINGERMOTION, 70, 0.5f, 0.5f);
    touch(SDL_FINGERUP, 70, 0.5f, 0.5f);
    touch(SDL_FINGERDOWN, 71, 0.25f, 0.25f);
    // A touch that began on the picture is followed out of it: pixel 20 is 680 above the picture's
    // lower edge, and at 4 pixels a point that makes 170, beyond the 150 of the design.
    touch(SDL_FINGERMOTION, 71, 0.25f, 0.025f);
    touch(SDL_FINGERUP, 71, 0.25f, 0.025f);
    step();
    EXPECT_THAT(game_.heard, ElementsAre("press 0 at 50,125", "move 0 at 50,170", "lift 0 at 50,170"));
}

TEST_F(WindowEventsTest, OnlyAMinimisedWindowComesBackToTheForeground) {
    // The first two changes find a window that was not minimised and say nothing. The second
    // minimising adds nothing either, and maximising already brings the game back, so the last
    // restoring is silent.
    for (const auto what : {SDL_WINDOWEVENT_MAXIMIZED, SDL_WINDOWEVENT_RESTORED, SDL_WINDOWEVENT_MINIMIZED,
                            SDL_WINDOWEVENT_MINIMIZED, SDL_WINDOWEVENT_MAXIMIZED, SDL_WINDOWEVENT_RESTORED}) {
        change(what);
    }
    EXPECT_THAT(game_.heard, ElementsAre("background", "foreground"));
}

using SavedProgressTest = EngineTest;

TEST_F(SavedProgressTest, AnEmptyHomeCountsAsUnset) {
    for (const char* dataHome : {static_cast<const char*>(nullptr), ""}) {
        const Environment environment(saved_.path("start"), {{"HOME", ""}, {"XDG_DATA_HOME", dataHome}});
        openSavedProgress("");
    }

    // These are the folders that would come from simply joining an empty HOME or XDG_DATA_HOME
    // with the rest of the path.
    EXPECT_FALSE(std::filesystem::exists("/.local/share/Pellora"));
    EXPECT_FALSE(std::filesystem::exists("/Pellora"));
    EXPECT_TRUE(std::filesystem::is_empty(saved_.path("start")));
    EXPECT_EQ(countLogged("progress will not be saved"), 2);
}

TEST_F(SavedProgressTest, ARelativeDataHomeIsPassedOverAsTheDesktopsRulesSay) {
    const std::string home = saved_.path("home");
    {
        const Environment environment(saved_.path("start"), {{"HOME", home.c_str()}, {"XDG_DATA_HOME", "data"}});
        openSavedProgress("");
    }
    Settings::instance().close();
    // The relative "data" is skipped in favour of the default below HOME, and is not created under
    // the starting folder either.
    EXPECT_EQ(Files::instance().getWritablePath(), home + "/.local/share/Pellora/");
    EXPECT_TRUE(std::filesystem::exists(home + "/.local/share/Pellora/settings.db"));
    EXPECT_FALSE(std::filesystem::exists(saved_.path("start/data")));
    EXPECT_EQ(countLogged("progress will not be saved"), 0);
}

TEST_F(SavedProgressTest, WithoutADataFolderTheLogSaysWhichItTriedAndWhy) {
    // A plain file where a folder is needed makes creating anything below it fail with "Not a
    // directory", whoever runs the test.
    const std::string notAFolder = saved_.write("a file", "");
    const struct {
        const char* home;
        const char* dataHome;
        std::vector<std::string> told;
    } cases[] = {
        {nullptr, nullptr, {"HOME", "XDG_DATA_HOME", "absolute"}},
        {"home", "data", {"HOME", "XDG_DATA_HOME", "absolute"}},
        {notAFolder.c_str(), nullptr, {notAFolder + "/.local/share/Pellora", "Not a directory"}},
        {nullptr, notAFolder.c_str(), {notAFolder + "/Pellora", "Not a directory"}},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.told.front());
        // The count below covers the whole log, so each case must start with an empty one.
        log_.clear();
        {
            const Environment environment(saved_.path("start"),
                                          {{"HOME", each.home}, {"XDG_DATA_HOME", each.dataHome}});
            openSavedProgress("");
        }
        ASSERT_EQ(countLogged("progress will not be saved"), 1);
        for (const std::string& text : each.told) EXPECT_THAT(log_.back().text, ::testing::HasSubstr(text));
        EXPECT_TRUE(std::filesystem::is_empty(saved_.path("start")));
    }
}

// Shapes from 4:3 to 12:5 fill the window. A narrower one loses height, as 1280x1024 keeps 1280 *
// 3 / 4 = 960, and a wider one loses width, as 3840x1080 keeps 1080 * 12 / 5 = 2592.
TEST(PictureTest, TheGameGetsTheLargestShapeItIsMadeForInTheWindow) {
    const std::pair<Size, Size> windowsAndPictures[] = {
        {{1363, 768}, {1363, 768}},  {{1024, 768}, {1024, 768}},   {{3440, 1440}, {3440, 1440}},
        {{1280, 1024}, {1280, 960}}, {{1000, 1000}, {1000, 750}},  {{1024, 1366}, {1024, 768}},
        {{200, 8192}, {200, 150}},   {{3840, 1080}, {2592, 1080}}, {{5120, 1440}, {3456, 1440}},
    };
    for (const auto& [window, picture] : windowsAndPictures) {
        EXPECT_EQ(fitPicture(window), picture) << window.width << "x" << window.height;
    }
}

/// By its name this suite runs first, before another one has frozen the clock.
class HostDeathTest : public ::testing::Test {
protected:
    // In this style the child starts the program anew and runs the test from its beginning up to
    // the death statement, instead of going on from a fork of a process that may have threads.
    HostDeathTest() { GTEST_FLAG_SET(death_test_style, "threadsafe"); }

    static int run(NotingGame& game, const std::vector<std::string>& arguments, bool withAssets = true) {
        const TempFolder assets;
        // One file of any name is enough for the host to accept the folder; without it the folder
        // stays empty and the host reports missing assets.
        if (withAssets) assets.write("something", "");
        return runHost(game, arguments, assets.path());
    }

    static void forgetDisplays() {
        // Changes the environment of the whole process, so it is called only inside a death
        // statement, where the child alone is affected.
        for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "XDG_RUNTIME_DIR", "SDL_VIDEODRIVER"}) unsetenv(name);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
    }

    /// Ends a child process, whose failed expectations nobody would see otherwise.
    [[noreturn]] static void exitWithVerdict() {
        // Collects what the expectations have recorded so far in the current test, prints it for
        // the parent to show, and turns it into the exit status.
        const ::testing::TestResult& result = *::testing::UnitTest::GetInstance()->current_test_info()->result();
        for (int part = 0; part < result.total_part_count(); ++part) std::cerr << result.GetTestPartResult(part);
        exit(result.Failed() ? EXIT_FAILURE : EXIT_SUCCESS);
    }

    void playInAWindow();

    NotingGame game_;
};

TEST_F(HostDeathTest, BadCommandLinesSayWhatIsWrongAboveTheUsage) {
    const std::pair<std::vector<std::string>, const char*> commandLines[] = {
        {{"--fly"}, "unknown option --fly"},
        {{"--size"}, "--size needs a value"},
        {{"--data-dir", ""}, "--data-dir needs a value"},
        {{"--size", "800"}, "--size 800: give the width and height in pixels, as in 1024x768"},
        {{"--size", "8x6.5"}, "--size 8x6.5: give the width and height in pixels, as in 1024x768"},
        {{"--size", "0x600"}, "--size 0x600: each side must be from 200 to 8192"},
        {{"--size", "800x199"}, "--size 800x199: each side must be from 200 to 8192"},
        // One side out of bounds, the other sound: each bound is checked on its own.
        {{"--size", "8193x768"}, "--size 8193x768: each side must be from 200 to 8192"},
        {{"--size", "768x8193"}, "--size 768x8193: each side must be from 200 to 8192"},
        {{"--size", "99999999999x600"}, "--size 99999999999x600: each side must be from 200 to 8192"},
    };
    for (const auto& [arguments, why] : commandLines) {
        // Status 2 stands for a bad command line, apart from the 1 of a failed run. The usage must
        // follow directly on the line with the reason.
        EXPECT_EXIT(exit(run(game_, arguments)), ExitedWithCode(2), format("^pellora: %s\nusage: pellora", why)) << why;
    }
}

TEST_F(HostDeathTest, WhatIsMissingIsSaidInOneLine) {
    // The pattern is anchored at both ends and allows a single line break, so a second line of
    // output fails the test.
    EXPECT_EXIT(exit(run(game_, {}, false)), ExitedWithCode(1), "^pellora: no assets in [^\n]*\n$");
    EXPECT_EXIT((forgetDisplays(), exit(run(game_, {}))), ExitedWithCode(1),
                "^pellora: cannot open a display[^\n]*\n$");
}

// What a read throws when the memory runs out, or a lookup past the end of a list, is no runtime error.
TEST_F(HostDeathTest, AnythingThatTheGameThrowsEndsItInOneLine) {
    const TempFolder data;
    const Environment environment({{"SDL_VIDEODRIVER", "offscreen"}, {"SDL_AUDIODRIVER", "dummy"}});
    const std::pair<std::function<void()>, const char*> throws[] = {
        {[] { throw std::bad_alloc(); }, "std::bad_alloc"},
        {[] { throw std::out_of_range("no such item"); }, "no such item"},
    };
    for (const auto& [thrower, what] : throws) {
        // The exception passes through the game's launch into the host, which must turn it into
        // its message and status 1.
        game_.onLaunch = thrower;
        EXPECT_EXIT(exit(run(game_, {"--data-dir", data.path()})), ExitedWithCode(1), format("^pellora: %s\n$", what))
            << what;
    }
}

void HostDeathTest::playInAWindow() {
    // The inherited variables go first; after the next line this would also clear any that were
    // set for the new display.
    forgetDisplays();
    const VirtualDisplay display;
    const TempFolder data;
    Rgba centre;
    Rgba border;
    // Each command waits until the game has answered the one before.
    const std::pair<const char*, std::function<bool()>> script[] = {
        {"windowfocus %1 mousemove --window %1 100 40 mousedown 1 mousemove --window %1 200 40 mouseup 1",
         [&] { return game_.heard.size() >= 3; }},
        {"windowmove %1 0 0 windowsize %1 400 400", [] { return View::instance().getFrameSize().height == 400; }},
        {"mousemove 100 50 click 1 mousemove 100 280 click 1 key Menu Escape", [&] { return game_.heard.size() >= 7; }},
    };
    size_t started = 0;
    game_.onLaunch = [&] {
        game_.scene->addChild(make<ColorLayer>(Color{255, 0, 0}));
        // Ends the run if the script gets stuck, so that the expectations fail instead of the test
        // hanging.
        game_.scene->scheduleOnce("give up", 30, [] { Director::instance().end(); });
        // Called in every frame. The commands run between frames of the game, which therefore has
        // to answer them in later calls.
        game_.scene->schedule("script", 0, [&](float) {
            // Waits for the answer to the latest command. The first needs three entries, press,
            // move and lift; the last brings the log to seven with one press, one lift and two
            // keys.
            if (started > 0 && !script[started - 1].second()) return;
            if (started < std::size(script)) {
                const std::string command =
                    "xdotool search --name 'Noting game' " + std::string(script[started++].first);
                EXPECT_EQ(std::system(command.c_str()), 0);
                return;
            }
            // Draws the resized window before its pixels are read back.
            Director::instance().drawScene();
            const Image* screen = Renderer::instance().readScreen();
            centre = screen->getPixel(200, 200);
            border = screen->getPixel(200, 50);
            // Set just before the signal, so that finding it on disk later shows that the ending
            // saved it.
            Settings::instance().setInt("hearts", 5);
            raise(SIGTERM);
        });
    };

    EXPECT_EQ(run(game_, {"--size", "400x200", "--data-dir", data.path("new")}), 0);
    // After the resize the picture keeps its 400 by 200 in a window of 400 by 400, with 100 free
    // above and below. The click at y 50 hits the border and is unheard; the one at y 280 is 20
    // pixels above the picture's lower edge, which is 10 points.
    EXPECT_THAT(game_.heard, ElementsAre("press 0 at 50,80", "move 0 at 100,80", "lift 0 at 100,80", "press 0 at 50,10",
                                         "lift 0 at 50,10", "menu", "back"));
    EXPECT_EQ(centre, kRedPixel);
    EXPECT_EQ(border, Rgba::premultiplied(kBorderColor, kOpaque)) << "above the picture, which keeps its shape";
    Settings saved;
    saved.open(data.path("new/settings.db"));
    EXPECT_EQ(saved.getInt("hearts"), 5);
}

// The watchdog ends a game that no frame ends, and removes the folder of its own that it would leave behind.
TEST_F(HostDeathTest, ASignalEndsAGameStuckInAFrameAndLeavesNoTemporaryFolder) {
    constexpr char kStuckBeside[] = "stuck beside ";
    // Ten times the grace, counted in naps: then the frame ends after all, and the game with status 0, so that the test
    // cannot wait forever and a watchdog whose waits have grown long is caught.
    constexpr auto kNap = std::chrono::milliseconds(100);
    constexpr int kMostNaps = 10 * (EndingSignals::kTick * EndingSignals::kFrameGraceTicks / kNap);
    // The child runs all of this again: its folder lies in the parent's, which removes it.
    const TempFolder system;
    const Environment environment({{"HOME", ""},
                                   {"XDG_DATA_HOME", nullptr},
                                   {"TMPDIR", system.path().c_str()},
                                   {"SDL_VIDEODRIVER", "offscreen"},
                                   {"SDL_AUDIODRIVER", "dummy"}});
    game_.onLaunch = [&] {
        game_.scene->scheduleOnce("stick", 0, [&] {
            // Tells the parent the folder's name before the process is ended, and flushes it,
            // since nothing after this line may get to run.
            std::cerr << kStuckBeside << getPrivateTemporaryFolder() << std::endl;
            kill(getpid(), SIGTERM);
            for (int nap = 0; nap < kMostNaps; ++nap) std::this_thread::sleep_for(kNap);
        });
    };
    const auto endedAtOnceLeavingNothing = [&](const std::string& errors) {
        const std::size_t named = errors.find(kStuckBeside);
        if (named == std::string::npos) return false;
        // The size of the array counts its closing zero, hence the correction by one: the name
        // runs from the end of the marker to the line break.
        const std::string folder = errors.substr(named + std::size(kStuckBeside) - 1,
                                                 errors.find('\n', named) - named - std::size(kStuckBeside) + 1);
        return folder.starts_with(system.path()) && !std::filesystem::exists(folder) &&
               errors.find("ending at once on SIGTERM") != std::string::npos;
    };
    // Status 1 comes from the watchdog; a frame that ended by itself would give 0.
    EXPECT_EXIT(exit(run(game_, {"--size", "400x200"})), ExitedWithCode(1),
                ::testing::Matcher<const std::string&>(::testing::Truly(endedAtOnceLeavingNothing)));
}

/// Takes longer to go than a frame's grace, as on a busy machine, with a signal to end on its way out.
class SlowToGo : public Node {
public:
    void onExit() override {
        Node::onExit();
        raise(SIGTERM);
        constexpr auto kNap = std::chrono::milliseconds(10);
        constexpr int kMostNaps = 3 * (EndingSignals::kTick * EndingSignals::kEndTicks / kNap);
        // Goes on until the ticks have passed a frame's grace, which shows that a closing game is
        // allowed more. The number of naps bounds the wait if the ticks never get there.
        for (int nap = 0; nap < kMostNaps && EndingSignals::countTicks() <= EndingSignals::kFrameGraceTicks; ++nap) {
            std::this_thread::sleep_for(kNap);
        }
    }
};

// The game quits of its own accord; the signal then finds it closing, which may take its time.
TEST_F(HostDeathTest, ASignalAsTheGameClosesLetsTheCloseEnd) {
    const TempFolder data;
    const Environment environment({{"SDL_VIDEODRIVER", "offscreen"}, {"SDL_AUDIODRIVER", "dummy"}});
    game_.onLaunch = [&] {
        game_.scene->addChild(make<SlowToGo>());
        // Ending the game takes the scene down, which calls the slow node's exit and so raises the
        // signal during the close.
        game_.scene->scheduleOnce("quit", 0, [] { Director::instance().end(); });
    };
    EXPECT_EXIT(exit(run(game_, {"--size", "400x200", "--data-dir", data.path()})), ExitedWithCode(0),
                ::testing::Not(::testing::HasSubstr("ending at once")));
}

// A photo handed over in the last frame is written whole before the end lets the signals to end go, and its writer
// is gone before the process's statics are: nothing is left for the watchdog or the exit to cut off.
TEST_F(HostDeathTest, APhotoSavedJustBeforeTheEndIsWrittenBeforeTheGameHasEnded) {
    const auto endAfterAPhoto = [this] {
        const TempFolder data;
        const Environment environment({{"SDL_VIDEODRIVER", "offscreen"}, {"SDL_AUDIODRIVER", "dummy"}});
        game_.onLaunch = [&] {
            game_.scene->scheduleOnce("photo", 0, [&] {
                FileWriter::instance().add(data.path("photo.jpg"), "photo", {});
                Director::instance().end();
            });
        };
        // These checks run in the child after the host has returned, so they see the state between
        // the end of the game and the exit of the process.
        EXPECT_EQ(run(game_, {"--size", "400x200", "--data-dir", data.path()}), 0);
        EXPECT_FALSE(FileWriter::instance().isRunning());
        EXPECT_EQ(Files::instance().read(data.path("photo.jpg")), "photo");
        exitWithVerdict();
    };
    EXPECT_EXIT(endAfterAPhoto(), ExitedWithCode(EXIT_SUCCESS), "");
}

// A process has one GL context in its life, so the window gets a process of its own.
TEST_F(HostDeathTest, WindowIsDrawnClickedResizedAndClosedWithProgressSaved) {
    // The helper returns before the verdict is taken, so its display and folder are gone before
    // the exit, which destroys no local objects.
    EXPECT_EXIT((playInAWindow(), exitWithVerdict()), ExitedWithCode(EXIT_SUCCESS), "");
}

}
}
