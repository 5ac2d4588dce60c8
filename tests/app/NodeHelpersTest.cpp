/*
 * Tests the small node, picture, text and counting helpers of NubaUtils and HyUtils, and the nodes
 * PolygonSpriteEx and HyHintNode. Pictures and skeleton files are generated on the spot, so the
 * expected pixels and sizes are known exactly. Tests move time on with step, wait or
 * Clock::advance, then read the outcome from node state, rendered pixels, the log or the calls
 * that a RecordingBridge has caught.
 */
#include <gmock/gmock.h>

#include "ZuFramework/toolkit/QoSprite.h"
#include "app/characters/HyHintNode.h"
#include "app/characters/HyUtils.h"
#include "app/characters/NubaUtils.h"
#include "app/characters/PolygonSpriteEx.h"
#include "engine/actions/Actions.h"
#include "engine/core/Clock.h"
#include "engine/render/Image.h"
#include "engine/render/Texture.h"
#include "engine/scene/ParticleSystem.h"
#include "tests/support/EngineTest.h"
#include "tests/support/Pixels.h"
#include "tests/support/RecordingBridge.h"
#include "tests/support/SkeletonFixture.h"

namespace pellora {
namespace {

using ::testing::ElementsAre;
using ::testing::UnorderedElementsAre;

class NodeHelpersTest : public EngineTest {};

TEST_F(NodeHelpersTest, ReparentingKeepsThePlaceOnScreenAndTheActions) {
    Node* shelf = add(make<Node>());
    shelf->setPosition({100, 50});
    shelf->setScale(2);
    Node* prop = add(make<Node>());
    prop->setPosition({300, 250});
    prop->runAction(act::rotateBy(0.5f, 90));

    // The shelf's space starts at (100, 50) and is doubled, so (300, 250) on screen becomes ((300
    // - 100) / 2, (250 - 50) / 2) = (100, 100). The turn begun before the move must still reach
    // its full 90 degrees, so a move that stopped the node's actions would fail here.
    NubaUtils::layerChange(prop, shelf, 3);
    wait(0.5f);
    EXPECT_EQ(prop->getPosition(), (Vec2{100, 100}));
    EXPECT_FLOAT_EQ(prop->getRotation(), 90);
}

TEST_F(NodeHelpersTest, APixelTestReadsThePictureTheRightWayUpToItsEdges) {
    Image picture(4, 4);
    // Row 0 is the top row, so this dot covers x and y from 3 to 4 in the sprite's space, where y
    // grows upwards. A lookup that forgot to flip the rows would hit at (3.5, 0.5) instead. The
    // far edge (4, 4) still belongs to the picture.
    picture.setPixel(3, 0, {0, 0, 0, 255});
    QoSprite* sprite = add(QoSprite::create(writePicture("corner.png", picture)));
    sprite->setAnchorPoint({0, 0});
    for (const auto& [point, hit] :
         {std::pair{Vec2{3.5f, 3.5f}, true}, {{4, 4}, true}, {{3.5f, 0.5f}, false}, {{4.1f, 4}, false}}) {
        EXPECT_EQ(NubaUtils::isClickSpriteHaveColor(sprite, point), hit) << point.x << ", " << point.y;
    }
}

// The eat scene hangs a dessert by the top of what its pictures show, and the eat stories judge it the same way.
TEST_F(NodeHelpersTest, ThePaintedRectHoldsWhatIsSeenFromTheBottomRowUpAndNoFaintGlow) {
    constexpr int kWidth = 5;
    constexpr int kHeight = 4;
    // One below the threshold, so that the cases pin it from both sides: this alpha is left out
    // and kSeenAlpha itself counts.
    constexpr std::uint8_t kFaint = Texture::kSeenAlpha - 1;
    struct Dot {
        int x, y;  // from the top left, as the picture is stored
        std::uint8_t alpha;
    };
    // Rows are turned round: a dot at y = 1 in a picture 4 high lies 4 - 1 - 1 = 2 above the
    // bottom. Dots at (2, 2) and (0, 0) span columns 0 to 2 and rows 1 to 3 from the bottom, hence
    // {0, 1, 3, 3}. Nothing bright enough gives an empty rect.
    const struct {
        const char* what;
        std::vector<Dot> dots;
        Rect painted;  // from the bottom left, as the sprite is drawn
    } kCases[] = {
        {"one dot", {{1, 1, 255}}, {1, 2, 1, 1}},
        {"the bottom row's last dot", {{4, 3, 255}}, {4, 0, 1, 1}},
        {"the top row's first dot", {{0, 0, 255}}, {0, 3, 1, 1}},
        {"a faint glow beside a dot", {{2, 2, 255}, {0, 0, kFaint}, {4, 3, kFaint}}, {2, 1, 1, 1}},
        {"a glow just bright enough", {{2, 2, 255}, {0, 0, Texture::kSeenAlpha}}, {0, 1, 3, 3}},
        {"two corners", {{0, 3, 255}, {4, 0, 255}}, {0, 0, 5, 4}},
        {"a clear picture", {{3, 1, kFaint}}, {}},
    };
    for (const auto& each : kCases) {
        Image picture(kWidth, kHeight);
        for (const Dot& dot : each.dots) picture.setPixel(dot.x, dot.y, {0, 0, 0, dot.alpha});
        const QoSprite* sprite = add(QoSprite::create(writePicture(std::string(each.what) + ".png", picture)));
        EXPECT_EQ(NubaUtils::getPaintedRect(*sprite), each.painted) << each.what;
    }

    // A sprite that shows a part of its picture is not measured on the whole of it.
    Image picture(kWidth, kHeight);
    // The only dot is in column 4, outside the 2 by 3 part chosen below. The answer is then the
    // size of the part, not the dot's own {4, 0, 1, 1}.
    picture.setPixel(4, 3, {0, 0, 0, 255});
    QoSprite* part = add(QoSprite::create(writePicture("part.png", picture)));
    part->initWithTexture(part->getTexture(), {0, 0, 2, 3}, false);
    EXPECT_EQ(NubaUtils::getPaintedRect(*part), (Rect{0, 0, 2, 3}));
}

TEST_F(NodeHelpersTest, AnUnreadableEffectIsAnEffectOfNothingThatGoesAtOnce) {
    // Held weakly, so the test does not keep the effect alive itself and can see it destroyed
    // after a single step.
    const WeakPtr<ParticleSystem> effect = NubaUtils::playParticleInNode(&scene(), "particles/none.plist");
    EXPECT_EQ(effect->getParent(), &scene());
    step();
    EXPECT_EQ(scene().getChildrenCount(), 0u);
    EXPECT_FALSE(effect);
}

TEST_F(NodeHelpersTest, APolygonSpriteIsCentredOnItsTriangleAndMadeEvenWithoutItsPicture) {
    // With the sprite at (100, 100), the pixel at (97, 97) is inside the triangle and (103, 103)
    // beyond its long edge. Had the right-angled corner been put at the position instead, both
    // would come out the other way round.
    const std::vector<Vec2> lowerLeftHalf{{0, 0}, {8, 0}, {0, 8}};
    writePicture("red.png", 8, 8, kRedPixel);
    PolygonSpriteEx* red = add(PolygonSpriteEx::create("red.png", lowerLeftHalf));
    red->setPosition({100, 100});
    // Two sprites ask for the same absent picture, yet the log may name it only once. Each must
    // still exist, keep its file name and draw nothing.
    for (int i = 0; i < 2; ++i) {
        PolygonSpriteEx* missing = add(PolygonSpriteEx::create("none.png", lowerLeftHalf));
        ASSERT_NE(missing, nullptr);
        EXPECT_EQ(missing->getSpriteFileName(), "none.png");
        missing->setPosition({200, 100});
    }
    EXPECT_THAT(pixelAt({97, 97}), IsNear(kRedPixel));
    EXPECT_THAT(pixelAt({103, 103}), IsNear(kBlackPixel));
    EXPECT_THAT(pixelAt({200, 100}), IsNear(kBlackPixel));
    EXPECT_EQ(countLogged("none.png"), 1);
}

TEST_F(NodeHelpersTest, ThePlayCountIsReportedEverySecondDay) {
    constexpr double kHour = 60 * 60;
    RecordingBridge bridge;
    // Four plays now and one at 47 hours report nothing. At 48 hours two more follow, and exactly
    // one report may come of them, so reporting has to start a new period.
    for (int i = 0; i < 4; ++i) NubaUtils::umengCount();
    Clock::advance(47 * kHour);
    NubaUtils::umengCount();
    EXPECT_TRUE(bridge.calls.empty());
    Clock::advance(kHour);
    NubaUtils::umengCount();
    NubaUtils::umengCount();
    EXPECT_THAT(bridge.getArguments(BridgeAction::AnalyticsEvent), ElementsAre(::testing::StartsWith("gametime_3to6")));
}

TEST_F(NodeHelpersTest, AnglesTextsAndDraws) {
    // Full turns are taken off or added: 725.5 - 720 = 5.5 and -190 + 360 = 170. The upper ends
    // differ: 360 becomes 0, while 540 - 360 stays 180 and does not turn into -180.
    EXPECT_THAT(
        (std::vector{NubaUtils::getRealDegree(-30), NubaUtils::getRealDegree(360), NubaUtils::getRealDegree(725.5f),
                     NubaUtils::getRealDegree180(540), NubaUtils::getRealDegree180(-190)}),
        ElementsAre(330, 0, 5.5f, 180, 170));
    EXPECT_EQ(HyUtils::convertMinuteToSecond(HyUtils::convertSecondToMinute(125.9f)), 125);
    // Empty pieces at the front and between two separators are kept, but the one after the last
    // separator is dropped.
    EXPECT_THAT(HyUtils::split(":a::b:", ":"), ElementsAre("", "a", "", "b"));

    std::vector<int> values{2};
    // There are only four numbers from 1 to 4, so asking for 9 must end once each is there,
    // without repeating the 2 already held.
    HyUtils::getSequeceData(values, 1, 4, 9);
    EXPECT_THAT(values, UnorderedElementsAre(1, 2, 3, 4));
}

TEST_F(NodeHelpersTest, PicturesAreComparedByColourAndByBrightness) {
    const Image red(16, 16, {255, 0, 0, 255});
    Image half(16, 16, {255, 0, 0, 255});
    // 128 of the 256 pixels turn blue, so half the red share is left. The expected likeness is
    // sqrt(1 * 0.5), and the last check likewise finds 32, half of the 64 that the plain picture
    // gives.
    std::ranges::fill(half.getPixels().first(128), Rgba{0, 0, 255, 255});
    EXPECT_FLOAT_EQ(HyUtils::compareImageWithHistogram(writePicture("red.png", red), &red), 1);
    EXPECT_FLOAT_EQ(HyUtils::compareImageWithHistogram(&red, &half), std::sqrt(0.5f));
    EXPECT_EQ(HyUtils::compareImageWithSpace(&red), 64);
    EXPECT_EQ(HyUtils::compareImageWithPrint(&red, &half), 32);
}

TEST_F(NodeHelpersTest, TheHintComesAfterThreeIdleSecondsAndNotOnceDisabled) {
    writePicture("game/p000_general/hand03.png", 4, 4, {255, 255, 255, 255});
    int tips = 0;
    HyHintNode* hint = HyHintNode::addTo(&scene(), [&] { ++tips; });
    hint->enabled("PutMilk", true);
    step();
    EXPECT_EQ(tips, 1);
    // The two waits add up to 5.8 s, but the reset between them starts the count again. Only the
    // last 0.1 s completes three idle seconds.
    wait(2.9f);
    hint->resetUnHandleTime();
    wait(2.9f);
    EXPECT_EQ(tips, 1);
    wait(0.1f);
    EXPECT_EQ(tips, 2);

    hint->playHandleTipsAni({0, 0}, {100, 0}, true, 1);
    wait(1.8f);
    EXPECT_TRUE(hint->isPlayingAction());
    EXPECT_NEAR(hint->getChildren().front()->getPositionX(), 60, 2);
    hint->disabled();
    wait(10);
    EXPECT_EQ(tips, 2);
    EXPECT_FALSE(hint->isPlayingAction());
}

// Puts a finger skeleton with its atlas and pictures in place before the test body runs, so that
// initClickHand finds them.
class HintFingerTest : public SkeletonFixture {
protected:
    HintFingerTest() {
        assets_.write("game/skeleton/finger/finger.json", kJson);
        assets_.write("game/skeleton/finger/finger.atlas", kAtlas);
        writePicture("game/skeleton/finger/body.png", 40, 60, kRedPixel);
        writePicture("game/skeleton/finger/hats.png", 20, 10, kBluePixel);
    }
};

TEST_F(HintFingerTest, TheFingerTapsAndRestsTwoSecondsEachAfterItsFades) {
    auto* hint = add(make<HyHintNode>());
    hint->initClickHand();
    hint->playClickHandTipsAni({100, 100}, "raise");
    const Node* finger = hint->getChildren().front();
    EXPECT_EQ(finger->getPosition(), Vec2(140, 60));
    // A round of 4.6 s: shown 2 s, fading out 0.3 s, away 2 s, fading in 0.3 s.
    float now = 0;
    // Times count from the start, and the wait below turns them into differences. 5.0 s is 0.4 s
    // into the second round and 6.45 s is 1.85 s into it, just before the fade; 4.2 and 8.8 s fall
    // just before the finger returns.
    for (const auto& [at, opacity] :
         {std::pair{1.0f, 255}, {3.0f, 0}, {4.2f, 0}, {5.0f, 255}, {6.45f, 255}, {7.0f, 0}, {8.8f, 0}, {9.5f, 255}}) {
        wait(at - now);
        now = at;
        EXPECT_NEAR(finger->getOpacity(), opacity, 3) << "at " << at << " s";
    }
}

}
}
