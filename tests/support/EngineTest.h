// The fixture of every test that needs a running engine: an empty scene, a frozen clock, a fixed seed, a kept log,
// and empty folders for assets and saved files. The first drawing opens a real GL context offscreen.
#pragma once

#include <gtest/gtest.h>

#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/render/Image.h"
#include "engine/scene/Director.h"
#include "tests/support/TempFolder.h"

namespace pellora {

class EngineTest : public ::testing::Test {
protected:
    static constexpr Size kDesignSize{1363, 768};

    EngineTest();
    ~EngineTest() override;

    Scene& scene() { return *Director::instance().getRunningScene(); }
    /// Adds a node to the scene and hands it back.
    template <class T>
    T* add(T* node, int zOrder = 0) {
        scene().addChild(node, zOrder);
        return node;
    }

    /// Runs frames without drawing, moving the clock along.
    static void step(int frames = 1);
    static void wait(float seconds);
    /// Blocks until the files handed to the writer are on the disk, and runs the frame that tells of them.
    static void finishWrites();

    // Each of these runs one frame.
    static void press(Vec2 at, Input::Finger finger = 0);
    static void moveFinger(Vec2 to, Input::Finger finger = 0);
    static void lift(Vec2 at, Input::Finger finger = 0);
    static void releaseKey(KeyCode key);
    static void tap(Vec2 at);

    /// Puts a PNG among the assets and returns `name`. `fill` has straight alpha.
    std::string writePicture(const std::string& name, int width, int height, Rgba fill = {255, 255, 255, 255}) const;
    std::string writePicture(const std::string& name, const Image& image) const;
    /// A white picture of 64 x 64 outside the assets, in the folder of saved files. Gives the name that climbs to it
    /// from the folder `from` of the assets; `saved_.path(name)` is where it lies.
    std::string writePictureOutside(const std::string& from, const std::string& name) const;
    /// The scene as it stands, over black, top row first. Good until the next frame.
    static Image* drawScene();
    /// Draws the scene and gives the pixel at a point of world space. See tests/support/Pixels.h.
    static Rgba pixelAt(Vec2 point);

    /// How many log lines hold `text`; a worker may be logging meanwhile.
    int countLogged(std::string_view text) const;
    /// How many lines report a missing or broken thing of that kind, named first by `name`.
    int countBroken(std::string_view kind, std::string_view name) const;

    /// Read it directly only while no worker logs.
    std::vector<LogLine> log_;
    /// Held while a line is added to `log_`, and while it is counted.
    mutable std::mutex logging_;
    TempFolder assets_;
    TempFolder saved_;
};

}
