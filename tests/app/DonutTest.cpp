/*
 * Plays the steps of making a donut, from rolling and cutting through frying, cream and sprinkles
 * to the served dessert. Tests start a module from a shared plan, move a simulated finger, and
 * read back node positions, the game's record or the pixels on screen. Two work without a module:
 * one drives the frying pan on bare nodes with random drags, the other builds a donut whose
 * painting file is gone.
 */
#include "tests/autoplay/modules/Donut.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <glm/geometric.hpp>
#include <set>

#include "ZuFramework/toolkit/QoScrollLayer.h"
#include "ZuFramework/toolkit/QoSprite.h"
#include "app/characters/NubaUtils.h"
#include "app/core/Common.h"
#include "app/desserts/DonutLayer.h"
#include "app/steps/FryingPan.h"
#include "engine/core/Files.h"
#include "engine/core/Text.h"
#include "engine/render/Image.h"
#include "engine/scene/RenderTexture.h"
#include "engine/scene/View.h"
#include "tests/app/GameTest.h"
#include "tests/autoplay/modules/Toppings.h"

namespace pellora {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

constexpr int kStrawberry = 1, kKiwi = 3, kBanana = 5, kGrape = 8;

class DonutTest : public GameTest {
protected:
    // Fills in only what each donut test shares. A test that needs more, such as its sprinkle
    // bottles, adds it to plan_ afterwards, since playModule and cookUntil are given the same plan
    // later.
    void start(GameNumber module) {
        plan_.gameNumber = GameNumber::Donut;
        plan_.p908BottleID = kBanana;
        plan_.p901GoodsID = 1;
        startModule(module, plan_);
    }

    // The node's own position in the world, which need not be the middle of its picture as
    // centreOf gives it.
    Vec2 placeOf(const Thing& thing) { return NubaUtils::getPositionWorld(&player_.look(thing)); }

    /// What the screen shows on the donut in that direction.
    std::string tasteAt(float degrees) {
        const Image* screen = player_.drawScreen();
        const Rect visible = Rect::of(View::instance().getVisibleOrigin(), View::instance().getVisibleSize());
        // Takes the point from the world to the picture: the visible corner is subtracted, then
        // the rest is scaled by the ratio of heights. Rows of the picture count from the top, so y
        // is turned over below. With both heights at 768, a spot 300 above the bottom is read in
        // row 468.
        const Vec2 spot = (findOnDonut(degrees) - Vec2{visible.x, visible.y}) * (screen->getHeight() / visible.height);
        const Rgba pixel = screen->getPixel(static_cast<int>(spot.x), screen->getHeight() - static_cast<int>(spot.y));
        // The order matters, as the first match wins. Strawberry needs red to lead green by more
        // than 60, because plain dough is reddish too: (200, 120, 150) is strawberry, while (200,
        // 160, 120) is plain.
        if (pixel.b > pixel.r + 20) return "grape";
        if (pixel.g > pixel.r + 20) return "kiwi";
        return pixel.r > pixel.g + 60 ? "strawberry" : "plain";
    }

    // Must be called in the cream step once "next" shows. The rest follows plan_ up to the eat
    // scene, and the long wait at the end lets that scene settle before its pixels are read.
    void iceAndServe() {
        player_.tap("next");
        player_.waitUntil("the sprinkles", [] { return miniGame().currentModule == GameNumber::DonutPowder; });
        cookUntil(player_, plan_, GameNumber::Eat);
        waitForModule(player_);
        player_.wait(6);
    }

    Plan plan_;
};

TEST_F(DonutTest, OnlyRollingTowardsTheMiddleAndBackFlattensTheDough) {
    start(GameNumber::RollingPin);
    const Vec2 rest = player_.look("board/paste2").getScaleXY();
    player_.waitUntilSeen("pinarrow");
    const Vec2 start = player_.centreOf("caiban") - Vec2{0, 90};

    player_.press(start);
    // These moves differ only in x. They put the hint away, but the pin must stay in its column
    // and the dough must keep exactly the scale it had.
    for (const float across : {130.f, -130.f, 100.f}) player_.slideTo(start + Vec2{across, 0});
    EXPECT_FALSE(Player::sees("pinarrow"));
    EXPECT_NEAR(placeOf("rollingpin").x, start.x, 1);
    EXPECT_EQ(player_.look("board/paste2").getScaleXY(), rest);

    // Now the finger also moves 150 up, which the pin follows, and the dough spreads. The finger
    // is lifted afterwards so that playModule can press anew.
    player_.slideTo(start + Vec2{100, 150});
    EXPECT_NEAR(placeOf("rollingpin").y, start.y + 150, 1);
    EXPECT_GT(player_.look("board/paste2").getScale(), rest.x);
    player_.lift();

    playModule(player_, plan_);
    EXPECT_EQ(miniGame().currentModule, GameNumber::ChooseCup);
}

TEST_F(DonutTest, TheCutterGoesHomeFromBesideTheDoughAndStampsARingOutOfIt) {
    start(GameNumber::DonutShape);
    player_.waitUntilTouchable("mold");
    // Read only once the cutter can be picked up, as this is the place it has to return to.
    const Vec2 home = placeOf("mold");
    player_.drag("mold", home + Vec2{40, -200});
    player_.wait(0.5f);
    EXPECT_LT(glm::distance(placeOf("mold"), home), 1);

    player_.drag("mold", "paste2");
    player_.wait(0.3f);
    EXPECT_FALSE(Player::canTouch("mold"));
    auto* offcut = Player::lookFor<RenderTexture>();
    ASSERT_NE(offcut, nullptr);
    const Image* dough = offcut->newImage();
    // Reads the opacity in the middle row, counted from the centre. Dough remains in the hole at 0
    // and outside at 180, while the ring between them, met at 70 on both sides, is cut out.
    const auto alphaAt = [&](int right) {
        return dough->getPixel(dough->getWidth() / 2 + right, dough->getHeight() / 2).a;
    };
    EXPECT_EQ(alphaAt(0), 255);
    EXPECT_EQ(alphaAt(70), 0);
    EXPECT_EQ(alphaAt(-70), 0);
    EXPECT_EQ(alphaAt(180), 255);
}

TEST_F(DonutTest, TheSpatulaPushesTheDonutWhichBrownsInFiveSecondsFromTheFirstTouch) {
    start(GameNumber::Fry);
    player_.drag("oilbottle", Vec2{1080, 180});
    EXPECT_FALSE(Player::canTouch("cooker_button"));
    startFrying(player_);
    const Node& fried = player_.look("panLayer/dount");
    const Vec2 pan = placeOf("donutshape");
    // Longer than the whole five seconds of browning, and yet nothing may have browned, because
    // the clock waits for the first touch.
    player_.wait(6);
    EXPECT_EQ(fried.getOpacity(), 0);

    player_.grab("slice");
    const double firstTouch = player_.getGameSeconds();
    // The spatula moves as far as the finger does, so adding the way from the spatula to the pan
    // brings the spatula itself, not the fingertip, to the pan plus the offset.
    player_.slideTo(player_.getFinger() + pan - placeOf("slice") + Vec2{90, -40});
    player_.lift();
    const Vec2 letGo = placeOf("slice");
    // Waits for what is left of 2.5 seconds, however long the slide took. That is half of the
    // browning, so the opacity is near 255 / 2, or 127.
    player_.wait(static_cast<float>(firstTouch + 2.5 - player_.getGameSeconds()));
    EXPECT_GT(glm::distance(placeOf("donutshape"), pan), 20);
    EXPECT_EQ(placeOf("slice"), letGo);
    EXPECT_NEAR(fried.getOpacity(), 127, 5);
    EXPECT_FALSE(Player::canTouch("cooker_button"));

    // Comes to 5.1 seconds since the first touch, just past the end of the browning, when the
    // button may be used.
    player_.wait(2.6f);
    EXPECT_EQ(fried.getOpacity(), 255);
    player_.tap("cooker_button");
    EXPECT_FALSE(Common::sound.isPlayingOrPaused("P006:sfx_18"));
    player_.waitUntilSeen("donut_Node/dount");
    EXPECT_EQ(miniGame().currentModule, GameNumber::DonutCream);
}

// The finger jumps anywhere, leans on the donut, lets go and grabs again, on devices both fast and stuttering.
TEST_F(DonutTest, WildSpatulaDragsNeverThrowTheDonutOutOfThePan) {
    constexpr Vec2 kPan{530, 446};
    Node& scene = startEmptyScene();
    Random& random = Random::shared();
    for (int shape = 1; shape <= 6; ++shape) {
        for (const float frame : {1.f / 120, 1.f / 60, 1.f / 30, 1.f / 8}) {
            auto* donut = make<Node>();
            auto* spatula = make<Node>();
            donut->setPosition(kPan);
            spatula->setPosition({880, 210});
            scene.addChild(donut);
            scene.addChild(spatula);
            FryingPan pan(kPan, donut, shape, spatula);

            float farthest = 0;
            for (int drag = 0; drag < 400; ++drag) {
                // The spatula is let go only before every seventh drag, so in between it is taken
                // hold of again while already held.
                if (drag % 7 == 0) pan.releaseSpatula();
                pan.holdSpatula(spatula->getPosition());
                const Vec2 anywhere{random.between(0.f, 1363.f), random.between(0.f, 650.f)};
                // Odd drags go anywhere. Even ones aim through the donut to a point twice as far
                // beyond it: from (880, 210) with the donut at (530, 446), the target is (-170,
                // 918).
                pan.pullSpatula(drag % 2 ? anywhere : 3.f * donut->getPosition() - 2.f * spatula->getPosition());
                for (int frames = random.between(1, 40); frames > 0; --frames) {
                    pan.step(frame);
                    // Measured after each step and not just at the end of a drag, so that a short
                    // trip over the rim counts as well.
                    farthest = std::max(farthest, glm::distance(donut->getPosition(), kPan));
                }
            }
            // Without this lower bound, a donut that the spatula never moved would pass.
            EXPECT_GT(farthest, 70) << "shape " << shape << ", frames of " << frame;
            EXPECT_LT(farthest, 140) << "shape " << shape << ", frames of " << frame;
        }
    }
}

TEST_F(DonutTest, ThePaintedCreamIsSeenInTheEatSceneAndTheNextDonutHasItsOwn) {
    start(GameNumber::DonutCream);
    paintCream(player_, kStrawberry, 90, 180);
    paintCream(player_, kStrawberry, 130, 10);
    paintCream(player_, kGrape, 90, -60);
    // Strawberry was painted twice but is listed once, in the order of first use.
    EXPECT_THAT(miniGame().p918CreamList, ElementsAre(kStrawberry, kGrape));
    iceAndServe();
    player_.shot("served");
    EXPECT_EQ(tasteAt(260), "strawberry");
    EXPECT_EQ(tasteAt(90), "grape");
    EXPECT_EQ(tasteAt(330), "plain");

    start(GameNumber::DonutCream);
    paintCream(player_, kKiwi, 90, -40);
    iceAndServe();
    EXPECT_EQ(tasteAt(90), "kiwi");
    // The first donut had strawberry here, so a painting carried over to the second would show.
    EXPECT_EQ(tasteAt(260), "plain");
}

TEST_F(DonutTest, CreamBesideTheDonutDoesNotCountAndNoBagIsTakenAfterNext) {
    start(GameNumber::DonutCream);
    pullFromShelf(player_, "item2");
    player_.slideTo(player_.getFinger() + Vec2{60, -200});
    player_.lift();
    player_.wait(1);
    EXPECT_FALSE(Player::sees("next"));
    EXPECT_THAT(miniGame().p918CreamList, IsEmpty());

    paintCream(player_, kKiwi, 90, 30);
    player_.tap("next");
    // The bag is dragged right across the donut after "next", and the list must still hold only
    // the kiwi from before.
    player_.swipe(player_.centreOf("item2"), findOnDonut(270), 2000);
    EXPECT_THAT(miniGame().p918CreamList, ElementsAre(kKiwi));
}

TEST_F(DonutTest, WithoutItsPaintingTheDonutIsPlain) {
    Node& scene = startEmptyScene();
    miniGame().p908BottleID = kBanana;
    miniGame().p918CreamList = {kKiwi};
    // Leaves the record naming a cream for which there is no picture. An earlier test may have
    // saved one, and removing a file that is not there does no harm.
    std::filesystem::remove(Files::instance().getWritablePath() + DonutLayer::kCreamFile);
    DonutLayer* donut = DonutLayer::create(2);
    scene.addChild(donut);
    player_.runFrame();

    EXPECT_FALSE(lookAtDessertPart("cream")->isVisible());
    EXPECT_FALSE(lookAtDessertPart("paperB")->isVisible());
    EXPECT_FALSE(donut->canEat());
}

TEST_F(DonutTest, TheShakerShelfHoldsOnlyItsShakers) {
    // The shelf comes in at its far end and runs to the space above its top row: no further than that space, when
    // nothing lies below its eight shakers to show and cut the top row off.
    constexpr float kSpaceAboveShakers = 30;
    start(GameNumber::DonutPowder);
    player_.waitUntilSeen("next");
    const QoScrollLayer& shelf = *Player::lookFor<QoScrollLayer>();
    EXPECT_LE(shelf.getMaxPosition() - shelf.getMinPosition(), kSpaceAboveShakers);

    // Beside the shakers, each on its shadow, it holds only its boards, which all show one picture.
    std::vector<std::string> named;
    // A set, so that any number of boards with one picture counts as one. The named children go
    // into a vector instead, where a shaker present twice would be noticed.
    std::set<std::string> unnamed;
    for (const auto& child : player_.look("shelfB/goods").getChildren()) {
        const auto* sprite = dynamic_cast<const QoSprite*>(child.get());
        if (!child->getName().empty()) {
            named.push_back(child->getName());
        } else {
            unnamed.insert(sprite ? sprite->getSpriteFileName() : "a node that is no picture");
        }
    }
    std::vector<std::string> shakers;
    for (int bottle = 1; bottle <= 8; ++bottle) {
        shakers.push_back(format("shadow%d", bottle));
        shakers.push_back(format("bottle%d", bottle));
        EXPECT_EQ(static_cast<const QoSprite&>(player_.look(format("shelfB/bottle%d", bottle))).getSpriteFileName(),
                  format("game/step_powder/bottle%d.png", bottle));
    }
    EXPECT_THAT(named, ::testing::UnorderedElementsAreArray(shakers));
    EXPECT_EQ(unnamed.size(), 1u) << ::testing::PrintToString(unnamed);
}

TEST_F(DonutTest, AShakerLeavesTheShelfOnlyToTheLeft) {
    start(GameNumber::DonutPowder);
    player_.waitUntilSeen("next");
    const Node& bottle = player_.look("bottle3");
    player_.grab("bottle3");
    player_.slideTo(player_.getFinger() + Vec2{0, 80});
    // The finger goes up first and only then across to the donut. The shaker on the shelf stays
    // visible, merely enlarged as it is held, which shows that it was not taken.
    player_.slideTo(findOnDonut(0));
    EXPECT_TRUE(bottle.isVisible());
    EXPECT_FLOAT_EQ(bottle.getScale(), 1.1f);
    player_.lift();
    EXPECT_FLOAT_EQ(bottle.getScale(), 1);

    // The same shaker must still work after the failed attempt, and that attempt must not have
    // been recorded as a use.
    plan_.p904UsedBottles = {3, 8};
    playModule(player_, plan_);
    EXPECT_THAT(miniGame().p904UsedBottles, ElementsAre(3, 8));
}

}
}
