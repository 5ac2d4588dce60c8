#include "platform/desktop/Host.h"

#include <SDL.h>
#include <malloc.h>

#include <cmath>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <iostream>
#include <memory>
#include <optional>
#include <stdexcept>

#include "engine/audio/AudioEngine.h"
#include "engine/core/FileWriter.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/Settings.h"
#include "engine/render/GlContext.h"
#include "engine/render/Renderer.h"
#include "engine/render/WarmUp.h"
#include "engine/scene/ColorLayer.h"
#include "engine/scene/Director.h"
#include "engine/scene/Sprite.h"
#include "platform/desktop/DesktopBridge.h"
#include "platform/desktop/EndingSignals.h"
#include "platform/desktop/Options.h"
#include "platform/desktop/WindowEvents.h"

namespace pellora {
namespace {

constexpr int kBadCommandLine = 2;
constexpr const char* kLaunchPicture = "launch.png";
constexpr int kLargestHeapBlock = 32 << 20;
constexpr int kMostFreeMemory = 128 << 20;
constexpr const char* kSettingsFile = "settings.db";

// Width by height.
constexpr float kNarrowestShape = 4.f / 3;  // all that the game's layouts keep in view
constexpr float kWidestShape = 2.4f;        // a 3440 x 1440 monitor

// How long to sleep when no frame was drawn.
constexpr int kNapMilliseconds = 1;
constexpr int kBackgroundNapMilliseconds = 50;

std::string takeText(char* fromSdl) {
    const std::unique_ptr<char, decltype(&SDL_free)> text(fromSdl, SDL_free);
    return text ? text.get() : "";
}

/// The user's own data folder, or "" when the environment names none.
std::string findUserDataFolder() {
    if (const std::string dataHome = getAbsoluteFolder("XDG_DATA_HOME"); !dataHome.empty())
        return dataHome + "/Pellora/";
    if (const std::string home = getAbsoluteFolder("HOME"); !home.empty()) return home + "/.local/share/Pellora/";
    return "";
}

// The game's pictures of the moment (a photo to share, the donut's cream) then go to a folder that the end of the
// program removes, and never to the folder that it was started in.
void keepFilesUntilQuit() {
    const std::string& folder = getPrivateTemporaryFolder();
    if (folder.empty() || Files::instance().setWritablePath(folder)) {
        logError("the game will write no files: it has no folder of its own");
    }
}

void openAssets(const std::string& folder) {
    std::error_code error;
    if (std::filesystem::is_empty(folder, error) || error) throw std::runtime_error("no assets in " + folder);
    Files::instance().setAssetRoot(folder);
}

WindowMetrics measure(SDL_Window* window) {
    const auto sizeBy = [window](void (*query)(SDL_Window*, int*, int*)) {
        int width = 0;
        int height = 0;
        query(window, &width, &height);
        return Size{static_cast<float>(width), static_cast<float>(height)};
    };
    return {sizeBy(SDL_GetWindowSize), sizeBy(SDL_GL_GetDrawableSize)};
}

SDL_Window* openWindow(const Application& application, const Options& options) {
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");  // a child's first click counts too
    GlContext::instance().openWindow(application.getContextAttributes(), static_cast<int>(options.windowSize.width),
                                     static_cast<int>(options.windowSize.height), options.fullscreen);
    SDL_GL_SetSwapInterval(1);
    SDL_StopTextInput();  // or an input method would take the keys
    SDL_Window* window = GlContext::instance().getWindow();
    openView(measure(window).pixels);
    return window;
}

// The game's first scene is empty, and leaves it to the platform to show something until the title is ready.
void showLaunchPicture() {
    Director::instance().runFrame(false);
    Scene* first = Director::instance().getRunningScene();
    Sprite* picture = Files::instance().exists(kLaunchPicture) ? Sprite::create(kLaunchPicture) : nullptr;
    if (!first || !picture) return;
    first->addChild(make<ColorLayer>(kWhite));
    picture->setPosition(View::instance().getWinSize().center());
    first->addChild(picture);
}

/// Nothing when the game is to start, or else the exit status, after the usage.
std::optional<int> readCommandLine(std::span<const std::string> arguments, Options& options) {
    try {
        options = parseOptions(arguments);
    } catch (const BadCommandLine& wrong) {
        std::cerr << "pellora: " << wrong.what() << '\n' << kUsage;
        return kBadCommandLine;
    }
    if (!options.help) return std::nullopt;
    std::cout << kUsage;
    return EXIT_SUCCESS;
}

void play(Application& application, SDL_Window* window) {
    Director& director = Director::instance();
    WindowEvents events(application);
    // A signal to end is answered here, between frames, where the game is whole.
    while (!director.hasEnded() && EndingSignals::takeRequest() == 0) {
        for (SDL_Event event; SDL_PollEvent(&event);) events.handle(event, measure(window));
        if (director.runDueFrames()) {
            SDL_GL_SwapWindow(window);
        } else {
            SDL_Delay(events.isInBackground() ? kBackgroundNapMilliseconds : kNapMilliseconds);
        }
    }
}

// The workers stop in one order: the photos first, written whole while a signal to end is still answered; then the
// sounds, before the sound card goes; then the pictures, with the scenes that wanted them.
void shutDown() {
    FileWriter::instance().finish();
    AudioEngine::instance().shutDown();
    Director::instance().reset();
    Settings::instance().close();
    GlContext::instance().close();
}

}

int runHost(Application& application, std::span<const std::string> arguments, const std::string& assetFolder) {
    Options options;
    if (const auto status = readCommandLine(arguments, options)) return *status;

    keepFreedMemory();
    const EndingSignals endingSignals;
    const DesktopBridge bridge({.dataDir = options.dataDir, .debugButtons = PELLORA_DEBUG_APP});
    int status = EXIT_SUCCESS;
    try {
        openAssets(assetFolder);
        SDL_Window* window = openWindow(application, options);
        openSavedProgress(options.dataDir);
        AudioEngine::instance().openDevice();
        if (!application.applicationDidFinishLaunching()) throw std::runtime_error("the game could not start");
        warmUpRenderer();
        showLaunchPicture();
        play(application, window);
    } catch (const std::exception& error) {
        // A broken install, and whatever a read or a decode throws, ends the game here in one line, never by a signal.
        std::cerr << "pellora: " << error.what() << '\n';
        status = EXIT_FAILURE;
    }
    EndingSignals::beginClosing();
    shutDown();
    return status;
}

void keepFreedMemory() {
    mallopt(M_MMAP_THRESHOLD, kLargestHeapBlock);
    mallopt(M_TRIM_THRESHOLD, kMostFreeMemory);
    mallopt(M_ARENA_MAX, 1);  // what one thread frees must serve the others
}

Size fitPicture(Size windowPixels) {
    const auto [width, height] = windowPixels;
    if (width < height * kNarrowestShape) return {width, std::floor(width / kNarrowestShape)};
    if (width > height * kWidestShape) return {std::floor(height * kWidestShape), height};
    return windowPixels;
}

void openView(Size windowPixels) {
    View::instance().open(windowPixels, fitPicture(windowPixels));
    Renderer::instance().setBorderColor(kBorderColor);
}

void openSavedProgress(const std::string& dataDir) {
    const std::string folder = dataDir.empty() ? findUserDataFolder() : dataDir;
    if (folder.empty()) {
        logError("progress will not be saved: neither XDG_DATA_HOME nor HOME names an absolute folder");
        keepFilesUntilQuit();
        return;
    }
    if (const std::error_code error = Files::instance().setWritablePath(folder)) {
        logError("progress will not be saved: cannot make the data folder " + folder + ": " + error.message());
        return;
    }
    Settings::instance().open(Files::instance().getWritablePath() + kSettingsFile);
}

std::string findAssetFolder() {
    return takeText(SDL_GetBasePath()) + "assets";
}

}
