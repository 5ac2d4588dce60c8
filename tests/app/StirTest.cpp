/*
 * Plays the blender module: ingredients and one flavour are dragged in, then a held button does
 * the mixing. The fixture has the module running before a test body begins, and the tests read the
 * progress bar, the shelf and the record.
 */
#include "tests/autoplay/modules/Stir.h"

#include "app/core/Common.h"
#include "engine/scene/ProgressNode.h"
#include "tests/app/GameTest.h"

namespace pellora {
namespace {

class StirTest : public GameTest {
protected:
    // What a test changes in plan_ later comes too late for startModule and only reaches
    // playModule.
    StirTest() {
        plan_.gameNumber = GameNumber::Cupcake;
        startModule(GameNumber::Stir, plan_);
    }

    static float getMixed() { return static_cast<ProgressNode*>(Thing("progressBar").find())->getPercentage(); }

    Plan plan_;
};

TEST_F(StirTest, TheFlavourIsRecordedAndTheSceneEndsByItself) {
    plan_.p908BottleID = 8;
    playModule(player_, plan_);

    EXPECT_EQ(miniGame().p908BottleID, 8);
    EXPECT_EQ(miniGame().currentModule, GameNumber::ChooseCup);
}

TEST_F(StirTest, WhatMissesTheBlenderGoesHomeAndIsStillNeeded) {
    player_.waitUntilTouchable("sugar");
    const Vec2 home = player_.centreOf("sugar");
    player_.drag("sugar", Vec2{1000, 560});
    player_.drag("milk", "collider");
    player_.drag("egg", "collider");
    player_.wait(8);

    EXPECT_LT(glm::distance(player_.centreOf("sugar"), home), 0.1f);
    EXPECT_TRUE(Player::canTouch("sugar"));
    // Flour was not dragged, yet it must be out of sight too while the sugar is still needed.
    for (const char* name : {"milk", "egg", "flour"}) EXPECT_FALSE(Player::sees(name)) << name;
}

TEST_F(StirTest, NoSecondFlavourCanBeTakenFromTheLeavingShelf) {
    for (const char* name : {"milk", "sugar", "egg", "flour", "bottle3"}) player_.drag(name, "collider");
    player_.wait(1);
    player_.waitUntil("the bottle to be back", [] { return Player::sees("shadow3"); });
    for (const char* name : {"bottle3", "bottle5"}) {
        player_.press(player_.centreOf(name));
        // A bottle that was taken would vanish from its place on the shelf.
        EXPECT_TRUE(player_.look(name).isVisible()) << name;
        player_.lift();
    }
}

TEST_F(StirTest, MixingGoesOnOnlyWhileTheButtonIsHeld) {
    fillBlender(player_, 1);
    player_.grab("blender_button");
    player_.wait(3);
    player_.lift();
    player_.wait(4);
    // Three seconds of holding give 60, so 20 a second, and the four seconds without a finger add
    // nothing.
    EXPECT_NEAR(getMixed(), 60, 2);
    EXPECT_FALSE(Common::sound.isPlaying("P006:sfx_07"));

    player_.grab("blender_button");
    // The missing 40 take two more seconds: after 1.8 s the bar is near 96 and the sound still
    // runs, 0.3 s later it is full and the button is dead.
    player_.wait(1.8f);
    EXPECT_TRUE(Common::sound.isPlaying("P006:sfx_07"));
    player_.wait(0.3f);
    EXPECT_FALSE(Player::canTouch("blender_button"));
    EXPECT_FALSE(Common::sound.isPlaying("P006:sfx_07"));
    player_.lift();
}

}
}
