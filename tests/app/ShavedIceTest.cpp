/*
 * Plays the ice crusher and checks the dessert that comes out of it, both on screen and in the
 * record that miniGame() keeps. Some tests start a module from plan_ and work it with drags and
 * turns of the crank; others create an IceLayer directly on an empty scene. IceLayer builds itself
 * from the record, so the record has to be filled before create is called.
 */
#include <gmock/gmock.h>

#include "ZuFramework/toolkit/QoSprite.h"
#include "app/core/Common.h"
#include "app/desserts/IceLayer.h"
#include "engine/core/Files.h"
#include "engine/core/Text.h"
#include "tests/app/GameTest.h"
#include "tests/autoplay/modules/Toppings.h"
#include "tests/support/ReplacedFiles.h"

namespace pellora {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class ShavedIceTest : public GameTest {
protected:
    // Hands plan_ over as it is now, so set the syrups before the call.
    void startCrusher() {
        plan_.gameNumber = GameNumber::ShavedIce;
        plan_.p901GoodsID = 3;
        startModule(GameNumber::IceCrusher, plan_);
    }

    // A hidden part gives an empty name, so one comparison checks both the visibility and the
    // picture. The part has to exist and to be a QoSprite.
    static std::string pictureOf(const std::string& part) {
        const auto* sprite = static_cast<QoSprite*>(lookAtDessertPart(part));
        return sprite->isVisible() ? sprite->getSpriteFileName() : "";
    }

    Plan plan_;
};

TEST_F(ShavedIceTest, ThreeSyrupsMakeThreePortionsAndEndTheStep) {
    plan_.p911IceInfo = {8, 1, 4};
    startCrusher();
    playModule(player_, plan_);

    EXPECT_EQ(miniGame().p911IcePoured, 1);
    EXPECT_THAT(miniGame().p911IceInfo, ElementsAre(8, 1, 4));
    // The second portion has flavour 1, so the name is made of flavour 1 and place 2.
    EXPECT_EQ(pictureOf("ice2"), "game/step_makeice/ice/ice1_2.png");
    EXPECT_EQ(miniGame().currentModule, GameNumber::Jam);
    // Stricter than isPlaying: a sound that was merely paused would fail here too.
    EXPECT_FALSE(Common::sound.isPlayingOrPaused("P002:sfx_04"));
}

TEST_F(ShavedIceTest, EveryRecipeCanBeMadePerfectly) {
    for (int recipe = 1; recipe <= kRecipesPerDessert; ++recipe) {
        plan_ = planOfRecipe(GameNumber::ShavedIce, recipe);
        startModule(GameNumber::ChooseCup, plan_, recipe);
        // Cooks up to the decoration without playing it; the next line plays that last module,
        // after which the verdict can be read.
        cookUntil(player_, plan_, GameNumber::Decoration);
        playModule(player_, plan_);
        EXPECT_EQ(miniGame().finishRecipeNo, recipe);
        EXPECT_TRUE(miniGame().isPerfect) << recipe;
    }
}

TEST_F(ShavedIceTest, WhatMissesTheCrusherGoesHomeAndLeavesTheCrankLocked) {
    startCrusher();
    player_.drag("icecup", Vec2{1000, 500});
    player_.wait(3);
    EXPECT_EQ(miniGame().p911IcePoured, 0);

    player_.drag("icecup", "collider");
    player_.waitUntilTouchable("bottle2");
    player_.drag("bottle2", Vec2{820, 90});
    player_.wait(3);
    // The syrup missed, so even 1200 of turning must yield no portion, and the bottle is back in
    // sight.
    crankBy(player_, 1200);
    player_.lift();
    EXPECT_THAT(miniGame().p911IceInfo, IsEmpty());
    EXPECT_TRUE(Player::sees("bottle2"));
}

TEST_F(ShavedIceTest, TurnsAddUpInBothDirectionsAndSoundOnlyWhileTheCrankMoves) {
    startCrusher();
    player_.drag("icecup", "collider");
    pourSyrup(player_, 5);

    crankBy(player_, 540);
    EXPECT_TRUE(Common::sound.isPlaying("P002:sfx_04"));
    // The finger still holds the crank but rests, and that alone must end the sound.
    player_.wait(0.3f);
    EXPECT_FALSE(Common::sound.isPlaying("P002:sfx_04"));
    player_.lift();
    crankBy(player_, -490);
    player_.lift();
    // Counted without its sign the turning comes to 540 + 490 = 1030, which is still short of a
    // portion.
    EXPECT_THAT(miniGame().p911IceInfo, IsEmpty());

    // One syrup makes one portion, however long the turning goes on.
    crankBy(player_, 1400);
    player_.lift();
    EXPECT_THAT(miniGame().p911IceInfo, ElementsAre(5));
}

TEST_F(ShavedIceTest, IsRebuiltFromTheRecordAndItsMistGoesWithTheLastBite) {
    Node& scene = startEmptyScene();
    miniGame().currentModule = GameNumber::Eat;
    miniGame().p911IceInfo = {3, 5};
    miniGame().p902JamID = 7;
    miniGame().p905DecoIDs = {kNotChosen, 9, kNotChosen, kNotChosen};
    IceLayer* ice = IceLayer::create(2);
    scene.addChild(ice);

    // Flavour 3 at place 1. The record has only two flavours, so the third portion stays hidden.
    EXPECT_EQ(pictureOf("ice1"), "game/step_makeice/ice/ice3_1.png");
    EXPECT_EQ(pictureOf("ice3"), "");
    EXPECT_EQ(pictureOf("jam"), "game/step_jammachine/p002/jam7.png");
    EXPECT_EQ(pictureOf("deco1"), "");
    EXPECT_EQ(pictureOf("deco2"), "game/deco/deco9.png");

    // Without this check a dessert that cannot be eaten would skip the loop and prove nothing
    // about the bites.
    ASSERT_TRUE(ice->canEat());
    while (ice->canEat()) {
        // Looked for before every bite, so the mist has to last until the final one.
        EXPECT_NE(Thing("iceFog").find(), nullptr);
        ice->eat();
    }
    EXPECT_EQ(Thing("iceFog").find(), nullptr);
}

TEST_F(ShavedIceTest, PortionsMadeHereRiseWithTheirFlavourAsTagUnderOneUnnamedMist) {
    const auto tagsOf = [](const IceLayer* ice) {
        IdList tags;
        for (const char* part : {"ice1", "ice2", "ice3"}) tags.push_back(ice->getLayout()->getSubNode(part)->getTag());
        return tags;
    };
    startEmptyScene();
    // Portions that come tagged with a flavour: a rebuilt portion was not made here, and must lose it.
    {
        const std::string file = DessertBase::getLayoutFile(GameNumber::ShavedIce, 2);
        std::string tagged = Files::instance().read(file).value();
        for (const char* part : {"ice1", "ice2", "ice3"}) {
            // The search needs this exact spelling and order of keys in the layout file; the
            // assertion below reports a part that is not found.
            const std::string name = format(R"("ctype": "SpriteObjectData", "Name": "%s", )", part);
            const std::size_t at = tagged.find(name);
            ASSERT_NE(at, std::string::npos) << part;
            tagged.insert(at + name.size(), R"("Tag": 7, )");
        }
        ReplacedFiles replaced;
        replaced.write(file, tagged);
        miniGame().p911IceInfo = {3, 5};
        // The file says 7 and the record says 3 and 5, yet a rebuilt portion must carry neither.
        EXPECT_THAT(tagsOf(IceLayer::create(2)), ElementsAre(-1, -1, -1));
    }

    // With an empty record the next IceLayer starts without portions and can be filled by makeIce.
    miniGame().p911IceInfo.clear();
    IceLayer* ice = IceLayer::create(2);
    Node* mists = ice->getLayout()->getSubNode("iceparticle_pos");
    EXPECT_EQ(mists->getChildrenCount(), 0u);
    for (const int flavour : {8, 1}) ice->makeIce(flavour);
    EXPECT_FALSE(ice->isFull());
    EXPECT_THAT(ice->getMadeFlavours(), ElementsAre(8, 1));
    // Flavour 4 fills the third and last place; 6 finds none left and must change nothing.
    for (const int flavour : {4, 6}) ice->makeIce(flavour);
    EXPECT_TRUE(ice->isFull());
    EXPECT_THAT(tagsOf(ice), ElementsAre(8, 1, 4));
    ASSERT_EQ(mists->getChildrenCount(), 1u);
    // The mist of a rebuilt dessert is found by the name iceFog; the one that comes with makeIce
    // has no name.
    EXPECT_EQ(mists->getChildren().front()->getName(), "");
}

}
}
