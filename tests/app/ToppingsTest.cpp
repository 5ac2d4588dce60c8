/*
 * Plays the powder and decoration steps on a shaved ice and compares the food on screen with the
 * record in miniGame(). Grains must land on the dessert and keep to a maximum; decorations go into
 * slots and can be replaced, put back or taken off. The fixture only prepares plan_, so a test can
 * still change it before start brings up the module. The held shaker is a copy of the one on the
 * shelf, found through props::getCopy.
 */
#include "tests/autoplay/modules/Toppings.h"

#include <gmock/gmock.h>

#include <glm/geometric.hpp>

#include "ZuFramework/toolkit/QoScrollLayer.h"
#include "app/characters/NubaUtils.h"
#include "app/core/Common.h"
#include "app/steps/P904Powder.h"
#include "app/steps/kit/Props.h"
#include "engine/core/Text.h"
#include "tests/app/GameTest.h"

namespace pellora {
namespace {

using ::testing::Each;
using ::testing::ElementsAre;

constexpr int kUmbrella = 1, kWafer = 2, kCherries = 9, kDuck = 16;
// A decoration let go here hits no slot.
constexpr Vec2 kBesideTheDessert{250, 300};

class ToppingsTest : public GameTest {
protected:
    ToppingsTest() {
        plan_.gameNumber = GameNumber::ShavedIce;
        plan_.p901GoodsID = 1;
        plan_.p911IceInfo = {3, 4, 6};
        plan_.p902JamID = 8;
    }

    // Waits for the next button and 1.2 s more, so that the tools have arrived. A test that wants
    // to watch them arrive calls startModule itself.
    void start(GameNumber module) {
        startModule(module, plan_);
        player_.waitUntilSeen("next");
        player_.wait(1.2f);
    }

    // The wait covers the flight into the slot, so the record can be read right afterwards.
    void tapDecoration(int decoration) {
        player_.tap(scrollToDecoration(player_, decoration));
        player_.wait(0.8f);
    }

    Plan plan_;
};

TEST_F(ToppingsTest, GrainsStayOnTheFoodAndTheirShakersAreRecordedInOrder) {
    plan_.p904UsedBottles = {8, 2};
    start(GameNumber::Powder);
    playModule(player_, plan_);

    // The plan names 8 before 2, but the record is expected as 2, 8.
    EXPECT_THAT(miniGame().p904UsedBottles, ElementsAre(2, 8));
    const Node* layer = lookAtDessertPart("powderLayer");
    // Each grain in the record has exactly one node on the layer.
    EXPECT_EQ(layer->getChildrenCount(), miniGame().p904PowderInfo.size());
    for (const sP904Info& grain : miniGame().p904PowderInfo) {
        // Shaker 2 has a single picture, powder2.png, while shaker 8 has six, powder8_1.png to
        // powder8_6.png.
        EXPECT_THAT(grain.fileName, ::testing::MatchesRegex("game/step_powder/powder(2|8_[1-6]).png"));
        // A grain's position is relative to the layer, so it is converted to world space before
        // the mask is asked whether it has colour there.
        EXPECT_TRUE(NubaUtils::isClickSpriteHaveColor(lookAtDessertPart("powdermask"),
                                                      layer->convertToWorldSpace({grain.x, grain.y})));
    }
}

TEST_F(ToppingsTest, EveryShakerIsInFullSightWhileTheShelfComesIn) {
    startModule(GameNumber::Powder, plan_);
    const Node* shelfNode = player_.look("bottle1").getParent();
    while (!dynamic_cast<const QoScrollLayer*>(shelfNode)) shelfNode = shelfNode->getParent();
    const auto& shelf = *dynamic_cast<const QoScrollLayer*>(shelfNode);
    int looks = 0;
    for (float seconds = 0; seconds < 4; seconds += 0.1f) {
        player_.wait(0.1f);
        const Rect& window = shelf.getScrollRect();
        // The scroll window is given in the space of the shelf's parent, so its corners are
        // converted before they are compared with the bottles.
        const Vec2 low = shelf.getParent()->convertToWorldSpace({window.x, window.y});
        const Vec2 high = shelf.getParent()->convertToWorldSpace({window.right(), window.top()});
        // While the window still reaches past the right edge of the play area the shelf is not
        // fully in, and the look is left out.
        if (high.x > Player::getPlayArea().right()) continue;
        ++looks;
        for (int bottle = 1; bottle <= 8; ++bottle) {
            const Rect seen = player_.boundsOf(format("bottle%d", bottle));
            EXPECT_TRUE(seen.y >= low.y && seen.top() <= high.y) << "bottle " << bottle << " after " << seconds << " s";
        }
    }
    // Guards against a loop that skipped nearly all of its 40 or so moments and so checked
    // nothing.
    EXPECT_GT(looks, 10);
}

TEST_F(ToppingsTest, TheOldestGrainsMakeRoomButTheirShakerStaysUsed) {
    start(GameNumber::Powder);
    player_.grab("bottle1");
    shakeOverDessert(player_, 1);
    player_.lift();
    player_.grab("bottle3");
    // Stops 30 grains short of the limit, where the count can still rise and be waited for.
    shakeOverDessert(player_, P904::kMaxGrains - 30);
    // From here on the count stands still, so shake by the clock.
    const Vec2 above = player_.getFinger() - Vec2{100, 0};
    // Odd strokes go 40 to the right and even ones back, so the shaker keeps moving over the same
    // spot.
    for (int stroke = 0; stroke < 60; ++stroke) player_.slideTo(above + Vec2{stroke % 2 * 40.f, 0}, 200);
    player_.lift();
    player_.wait(1.2f);

    ASSERT_EQ(miniGame().p904PowderInfo.size(), P904::kMaxGrains);
    EXPECT_EQ(lookAtDessertPart("powderLayer")->getChildrenCount(), P904::kMaxGrains);
    // The single grain of shaker 1 was the oldest, so it was the first to give way and a grain of
    // shaker 3 now leads the list.
    EXPECT_EQ(miniGame().p904PowderInfo.front().fileName, "game/step_powder/powder3.png");
    // Shaker 1 has no grain left but still counts as used.
    EXPECT_THAT(miniGame().p904UsedBottles, ElementsAre(1, 3));
}

TEST_F(ToppingsTest, EachShakerTiltsAndSoundsOnlyWhileItIsShaken) {
    start(GameNumber::Powder);
    for (const char* name : {"bottle1", "bottle2"}) {
        Node* bottle = &player_.look(name);
        player_.grab(bottle);
        shakeOverDessert(player_, 3);
        EXPECT_NEAR(props::getCopy(bottle)->getRotation(), -135, 6);
        EXPECT_TRUE(Common::sound.isPlaying("P001:sfx_14"));
        // The shaker is still held, only at rest, when the sound has to be gone. The second bottle
        // goes through the same to show that it works for more than the first.
        player_.wait(0.7f);
        EXPECT_FALSE(Common::sound.isPlaying("P001:sfx_14"));
        player_.lift();
    }
}

TEST_F(ToppingsTest, AShakerJustTakenStopsCatchingUpAndStaysAtTheFingerOnceItMoves) {
    struct Taking {
        GameNumber dessert, step;
        /// What takes the shaker off its shelf after the touch: the donut's leaves only when pulled to the left.
        Vec2 pullOut;
    };
    const Taking takings[] = {{GameNumber::ShavedIce, GameNumber::Powder, {}},
                              {GameNumber::Donut, GameNumber::DonutPowder, {-14, 0}}};
    // Off the shaker's centre, so that the catch-up has a way to go.
    constexpr Vec2 kBelowTheMiddle{0, -25};
    for (const auto& [dessert, step, pullOut] : takings) {
        plan_.gameNumber = dessert;
        start(step);
        Node* bottle = &player_.look("bottle3");
        player_.grabAt(bottle, [&] { return player_.centreOf(bottle) + kBelowTheMiddle; });
        // Only the donut's entry has a way to go here; the shaved ice shaker is off its shelf with
        // the touch alone.
        if (pullOut != Vec2{}) player_.slideTo(player_.getFinger() + pullOut);
        // A frame into the catch-up: one left running would carry the shaker on past the finger.
        player_.slideTo(player_.getFinger() + Vec2{-10, 10});
        const QoSprite* held = props::getCopy(bottle);
        // No copy would mean that the shaker was not taken at all.
        ASSERT_NE(held, nullptr);
        const Vec2 atFinger = held->getPosition();
        player_.wait(0.2f);
        // Exactly zero, with no tolerance: the slightest drift in 0.2 s would betray a catch-up
        // that is still running.
        EXPECT_EQ(glm::distance(held->getPosition(), atFinger), 0) << "step " << static_cast<int>(step);
        player_.lift();
    }
}

TEST_F(ToppingsTest, GrainsInTheAirAtNextDoNotCount) {
    start(GameNumber::Powder);
    player_.grab("bottle4");
    shakeOverDessert(player_, 5);
    player_.lift();
    player_.tapAt(player_.centreOf("next"));
    // Taken right after the tap on next, while grains may still be falling; the number must be the
    // same a second later.
    const std::size_t atVerdict = miniGame().p904PowderInfo.size();
    player_.wait(1);
    EXPECT_EQ(miniGame().p904PowderInfo.size(), atVerdict);
}

TEST_F(ToppingsTest, DecorationsAreTappedOrDraggedIntoTheirSlots) {
    plan_.p905DecoIDs = {kDuck, kUmbrella};
    start(GameNumber::Decoration);
    playModule(player_, plan_);
    // The record goes by slot and not by the order of the plan: the umbrella belongs to the first
    // slot and the duck to the second.
    EXPECT_THAT(miniGame().p905DecoIDs, ElementsAre(kUmbrella, kDuck, kNotChosen, kNotChosen));
}

TEST_F(ToppingsTest, ADecorationIsReplacedPutBackOrTakenOff) {
    start(GameNumber::Decoration);
    tapDecoration(kUmbrella);
    tapDecoration(kWafer);
    // Both decorations belong to the first slot, so the wafer takes the umbrella's place.
    EXPECT_EQ(miniGame().p905DecoIDs[0], kWafer);

    Node* slot = lookAtDessertPart("deco1");
    // Let go over the dessert, the decoration returns to its slot and the record stays as it was.
    player_.drag(slot, lookAtDessertPart("decoBoxLayer"));
    player_.wait(0.7f);
    EXPECT_TRUE(slot->isVisible());
    EXPECT_EQ(miniGame().p905DecoIDs[0], kWafer);

    // Let go beside the dessert, it is taken off, and the slot is empty both on screen and in the
    // record.
    player_.drag(slot, kBesideTheDessert);
    player_.wait(0.7f);
    EXPECT_FALSE(slot->isVisible());
    EXPECT_EQ(miniGame().p905DecoIDs[0], kNotChosen);
}

TEST_F(ToppingsTest, OnlyOneDecorationFliesAtATimeAndNoneLandsAfterAMissOrNext) {
    start(GameNumber::Decoration);
    const Vec2 umbrella = player_.centreOf(scrollToDecoration(player_, kUmbrella));
    // The umbrella's position was read before this scroll and is used after it, so both
    // decorations have to be in view together.
    const Vec2 cherries = player_.centreOf(scrollToDecoration(player_, kCherries));

    // A straight pull to the side that ends beside the dessert: the cherries miss and must not
    // land later.
    player_.swipe(cherries, {kBesideTheDessert.x, cherries.y});
    player_.wait(0.7f);
    player_.tapAt(umbrella);
    // Comes while the umbrella is still flying, so it is ignored and the second slot stays empty.
    player_.tapAt(cherries);
    player_.wait(0.8f);
    EXPECT_THAT(miniGame().p905DecoIDs, ElementsAre(kUmbrella, kNotChosen, kNotChosen, kNotChosen));

    player_.tapAt(cherries);
    // Pressed while the cherries are in flight, so they must neither land nor be recorded.
    player_.tapAt(player_.centreOf("next"));
    player_.wait(0.8f);
    EXPECT_EQ(miniGame().p905DecoIDs[1], kNotChosen);
    EXPECT_FALSE(lookAtDessertPart("deco2")->isVisible());
}

TEST_F(ToppingsTest, AFingerThatOutlastsTheBackKeyPlacesNothing) {
    start(GameNumber::Decoration);
    player_.grab(scrollToDecoration(player_, kUmbrella));
    // First sideways off the shelf, then over the dessert, where letting go would normally place
    // the umbrella.
    player_.slideTo(player_.getFinger() - Vec2{60, 0});
    player_.slideTo(player_.centreOf(lookAtDessertPart("decoBoxLayer")));
    // The key comes while the finger is down, so the lift reaches a scene that is already being
    // left and must change nothing in the record.
    player_.pressBackKey();
    player_.lift();

    player_.waitForScene(GameNumber::Hall);
    EXPECT_THAT(miniGame().p905DecoIDs, Each(kNotChosen));
}

}
}
