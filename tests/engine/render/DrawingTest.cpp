/*
 * Draws small scenes and reads single pixels back to check how sprites, clips, render textures,
 * gradients and custom GL code reach the screen. The fixture opens a 100 by 100 view, so unless a
 * test changes it one world unit is one pixel, with y counted upwards. Nodes take one of two
 * paths: added to the scene, they are drawn and read through `pixelAt`; visited between a render
 * texture's `begin` and `end`, they are read through `texelAt`. Expected colours are
 * premultiplied, and blended ones are compared with a tolerance because they are rounded on the
 * way.
 */
#include <GLES2/gl2.h>

#include "engine/render/Program.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/ClippingNode.h"
#include "engine/scene/DrawNode.h"
#include "engine/scene/GradientLayer.h"
#include "engine/scene/PolygonSprite.h"
#include "engine/scene/RenderTexture.h"
#include "engine/scene/Scale9Sprite.h"
#include "engine/scene/SpriteFrame.h"
#include "tests/support/EngineTest.h"
#include "tests/support/Pixels.h"

namespace pellora {
namespace {

constexpr Color kRed{255, 0, 0};
constexpr Color kGreen{0, 255, 0};
constexpr Color kBlue{0, 0, 255};

/// Scissors its children to an area of world space.
struct Scissored : Node {
    explicit Scissored(Rect rect) : area(rect) {}
    void visit(Renderer& renderer, const Affine& parentToWorld) override {
        // The push and pop must stay paired around the children's visit, so that siblings drawn
        // afterwards get the enclosing scissor back. `area` is read at every visit, so a test may
        // change it between two drawings.
        renderer.pushScissor(area);
        Node::visit(renderer, parentToWorld);
        renderer.popScissor();
    }
    Rect area;
};

class DrawingTest : public EngineTest {
protected:
    DrawingTest() { View::instance().open({100, 100}); }

    static ColorLayer* block(Color color, Rect area, uint8_t opacity = kOpaque) {
        auto* layer = make<ColorLayer>(color, opacity, area.size());
        // A layer is placed by its lower left corner, so the area's origin serves as the position
        // unchanged.
        layer->setPosition(area.origin());
        return layer;
    }

    /// 40 by 20: red and green above, blue and `bottomRight` below.
    std::string writeQuarters(Rgba bottomRight = kWhitePixel) {
        // Image rows count from the top while world y counts upwards: row 0 here is shown at y 19
        // by a sprite standing at the origin.
        Image image(40, 20);
        for (int y = 0; y < 20; ++y) {
            for (int x = 0; x < 40; ++x) {
                image.setPixel(x, y, y < 10 ? (x < 20 ? kRedPixel : kGreenPixel) : (x < 20 ? kBluePixel : bottomRight));
            }
        }
        return writePicture("quarters.png", image);
    }

    static Sprite* spriteAtOrigin(const std::string& file) {
        Sprite* sprite = Sprite::create(file);
        // With the anchor in the lower left corner, a sprite at the origin shows its picture at
        // the same coordinates the picture has.
        sprite->setAnchorPoint({0, 0});
        return sprite;
    }

    // Uses `begin`, which keeps what the target already holds, so a test can draw over earlier
    // contents. The empty transform makes the node's own position its place in the target.
    static void drawInto(RenderTexture* target, Node* node) {
        target->begin();
        node->visit(Renderer::instance(), {});
        target->end();
    }

    // Without the flip that `newImage(true)` makes, rows come from the bottom up, so x and y mean
    // the same as in world space.
    static Rgba texelAt(RenderTexture* target, int x, int y) { return target->newImage(false)->getPixel(x, y); }

    static int countDrawCalls() {
        drawScene();
        return Renderer::instance().getDrawCallCount();
    }
};

TEST_F(DrawingTest, SpriteShowsItsPictureUprightFlippedTintedAndFaded) {
    Sprite* sprite = add(spriteAtOrigin(writeQuarters()));
    EXPECT_EQ(pixelAt({0, 19}), kRedPixel);
    EXPECT_EQ(pixelAt({39, 0}), kWhitePixel);
    EXPECT_EQ(pixelAt({40, 0}), kBlackPixel);

    sprite->setFlippedX(true);
    // The mirror image brings the upper right quarter, green, to the upper left. Flipping
    // vertically as well brings the lower right one, white.
    EXPECT_EQ(pixelAt({0, 19}), kGreenPixel);
    sprite->setFlippedY(true);
    EXPECT_EQ(pixelAt({0, 19}), kWhitePixel);

    add(block(kBlue, {0, 0, 100, 100}), -1);
    sprite->setColor(kRed);
    sprite->setOpacity(51);
    // Opacity 51 is 51/255 = 0.2, so white tinted red gives 0.2 * 255 = 51, and 0.8 * 255 = 204 of
    // the blue behind remains.
    EXPECT_THAT(pixelAt({0, 19}), IsNear({51, 0, 204, 255}));
    // This blend multiplies by alpha itself, so the sprite must now pass its colour unfaded; with
    // the colour faded beforehand, red would be 0.2 * 51, about 10. The next step asks for exactly
    // that.
    sprite->setBlendFunc({BlendFactor::SrcAlpha, BlendFactor::OneMinusSrcAlpha});
    EXPECT_THAT(pixelAt({0, 19}), IsNear({51, 0, 204, 255})) << "faded once, not twice";
    sprite->setOpacityModifyRGB(true);
    EXPECT_THAT(pixelAt({0, 19}), IsNear({10, 0, 204, 255})) << "faded twice, when asked";
    // Premultiplied blending adds the source colour as it stands. With the fading of the colour
    // switched off, red arrives as 255 while alpha still leaves 204 of the blue.
    sprite->setBlendFunc(kBlendPremultiplied);
    sprite->setOpacityModifyRGB(false);
    EXPECT_THAT(pixelAt({0, 19}), IsNear({255, 0, 204, 255})) << "the colour whole, added over the fade";
}

TEST_F(DrawingTest, NewPictureResetsOnlyTheSizeAndAFailedLoadKeepsTheOldOne) {
    Sprite* sprite = add(spriteAtOrigin(writeQuarters()));
    sprite->setColor(kGreen);
    // Tint and anchor have to outlive the new picture: a lost tint would show white at (7, 59),
    // and a centred anchor would leave that point uncovered. The failed load after it must change
    // neither size nor picture.
    ASSERT_TRUE(sprite->initWithFile(writePicture("white.png", 8, 60)));
    EXPECT_FALSE(sprite->initWithFile("absent.png"));

    EXPECT_EQ(sprite->getContentSize(), (Size{8, 60}));
    EXPECT_EQ(pixelAt({7, 59}), kGreenPixel);
}

TEST_F(DrawingTest, FrameOfASheetIsTurnedBackAndGetsItsMarginsAgain) {
    writeQuarters();
    // A rotated frame gives its size as it is when upright, 20 by 40, so it takes up 40 by 20 in
    // the sheet, here the whole picture. The margins add up to 30 - 20 = 10, or 5 on each side,
    // and the offset of 5 moves all of it to the left: the picture covers x 10 to 30.
    assets_.write("quarters.plist", R"(<plist><dict><key>frames</key><dict><key>turned</key><dict>
        <key>frame</key><string>{{0,0},{20,40}}</string> <key>rotated</key><true/>
        <key>offset</key><string>{5,0}</string> <key>sourceSize</key><string>{30,40}</string>
        </dict></dict></dict></plist>)");
    SpriteFrameCache& frames = SpriteFrameCache::instance();
    frames.addSpriteFramesWithFile("quarters.plist");
    Sprite* sprite = add(make<Sprite>());
    sprite->setAnchorPoint({0, 0});
    ASSERT_TRUE(sprite->initWithSpriteFrame(frames.getSpriteFrameByName("turned")));

    EXPECT_EQ(sprite->getContentSize(), (Size{30, 40}));
    EXPECT_EQ(pixelAt({9, 5}), kBlackPixel);
    EXPECT_EQ(pixelAt({10, 5}), kRedPixel);
    // Turning back puts the sheet's left end, red above blue, at the bottom with red on the left,
    // and its right end at the top.
    EXPECT_EQ(pixelAt({10, 35}), kGreenPixel);
    // Flipping mirrors the margin along with the picture: the empty 10 columns move to the right,
    // and blue, which was at the lower right, starts at x 0.
    sprite->setFlippedX(true);
    EXPECT_EQ(pixelAt({0, 5}), kBluePixel);

    // A purge must spare a frame that a sprite still shows. Once the sprite is removed and a step
    // has passed, nothing holds the frame and the next purge drops it.
    Director::instance().purgeCachedData();
    EXPECT_NE(frames.getSpriteFrameByName("turned"), nullptr);
    sprite->removeFromParent();
    step();
    Director::instance().purgeCachedData();
    EXPECT_EQ(frames.getSpriteFrameByName("turned"), nullptr);
}

TEST_F(DrawingTest, BatchesBreakOnlyWhereTheMaterialChangesAndSkipWhatCannotBeSeen) {
    writePicture("a.png", 4, 4, kRedPixel);
    writePicture("b.png", 4, 4, kGreenPixel);
    for (int i = 0; i < 3; ++i) add(spriteAtOrigin("a.png"));
    Sprite* other = add(spriteAtOrigin("b.png"));
    // Drawing order has to hold, so this last "a.png" cannot join the first three across the
    // "b.png" between them: three runs, three calls. Joined too early, it would be covered by
    // green at (3, 1).
    add(spriteAtOrigin("a.png"))->setPosition({2, 0});
    EXPECT_EQ(countDrawCalls(), 3);
    EXPECT_EQ(pixelAt({1, 1}), kGreenPixel);
    EXPECT_EQ(pixelAt({3, 1}), kRedPixel);

    // A sprite that is wholly transparent or outside the view must be left out before batches are
    // formed; then the four "a.png" sprites stand next to each other and take one call.
    other->setOpacity(0);
    EXPECT_EQ(countDrawCalls(), 1);
    other->setOpacity(kOpaque);
    other->setPosition({200, 0});
    EXPECT_EQ(countDrawCalls(), 1);
}

TEST_F(DrawingTest, MoreQuadsThanAnIndexReachesAreAllDrawn) {
    auto* target = make<RenderTexture>(4, 4);
    // 20,000 quads have 80,000 corners, more than the 65,536 a 16-bit index can tell apart. Were
    // the numbers to wrap, the last quad's first corner, 79,996, would become 14,460, a corner of
    // a red quad at the origin, and (3, 3) would stay empty.
    std::vector<Quad> quads(20'000, makeQuad({0, 0, 1, 1}, kRedPixel));
    quads.back() = makeQuad({3, 3, 1, 1}, kGreenPixel);
    target->begin();
    Renderer::instance().drawQuads({}, quads, {});
    target->end();
    EXPECT_EQ(texelAt(target, 3, 3), kGreenPixel);
}

TEST_F(DrawingTest, OnlyWhollyOpaqueBackdropsSkipBlending) {
    add(block(kBlue, {0, 0, 100, 100}));
    Sprite* backdrop = add(spriteAtOrigin(writeQuarters(kClearPixel)));
    // At five times its size the sprite measures 200 by 100 and covers the whole view, which makes
    // it a candidate for drawing without blending.
    backdrop->setScale(5);
    EXPECT_EQ(pixelAt({5, 95}), kRedPixel);
    // Now the right half fills the view, and (95, 5) falls in the clear quarter. The blue must
    // show through, although the sprite still covers the view and part of its picture is opaque.
    backdrop->setPositionX(-100);
    EXPECT_EQ(pixelAt({95, 5}), kBluePixel);

    backdrop->initWithFile(writePicture("red.png", 40, 20, kRedPixel));
    // An opaque picture is not enough either: at opacity 128 the node needs blending, giving 128
    // red over 127 blue.
    backdrop->setOpacity(128);
    EXPECT_THAT(pixelAt({95, 5}), IsNear({128, 0, 127, 255}));
}

TEST_F(DrawingTest, ScissorsIntersectAndFollowTheViewThroughAResize) {
    View::instance().setDesignResolution({100, 50}, ResolutionPolicy::NoBorder);  // shows x 25 to 75
    add(block(kBlue, {0, 0, 100, 50}));
    auto* outer = add(make<Scissored>(Rect{30, 0, 20, 50}));
    auto* inner = make<Scissored>(Rect{40, 10, 30, 10});
    // The scissors overlap in x 40 to 50 and y 10 to 20, and only there may this red show. The
    // points tested lie 0.1 to either side of the edges, to catch an edge that is a pixel off.
    inner->addChild(block(kRed, {0, 0, 100, 50}));
    outer->addChild(inner);
    // Visited after `inner`, so it shows whether popping brings back the outer scissor: green at x
    // 35, which `inner` excluded, but none at x 55.
    outer->addChild(block(kGreen, {0, 40, 100, 10}));

    // The shown area of 50 by 50 units takes two pixels a unit in the first frame and four in the
    // second. There it fills 200 of 300 columns, which leaves bars of 50, so column 49 is the last
    // of the left bar.
    for (const Size frame : {Size{100, 100}, Size{300, 200}}) {
        View::instance().resize(frame);
        EXPECT_EQ(pixelAt({40.1f, 10.1f}), kRedPixel);
        EXPECT_EQ(pixelAt({39.9f, 15}), kBluePixel);
        EXPECT_EQ(pixelAt({50.1f, 15}), kBluePixel);
        EXPECT_EQ(pixelAt({35, 45}), kGreenPixel);
        EXPECT_EQ(pixelAt({55, 45}), kBluePixel);
    }
    EXPECT_EQ(drawScene()->getPixel(49, 100), kBlackPixel) << "the bar beside the picture";
    // This area does not meet the outer one at all. An empty overlap must draw nothing, rather
    // than count as having no scissor.
    inner->area = {60, 10, 10, 10};
    EXPECT_EQ(pixelAt({65, 15}), kBluePixel);
}

TEST_F(DrawingTest, ClipFollowsThresholdAndInversionWithTheStencilInItsOwnSpace) {
    Sprite* stencil = spriteAtOrigin(writeQuarters(kClearPixel));
    auto* clip = add(make<ClippingNode>(stencil));
    clip->setPosition({50, 50});
    // The clip stands at (50, 50), so this block fills the view and the stencil covers x 50 to 90
    // and y 50 to 70. What shows is then decided by the stencil alone.
    clip->addChild(block(kGreen, {-50, -50, 100, 100}));
    const auto shown = [] {
        return std::array{pixelAt({55, 55}) == kGreenPixel, pixelAt({85, 55}) == kGreenPixel,
                          pixelAt({5, 5}) == kGreenPixel};
    };  // solid, clear, outside

    // Without a threshold the stencil's whole quad counts, its clear quarter included. With one,
    // pixels at or near zero alpha drop out, and inversion then turns all three answers round.
    EXPECT_EQ(shown(), (std::array{true, true, false}));
    clip->setAlphaThreshold(0.1f);
    EXPECT_EQ(shown(), (std::array{true, false, false}));
    clip->setInverted(true);
    EXPECT_EQ(shown(), (std::array{false, true, true}));
    EXPECT_EQ(pixelAt({55, 55}), kBlackPixel) << "the stencil itself paints nothing";
    // An invisible stencil marks no pixel, so the inverted clip shows its content everywhere.
    stencil->setVisible(false);
    EXPECT_EQ(shown(), (std::array{true, true, true}));
}

TEST_F(DrawingTest, ClipsNestShareAStencilAndHoldRenderTexturesInsideACapture) {
    Node* leftHalf = block(kWhite, {0, 0, 50, 100});
    // Centred on the origin, a render texture of 200 by 200 covers the whole 100 by 100 area, so
    // the clips alone bound the red.
    auto* paint = make<RenderTexture>(200, 200);
    paint->clear(kRedPixel);
    auto* inner = make<ClippingNode>(block(kWhite, {0, 0, 100, 50}));
    inner->addChild(paint);
    auto* left = add(make<ClippingNode>(leftHalf));
    left->addChild(inner);
    // Follows the nested clip, so blue at (25, 95) shows that the inner stencil's limit has ended,
    // and its absence at (75, 95) that the outer one still holds.
    left->addChild(block(kBlue, {0, 90, 100, 10}));
    // The same stencil node serves a second clip, so drawing it for `left` must not use it up or
    // leave marks that `right` would see.
    auto* right = add(make<ClippingNode>(leftHalf));
    right->setInverted(true);
    right->addChild(block(kGreen, {0, 0, 100, 20}));

    auto* capture = make<RenderTexture>(100, 100);
    drawInto(capture, &scene());
    const std::tuple<int, int, Rgba> expected[] = {{25, 10, kRedPixel},   {25, 70, kClearPixel}, {25, 95, kBluePixel},
                                                   {75, 10, kGreenPixel}, {75, 30, kClearPixel}, {75, 95, kClearPixel}};
    for (const auto& [x, y, color] : expected) {
        EXPECT_EQ(texelAt(capture, x, y), color) << x << ", " << y;
        // Only the colour is compared on screen: where nothing is drawn the capture is clear and
        // the screen opaque black, which differ in alpha alone.
        EXPECT_EQ(pixelAt(Vec2(x, y)).rgb(), color.rgb()) << x << ", " << y;
    }
}

TEST_F(DrawingTest, RenderTextureErasesAndMasksAlphaAndTakesNodesAsTheyAreAtTheVisit) {
    auto* target = add(make<RenderTexture>(40, 20));
    Sprite* stamp = spriteAtOrigin(writePicture("quarter.png", 10, 20, {255, 255, 255, 64}));
    // The stamp's alpha of 64 is about a quarter. Erasing keeps 255 - 64 = 191 of the red, masking
    // keeps 64, and both change the target's alpha alike.
    target->beginWithClear(kRedPixel);
    stamp->setBlendFunc(kBlendErase);
    stamp->visit(Renderer::instance(), {});
    stamp->setBlendFunc(kBlendMask);
    stamp->setPositionX(10);
    stamp->visit(Renderer::instance(), {});
    // Moved and hidden after its last visit, the stamp must leave no trace at x 30, and the two
    // earlier visits must keep their own place and blend. The renderer may therefore not look at
    // the node again when `end` carries out the drawing.
    stamp->setPositionX(30);
    stamp->setVisible(false);
    target->end();

    EXPECT_THAT(texelAt(target, 5, 5), IsNear({191, 0, 0, 191}));
    EXPECT_THAT(texelAt(target, 15, 5), IsNear({64, 0, 0, 64}));
    EXPECT_EQ(texelAt(target, 35, 5), kRedPixel);

    drawInto(target, block(kGreen, {30, 10, 10, 10}));
    target->setPosition({50, 50});
    EXPECT_EQ(pixelAt({69, 59}), kGreenPixel) << "upright, and centred on the node";
    EXPECT_EQ(pixelAt({69, 40}), kRedPixel);
    // The flipped image starts with the top row, so the green upper right corner is at row 0.
    EXPECT_EQ(target->newImage(true)->getPixel(39, 0), kGreenPixel);
}

TEST_F(DrawingTest, TargetsNestAndGiveTheOuterOneItsScissorBack) {
    Renderer& renderer = Renderer::instance();
    auto* outer = make<RenderTexture>(20, 20);
    auto* inner = make<RenderTexture>(60, 60);
    outer->begin();
    renderer.pushScissor({0, 0, 10, 20});
    block(kBlue, {0, 10, 20, 10})->visit(renderer, {});
    // The inner target is larger than both the outer one and its scissor. Red at (59, 59) shows
    // that neither the scissor nor the outer size reaches into it.
    drawInto(inner, block(kRed, {0, 0, 60, 60}));
    // Drawn after the inner target has ended: it must land in the outer one, and only left of x
    // 10.
    block(kGreen, {0, 0, 20, 10})->visit(renderer, {});
    renderer.popScissor();
    outer->end();

    EXPECT_EQ(texelAt(inner, 59, 59), kRedPixel);
    EXPECT_EQ(texelAt(outer, 5, 15), kBluePixel);
    EXPECT_EQ(texelAt(outer, 5, 5), kGreenPixel);
    EXPECT_EQ(texelAt(outer, 15, 5), kClearPixel);
}

TEST_F(DrawingTest, DrawingGoesOnOverAReplacedPictureInEitherMode) {
    for (const bool queued : {true, false}) {
        auto* target = make<RenderTexture>(10, 10);
        target->setQueueRenderMode(queued);
        drawInto(target, block(kRed, {0, 0, 10, 5}));
        Image snapshot(10, 10);
        target->readImage(snapshot);
        target->clear(kBluePixel);

        // The snapshot has red in its lower half and nothing above, so it must replace the blue
        // entirely, clear pixels included, and keep its row order. Green drawn afterwards has to
        // come on top, not be lost or overtaken by the replacement.
        target->replaceWithImage(snapshot);
        drawInto(target, block(kGreen, {5, 0, 5, 10}));
        EXPECT_EQ(texelAt(target, 0, 0), kRedPixel);
        EXPECT_EQ(texelAt(target, 0, 9), kClearPixel);
        EXPECT_EQ(texelAt(target, 9, 9), kGreenPixel);
    }
}

TEST_F(DrawingTest, SavingAgainUnderOneNameNeverServesTheEarlierPicture) {
    auto* target = make<RenderTexture>(4, 4);
    for (const Rgba color : {kRedPixel, Rgba{0, 100, 0, 128}}) {
        target->clear(color);
        ASSERT_TRUE(target->saveToFile("cream.png"));
        // The first round leaves a texture cached under this path, so saving again must make the
        // cache load anew. Comparing exactly also shows that a half transparent colour survives
        // the file unchanged.
        EXPECT_EQ(TextureCache::instance().addImage(saved_.path("cream.png"))->getImage()->getPixel(0, 0), color);
    }
}

TEST_F(DrawingTest, NineSlicesKeepTheirCornersUnlessSwitchedOff) {
    auto* panel = add(Scale9Sprite::create(writeQuarters()));
    panel->setAnchorPoint({0, 0});
    // The insets count from the upper left: 25 columns on the left, 12 rows at the top, 5 columns
    // on the right and 4 rows at the bottom keep their size.
    panel->setCapInsets({25, 12, 10, 4});
    panel->setContentSize({100, 100});
    // Column 19 and row 9 from the top are the last of the red quarter, and (20, 89) is the first
    // white pixel, because the corner is not stretched.
    EXPECT_EQ(pixelAt({19, 90}), kRedPixel);
    EXPECT_EQ(pixelAt({20, 89}), kWhitePixel);

    panel->setScale9Enabled(false);
    // Stretched evenly, each quarter measures 50 by 50, so (45, 55) is red. In nine slices it
    // would lie in the white middle. Gray then weighs red by 0.299, and 0.299 * 255 is 76.
    EXPECT_EQ(pixelAt({45, 55}), kRedPixel);
    panel->setGray(true);
    EXPECT_THAT(pixelAt({45, 55}), IsNear({76, 76, 76, 255}));
}

TEST_F(DrawingTest, GradientRunsAlongItsDirection) {
    // The direction points down, so red is at the top. The end colour is given with straight
    // alpha: blue at 128 over black comes out as 128.
    add(make<GradientLayer>(kRedPixel, Rgba{0, 0, 255, 128}, Vec2{0, -1}))->setContentSize({100, 100});
    EXPECT_THAT(pixelAt({5, 99}), IsNear(kRedPixel));
    EXPECT_THAT(pixelAt({95, 0}), IsNear({0, 0, 128, 255}));
}

TEST_F(DrawingTest, EachNodeDrawsWithItsOwnUniformsAndABrokenProgramDrawsNothing) {
    auto* program = make<Program>(R"(uniform float u_gain; uniform sampler2D u_mask;
        void main() { gl_FragColor = vec4(u_gain * texture2D(u_mask, v_texCoord).rgb, 1.0); })");
    writePicture("white.png", 10, 10);
    for (const float gain : {0.2f, 0.8f}) {
        auto* state = make<ProgramState>(program);
        // Both sprites share program and picture and differ only in the uniform. Batched together
        // they would get one gain; drawn apart, green is 0.2 * 255 = 51 and 0.8 * 255 = 204.
        state->setUniform("u_gain", gain);
        state->setUniform("u_mask", TextureCache::instance().addImage(writePicture("mask.png", 2, 2, kGreenPixel)));
        Sprite* sprite = add(spriteAtOrigin("white.png"));
        sprite->setProgramState(state);
        sprite->setPositionX(gain * 100);
    }
    // Stands at the origin, clear of the others at x 20 and 80, so black at (5, 5) means it drew
    // nothing, not even with a default program. The failure is logged once.
    add(spriteAtOrigin("white.png"))->setProgramState(make<ProgramState>(make<Program>("nonsense")));

    EXPECT_THAT(pixelAt({25, 5}), IsNear({0, 51, 0, 255}));
    EXPECT_THAT(pixelAt({85, 5}), IsNear({0, 204, 0, 255}));
    EXPECT_EQ(pixelAt({5, 5}), kBlackPixel);
    EXPECT_EQ(countLogged("does not compile"), 1);
}

TEST_F(DrawingTest, CustomDrawingTakesItsTurnAndLeavesTheBatchesUnharmed) {
    Renderer& renderer = Renderer::instance();
    auto* program =
        make<Program>("attribute vec2 a_position; void main() { gl_Position = vec4(a_position, 0.5, 1.0); }",
                      "void main() { gl_FragColor = vec4(0.0, 1.0, 0.0, 1.0); }");
    auto* target = make<RenderTexture>(30, 10);
    target->begin();
    block(kRed, {0, 0, 30, 10})->visit(renderer, {});
    renderer.drawCustom([&](const Affine& toClip) {
        // In target coordinates the triangle covers everything from x 10 to the right edge, and
        // `toClip` turns its corners into what the vertex shader passes on.
        const Vec2 corners[] = {toClip.apply(Vec2{10, 0}), toClip.apply(Vec2{90, 0}), toClip.apply(Vec2{10, 90})};
        program->use();
        glEnable(GL_DEPTH_TEST);
        glEnableVertexAttribArray(Program::kPosition);
        // The pointer leads to memory of the program, not into a buffer, so no array buffer may be
        // bound when the callback runs. `corners` is gone after the callback, and the renderer has
        // to set its own attribute pointers before it draws again.
        glVertexAttribPointer(Program::kPosition, 2, GL_FLOAT, GL_FALSE, 0, corners);
        glDrawArrays(GL_TRIANGLES, 0, 3);
    });
    block(kWhite, {20, 0, 10, 10})->visit(renderer, {});
    // The callback leaves the depth test on. With GL's default comparison and a depth buffer, a
    // second block at the same depth would be rejected and (20, 5) would stay white, so blue
    // requires the renderer to restore its state.
    block(kBlue, {20, 0, 10, 10})->visit(renderer, {});
    target->end();

    EXPECT_EQ(texelAt(target, 9, 5), kRedPixel);
    EXPECT_EQ(texelAt(target, 10, 5), kGreenPixel);
    EXPECT_EQ(texelAt(target, 20, 5), kBluePixel);
    EXPECT_EQ(glGetError(), GLenum{GL_NO_ERROR});
}

TEST_F(DrawingTest, PolygonSpriteShowsItsPartOfThePictureWhereThePictureHasIt) {
    auto* piece = add(make<PolygonSprite>());
    piece->initWithFile(writeQuarters());
    piece->setAnchorPoint({0, 0});
    // The outline is in the picture's own coordinates with y upwards, and it is not moved to the
    // origin: its slanted edge passes x 17 at y 15.3, so (17, 18) is inside, while at x 15 it is
    // at 16.7, which leaves (15, 5) empty.
    const std::vector<Vec2> outline{{10, 20}, {40, 20}, {40, 0}};
    piece->setPolygonInfo({{}, outline, triangulate(outline)});
    EXPECT_EQ(pixelAt({17, 18}), kRedPixel);
    EXPECT_EQ(pixelAt({38, 5}), kWhitePixel);
    EXPECT_EQ(pixelAt({15, 5}), kBlackPixel);
}

TEST(Triangulation, CoversExactlyTheOutlineInEitherWinding) {
    const std::pair<std::vector<Vec2>, float> cases[] = {
        {{{0, 0}, {6, 0}, {6, 6}, {4, 6}, {4, 2}, {2, 2}, {2, 6}, {0, 6}}, 28},  // a U
        {{{0, 0}, {2, 0}, {4, 0}, {4, 0}, {4, 4}, {2, 2}, {0, 4}}, 12},  // corners in line, doubled and on a diagonal
        {{{0, 0}, {1, 1}, {2, 2}}, 0},
        {{}, 0},
    };
    // Copies each case, so reversing the outline does not alter the table. The first pass takes
    // the reversed order and the second the order as written.
    for (auto [outline, area] : cases) {
        for (int winding = 0; winding < 2; ++winding) {
            std::ranges::reverse(outline);
            const auto indices = triangulate(outline);
            float covered = 0;
            for (size_t i = 0; i < indices.size(); i += 3) {
                const Vec2 first = outline[indices[i]];
                // Half the cross product is a triangle's area. Taken without its sign, overlapping
                // triangles add up to too much instead of cancelling out; for the U the sum must
                // be 36 - 8 = 28. Small whole coordinates keep the sums exact.
                covered += std::abs(cross(outline[indices[i + 1]] - first, outline[indices[i + 2]] - first)) / 2;
            }
            EXPECT_EQ(covered, area);
        }
    }
}

TEST_F(DrawingTest, DrawNodeKeepsItsShapesUntilCleared) {
    auto* marks = add(make<DrawNode>());
    marks->drawLine({10, 50}, {90, 50}, kRedPixel, 4);
    marks->drawDot({20, 20}, 10, kBluePixel);
    EXPECT_EQ(pixelAt({50, 51}), kRedPixel);
    EXPECT_EQ(pixelAt({28, 20}), kBluePixel);
    // (28, 28) lies 11.3 from the dot's centre, outside its radius of 10 but inside its bounding
    // square, so the dot has to be round.
    EXPECT_EQ(pixelAt({28, 28}), kBlackPixel);
    marks->clear();
    EXPECT_EQ(pixelAt({50, 51}), kBlackPixel);
}

TEST_F(DrawingTest, FadeCoversTheOldSceneThenUncoversTheNew) {
    add(block(kRed, {0, 0, 100, 100}));
    auto* next = make<Scene>();
    next->addChild(block(kBlue, {0, 0, 100, 100}));
    Director::instance().fadeToScene(next, 1, kWhite);
    step();
    // One reading each quarter of the one second: half white over the old red, all white at the
    // middle where the scenes change, half white over the new blue, and then blue alone.
    for (const Rgba expected : {Rgba{255, 128, 128, 255}, kWhitePixel, Rgba{128, 128, 255, 255}, kBluePixel}) {
        wait(0.25f);
        EXPECT_THAT(pixelAt({50, 50}), IsNear(expected));
    }
}

}
}
