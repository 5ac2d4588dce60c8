// The fixture of tests that need the real game and its assets. Unlike autoplay, they may start in any scene.
// PELLORA_SHOTS names a folder for pictures of the run, PELLORA_SIZE (as in 1024x768) the screen.
#pragma once

#include <gtest/gtest.h>

#include "app/core/GameManager.h"
#include "tests/autoplay/Cooking.h"

namespace pellora {

class GameTest : public ::testing::Test {
protected:
    GameTest();
    /// On a screen of that size, whatever PELLORA_SIZE says.
    explicit GameTest(Size screen);

    /// Launches the game if need be, and goes straight to that scene.
    void startScene(GameNumber scene, GameNumber param = GameNumber::Unset);
    /// Goes to a module of `soFar.gameNumber`, with the choices of the modules before it as in `soFar`.
    /// With a `recipe` number, that recipe is followed.
    void startModule(GameNumber module, const MiniGameInfo& soFar, int recipe = GameManager::kNoRecipe);
    /// Launches the game and leaves the splash for a scene with nothing in it.
    Node& startEmptyScene();

    Player player_;

private:
    bool launched_ = false;
};

}
