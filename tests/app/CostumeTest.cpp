/*
 * Checks the dressing of Nuba in two stages: NubaTest puts single figures into an empty scene, and
 * CostumeTest works the whole costume scene by touch. Both compare the selection, which is read
 * through the static getItemSelect and so belongs to no single figure, with what the skeleton's
 * slots show. The scene tests also check that marks, board and Nuba's place follow the selection.
 * CostumeTest's tap waits after each touch; tests that need touches in quick succession call the
 * player directly.
 */
#include <gmock/gmock.h>

#include "ZuFramework/toolkit/QoSkeletonAnimation.h"
#include "ZuFramework/toolkit/QoSprite.h"
#include "app/characters/Nuba.h"
#include "app/characters/ThoughtBubble.h"
#include "app/core/Common.h"
#include "app/core/PBase.h"
#include "engine/core/Text.h"
#include "tests/app/GameTest.h"

namespace pellora {
namespace {

using ::testing::HasSubstr;

/// Longer than any tap filter or board move.
constexpr float kPause = 0.7f;

// A slot counts as showing something when it has an attachment. The slot itself must exist in the
// skeleton, because the result of findSlot is dereferenced unchecked.
bool shows(const Nuba& nuba, const char* slot) {
    return nuba.getNubaSk()->findSlot(slot)->attachment != nullptr;
}

class NubaTest : public GameTest {};

TEST_F(NubaTest, EveryPictureOfTheWardrobeExistsAndFindsItsSlot) {
    Node& scene = startEmptyScene();
    EXPECT_EQ(Nuba::create(1)->getFilesListFromVector("cloth").size(), 48u);
    for (int number = 1; number <= Nuba::kItemsPerType; ++number) {
        Nuba* nuba = Nuba::create(number);
        scene.addChild(nuba);
        for (const char* type : Nuba::kItemTypes) {
            for (const auto& [slot, file] : nuba->getSlotPathMultiple(type, number)) {
                EXPECT_TRUE(shows(*nuba, slot.c_str())) << file;
            }
            // Creating a figure dressed in another set must not touch the shared selection, which
            // stays at 1 through all the rounds.
            EXPECT_EQ(Nuba::getItemSelect(type), 1);
        }
        // Set 6 alone has a bag. The costume scene's test relies on this to tell cloth 6 from the
        // cloth worn at the start.
        EXPECT_EQ(shows(*nuba, "bag"), number == 6);
    }
}

TEST_F(NubaTest, IdlesByItselfOnlyInTheCostumeScene) {
    Node& scene = startEmptyScene();
    Nuba* dressing = Nuba::create(GameNumber::Costume);
    Nuba* serving = Nuba::create(GameNumber::Eat);
    for (Nuba* nuba : {dressing, serving}) {
        scene.addChild(nuba);
        nuba->onPlayHappyAni();
    }
    player_.wait(2);
    // Both figures were told to be happy. After two seconds the one for the costume scene has gone
    // back to idling, while the other is still in a happy animation.
    EXPECT_EQ(dressing->getNubaSk()->getAnimationName(), "aniIdle");
    EXPECT_THAT(serving->getNubaSk()->getAnimationName(), HasSubstr("aniHappy"));
}

TEST_F(NubaTest, ChattersAtMostEveryFifteenSeconds) {
    startEmptyScene().addChild(Nuba::create(GameNumber::Costume));
    const auto isChattering = [] { return Common::sound.isPlaying("Nuba:cloth"); };
    player_.waitUntil("chatter", isChattering);
    const double first = player_.getGameSeconds();
    Nuba::playChangeVoice();
    // The voice for a change cuts the chatter off. Without that silence the next waitUntil could
    // return at once on the same chatter, and the measured gap would be far too short.
    EXPECT_FALSE(isChattering());
    player_.waitUntil("more chatter", isChattering);
    EXPECT_GT(player_.getGameSeconds() - first, 15);
}

TEST_F(NubaTest, AFadedShadowComesBackAndTheBubbleWaitsAtItsHead) {
    Node& scene = startEmptyScene();
    Nuba* nuba = Nuba::create(GameNumber::Hall);
    scene.addChild(nuba);
    nuba->hideShadow(true);
    player_.wait(0.3f);
    EXPECT_EQ(nuba->getNubaSk()->getSlotOpacity("diying"), 0);
    nuba->showShadow();
    // No wait comes before this check: the shadow fades out over time but has to be back at full
    // opacity at once.
    EXPECT_EQ(nuba->getNubaSk()->getSlotOpacity("diying"), kOpaque);

    nuba->loadThoughtBubble();
    EXPECT_FALSE(nuba->getThoughtBubble()->isVisible());
    EXPECT_TRUE(nuba->getNubaSk()->getContentRectInWorld().contains(nuba->getThoughtBubble()->getPosition()));
}

class CostumeTest : public GameTest {
protected:
    CostumeTest() { startScene(GameNumber::Costume); }

    void tap(const Thing& thing) {
        player_.tap(thing);
        player_.wait(kPause);
    }
    static Nuba& nuba() { return *Player::lookFor<Nuba>(); }
    // The layer moves left when the board opens, so its x tells whether Nuba stands aside or in
    // the middle.
    float nubaX() { return player_.look("nubaLayer").getPositionX(); }
};

TEST_F(CostumeTest, ATapWearsAnItemAndASecondTakesOffOnlyWhatMayComeOff) {
    struct Case {
        const char* type;
        const char* button;
        const char* slot;
        bool comesOff;
    };
    // Each case names a slot that item 6 fills. For cloth it is the bag, which no other set has,
    // so seeing it proves that the change took place.
    for (const Case& each : {Case{"hat", "btnHat", "hat", false}, Case{"head", "btnHead", "head", true},
                             Case{"cloth", "btnCloth", "bag", false}, Case{"item", "btnItem", "item01", true}}) {
        SCOPED_TRACE(each.type);
        tap(each.button);
        EXPECT_TRUE(Player::sees("correct01"));
        tap("item06");
        player_.shot(each.type);
        EXPECT_EQ(Nuba::getItemSelect(each.type), 6);
        EXPECT_TRUE(shows(nuba(), each.slot));
        EXPECT_FALSE(Player::sees("correct01"));

        tap("item06");
        EXPECT_EQ(Nuba::getItemSelect(each.type), each.comesOff ? Nuba::kNothing : 6);
        // Two booleans that differ: a hat cannot come off (false), so its slot must still show
        // something (true); for head it is the other way round. The mark on item 6 follows the
        // same pattern.
        EXPECT_NE(shows(nuba(), each.slot), each.comesOff);
        EXPECT_NE(Player::sees("correct06"), each.comesOff);
    }
}

TEST_F(CostumeTest, ADragWearsOnlyANewItemDroppedOnNuba) {
    tap("btnHead");
    const std::size_t children = Player::lookFor<PBase>()->getChildrenCount();
    // Item 1 is worn already. A second tap would take it off, but a drag must leave it on, so 1 is
    // expected and not kNothing.
    player_.drag("item01", nuba().getNubaSk());
    EXPECT_EQ(Nuba::getItemSelect("head"), 1);
    player_.drag("item02", "item03");
    EXPECT_EQ(Nuba::getItemSelect("head"), 1);
    player_.drag("item05", nuba().getNubaSk());
    EXPECT_EQ(Nuba::getItemSelect("head"), 5);
    player_.wait(kPause);
    // A drag may add nodes while it lasts, but none may be left behind once it has ended.
    EXPECT_EQ(Player::lookFor<PBase>()->getChildrenCount(), children);
}

TEST_F(CostumeTest, ClosingDuringASwitchLeavesTheBoardClosed) {
    const float middle = nubaX();
    tap("btnHat");
    EXPECT_LT(nubaX(), middle);
    // tapAt is used without a pause here, so that "close" arrives while the board is still
    // switching from hats to clothes.
    player_.tapAt(player_.centreOf("btnCloth"));
    player_.tapAt(player_.centreOf("close"));
    player_.wait(kPause);
    EXPECT_EQ(player_.look("board").getScale(), 0);
    EXPECT_FALSE(Player::sees("cloth_back"));
    EXPECT_NEAR(nubaX(), middle, 0.1f);
}

TEST_F(CostumeTest, TheDiceChangeEveryTypeAndTheOpenBoardFollows) {
    tap("btnCloth");
    std::map<std::string, std::set<int>> worn;
    for (int roll = 0; roll < 6; ++roll) {
        tap("random");
        for (const char* type : Nuba::kItemTypes) worn[type].insert(Nuba::getItemSelect(type));
        EXPECT_TRUE(Player::sees(format("correct%02d", Nuba::getItemSelect("cloth"))));
    }
    // Six rolls must give each type at least two different numbers. A type that came up as 4 six
    // times would leave a set of one and fail.
    for (const auto& [type, numbers] : worn) EXPECT_GT(numbers.size(), 1u) << type;
    // The rolls changed all types, yet the open board must still offer clothes.
    EXPECT_THAT(static_cast<QoSprite&>(player_.look("item04")).getSpriteFileName(), HasSubstr("cloth04"));
}

TEST_F(CostumeTest, AfterAPhotoAllIsBackInPlace) {
    player_.shot("room");
    tap("btnItem");
    const float aside = nubaX();
    tap("camera");
    player_.shot("photo");
    EXPECT_FALSE(Player::sees("btnItem"));
    player_.pressBackKey();
    player_.waitUntilTouchable("btnItem");
    // The board was open when the photo was taken, so Nuba has to return to the place aside and
    // not to the middle.
    EXPECT_NEAR(nubaX(), aside, 0.1f);
    EXPECT_TRUE(Player::canTouch("back"));
    EXPECT_TRUE(Player::canTouch("random"));
}

}
}
