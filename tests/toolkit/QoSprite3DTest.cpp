/*
 * Loads a square card model into QoSprite3D and compares what is drawn with where the sprite says
 * it can be touched. The helper addCard puts the model's origin at kCentre, and the tests count
 * their offsets from there. They then change the camera, touch box, animation or outline, and let
 * frames pass before reading back what moves over time.
 */
#include "ZuFramework/toolkit/QoSprite3D.h"

#include "tests/support/EngineTest.h"
#include "tests/support/Pixels.h"

namespace pellora {
namespace {

// A white card with its centre at the origin, which can slide right or swing edge-on, and a hidden far bigger one.
constexpr char kCard[] = R"({
"meshes": [
    {"name": "card", "triangles": [[0, 1, 2], [0, 2, 3]],
     "vertices": [[-50, -50, 0, 0, 1], [50, -50, 0, 1, 1], [50, 50, 0, 1, 0], [-50, 50, 0, 0, 0]]},
    {"name": "ghost", "visible": false, "triangles": [[0, 1, 2]],
     "vertices": [[-900, -900, 0, 0, 0], [900, -900, 0, 0, 0], [0, 900, 0, 0, 0]]}],
"animations": [
    {"name": "slide", "keys": [{"mesh": "card", "time": 0}, {"mesh": "card", "time": 2, "position": [400, 0, 0]}]},
    {"name": "rise", "keys": [{"mesh": "card", "time": 0, "position": [0, 0, 100], "rotation": [0, 0, 45]}]}]
})";

class QoSprite3DTest : public EngineTest {
protected:
    static constexpr Vec2 kCentre{1363 / 2.f, 384};

    QoSprite3DTest() { assets_.write("card.json", kCard); }

    QoSprite3D* addCard(Rgba color, Camera* camera = nullptr) {
        const std::string picture = writePicture(std::to_string(scene().getChildrenCount()) + ".png", 2, 2, color);
        QoSprite3D* card = add(QoSprite3D::create("card.json", picture, camera));
        card->setPosition(kCentre);
        return card;
    }
};

TEST_F(QoSprite3DTest, ItIsTouchedWhereItsCameraShowsIt) {
    QoSprite3D* card = addCard(kRedPixel);
    EXPECT_EQ(card->getContentSize(), (Size{100, 100}));
    const auto expectEdgeAt = [&](float x) {
        EXPECT_THAT(pixelAt(kCentre + Vec2(x - 3, 0)), IsNear(kRedPixel));
        EXPECT_THAT(pixelAt(kCentre + Vec2(x + 3, 0)), IsNear(kBlackPixel));
        EXPECT_TRUE(card->containsWorldPoint(kCentre + Vec2(x - 3, 0)));
        EXPECT_FALSE(card->containsWorldPoint(kCentre + Vec2(x + 3, 0)));
    };
    expectEdgeAt(50);
    // From 192 away with a 90 degree view, the camera sees 192 above and below the centre instead
    // of 384, so the card doubles and its edge moves from 50 to 100.
    card->setCamera3d(make<Camera>(Vec3(kCentre, 192), Vec3(kCentre, 0), 90.f, 10.f, 1000.f));
    expectEdgeAt(100);

    int clicks = 0;
    card->setOnClick([&](Node*, QoTouchEvent&) { ++clicks; });
    // The box is in model units and replaces the card's own: its middle at 110 is seen at 220, and
    // the card itself no longer takes the tap.
    card->setCustomizeTouchAABB({{100, -10, 0}, {120, 10, 0}});
    tap(kCentre);
    EXPECT_EQ(clicks, 0);
    tap(kCentre + Vec2(220, 0));
    EXPECT_EQ(clicks, 1);
    // With the camera at z 192, a projection that ignored depth would mirror this box onto the
    // centre.
    card->setCustomizeTouchAABB({{-50, -50, 200}, {50, 50, 300}});  // behind the camera
    EXPECT_FALSE(card->containsWorldPoint(kCentre));
}

TEST_F(QoSprite3DTest, AnimationsMoveMeshesAndTheNearerOneHidesTheOther) {
    QoSprite3D* first = addCard(kRedPixel);
    QoSprite3D* second = addCard(kBluePixel);
    // At z 100 the first card must win over the second, which sibling order would draw on top. The
    // 45 degree turn puts a corner at 50 x 1.4142 = 70.71.
    first->playAnimation("", "rise", 0, 0, 1, false);
    step();
    EXPECT_THAT(pixelAt(kCentre), IsNear(kRedPixel));
    EXPECT_NEAR(first->getTouchAABB().high.x, 70.71, 0.01);

    second->playAnimation(0.5f, 1, 2, false);
    EXPECT_FALSE(second->playAnimation("", "fly", 0, 0, 1, true));
    // The box's right side is the slide's offset plus 50. So 250 means clip time 1, and 350 means
    // clip time 1.5, where the card rests short of the last key. The failed "fly" must not disturb
    // this.
    wait(1.5f);
    EXPECT_NEAR(second->getTouchAABB().high.x, 250, 0.1);
    wait(1);
    EXPECT_NEAR(second->getTouchAABB().high.x, 350, 0.1);
    EXPECT_EQ(second->getNumberOfRunningActions(), 0u);
}

TEST_F(QoSprite3DTest, TheTouchBoxOutlineCanBeSwitchedOnAgain) {
    QoSprite3D* card = addCard(kRedPixel);
    card->setCustomizeTouchAABB({{-100, -100, 0}, {100, 100, 0}});
    for (const bool on : {true, false, true}) {
        card->setDebugDrawEnabled(on);
        step();
        EXPECT_THAT(pixelAt(kCentre + Vec2(100, 0)), IsNear(on ? kGreenPixel : kBlackPixel));
    }
}

TEST_F(QoSprite3DTest, ACloneKeepsTheTextureAndABrokenModelGivesNull) {
    QoSprite3D* card = addCard(kBluePixel);
    add(card->clone(false, false)->nodeInstance());
    // With the original gone, the blue pixel can come from the clone alone.
    card->removeFromParent();
    EXPECT_THAT(pixelAt(kCentre), IsNear(kBluePixel));

    assets_.write("torn.json", R"({"meshes": [{"name": "a", "vertices": [[0, 0]]}]})");
    EXPECT_FALSE(QoSprite3D::create("torn.json"));
    EXPECT_EQ(countLogged("torn.json"), 1);
}

}
}
