/*
 * Sets the engine's shared instances up for one test and shuts them down after it. Time moves only
 * through `step`, which advances the frozen clock by a sixtieth of a second and runs one frame;
 * the input helpers queue their event and then call it. Log lines arrive through a sink that may
 * be called from other threads, so `log_` is added to and counted under `logging_`.
 */
#include "tests/support/EngineTest.h"

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "engine/audio/AudioEngine.h"
#include "engine/core/Clock.h"
#include "engine/core/FileWriter.h"
#include "engine/core/Files.h"
#include "engine/core/Random.h"
#include "engine/core/Settings.h"
#include "engine/render/Renderer.h"

namespace pellora {
namespace {

constexpr std::int64_t kNoonOfSomeDay = 1'750'075'200'000;
constexpr int kFramesASecond = 60;

}

// The sink goes in first, so that what the rest of the setup logs is kept too.
EngineTest::EngineTest() {
    setLogSink([this](const LogLine& line) {
        const std::scoped_lock lock(logging_);
        log_.push_back(line);
    });
    Clock::freeze(kNoonOfSomeDay);
    Random::setSeed(1);
    Files::instance().setAssetRoot(assets_.path());
    Files::instance().setWritablePath(saved_.path());
    View::instance().open(kDesignSize);
    Director::instance().replaceScene(make<Scene>());
    step();
}

EngineTest::~EngineTest() {
    FileWriter::instance().finish();  // or a write would tell the next test of itself
    Director::instance().reset();
    AudioEngine::instance().shutDown();
    Settings::instance().close();
    // The sink holds `this`, so it must be gone before `log_` and `logging_` are destroyed. It
    // goes last so that the shutdowns above can still log.
    setLogSink({});
}

void EngineTest::step(int frames) {
    for (int i = 0; i < frames; ++i) {
        AudioEngine::instance().waitUntilMeasured();
        Clock::advance(1.0 / kFramesASecond);
        Director::instance().runFrame(false);
    }
}

void EngineTest::wait(float seconds) {
    // Rounds to the nearest frame: 0.33 seconds is 19.8 frames and runs 20, while less than half a
    // frame runs none.
    step(static_cast<int>(std::lround(seconds * kFramesASecond)));
}

void EngineTest::finishWrites() {
    FileWriter::instance().waitUntilIdle();
    step();
}

void EngineTest::press(Vec2 at, Input::Finger finger) {
    Input::instance().press(finger, at);
    step();
}

void EngineTest::moveFinger(Vec2 to, Input::Finger finger) {
    Input::instance().move(finger, to);
    step();
}

void EngineTest::lift(Vec2 at, Input::Finger finger) {
    Input::instance().lift(finger, at);
    step();
}

void EngineTest::releaseKey(KeyCode key) {
    Input::instance().releaseKey(key);
    step();
}

void EngineTest::tap(Vec2 at) {
    // No frame runs between the press and the lift, so both reach the same one. A test that needs
    // a frame in between calls `press` and `lift` itself.
    Input::instance().press(0, at);
    lift(at);
}

std::string EngineTest::writePicture(const std::string& name, int width, int height, Rgba fill) const {
    Image image(width, height, fill);
    image.setPremultipliedAlpha(false);
    return writePicture(name, image);
}

std::string EngineTest::writePicture(const std::string& name, const Image& image) const {
    // An EXPECT, since an ASSERT cannot stand in a function that returns a value; after a failure
    // the name is still returned.
    EXPECT_TRUE(image.saveToFile(assets_.path(name))) << name;
    return name;
}

std::string EngineTest::writePictureOutside(const std::string& from, const std::string& name) const {
    EXPECT_TRUE(Image(64, 64, {255, 255, 255, 255}).saveToFile(saved_.path(name))) << name;
    return std::filesystem::relative(saved_.path(name), assets_.path(from)).string();
}

Image* EngineTest::drawScene() {
    Director::instance().drawScene();
    return Renderer::instance().readScreen();
}

Rgba EngineTest::pixelAt(Vec2 point) {
    const Image* screen = drawScene();
    const Vec2 pixel = View::instance().getPointsToPixels().apply(point);
    // The point's y counts upwards but the rows count from the top, so on a screen 768 pixels high
    // y 0 reads row 767. Fractions are cut off, and the point must lie inside the screen.
    return screen->getPixel(static_cast<int>(pixel.x), screen->getHeight() - 1 - static_cast<int>(pixel.y));
}

int EngineTest::countBroken(std::string_view kind, std::string_view name) const {
    const std::scoped_lock lock(logging_);
    return static_cast<int>(std::ranges::count_if(log_, [&](const LogLine& line) {
        // Compares only the start of the text, so a name that begins with `name` counts too.
        return line.level == LogLevel::Missing && line.tag == kind && line.text.starts_with(name);
    }));
}

int EngineTest::countLogged(std::string_view text) const {
    const std::scoped_lock lock(logging_);
    // Counts lines, not occurrences: a line that holds the text twice counts once.
    return static_cast<int>(
        std::ranges::count_if(log_, [text](const LogLine& line) { return line.text.find(text) != std::string::npos; }));
}

}
