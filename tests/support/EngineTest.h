// The fixture of every test that needs a running engine: an empty scene, a frozen clock, a fixed seed and a kept log.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/scene/Director.h"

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

    // Each of these runs one frame.
    static void press(Vec2 at, Input::Finger finger = 0);
    static void moveFinger(Vec2 to, Input::Finger finger = 0);
    static void lift(Vec2 at, Input::Finger finger = 0);
    static void releaseKey(KeyCode key);
    static void tap(Vec2 at);

    /// How many log lines hold `text`.
    int countLogged(std::string_view text) const;

    std::vector<LogLine> log_;
};

}
