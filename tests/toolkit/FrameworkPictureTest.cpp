// Pictures of the framework's sprites and layers: loading, swapping, stretching and clipping, checked by pixels.
#include "ZuFramework/toolkit/QoButton.h"
#include "ZuFramework/toolkit/QoLayer.h"
#include "ZuFramework/toolkit/QoTrackBar.h"
#include "ZuFramework/utils/QoUtils.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/ColorLayer.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/SpriteFrame.h"
#include "tests/support/EngineTest.h"
#include "tests/support/ParticleList.h"
#include "tests/support/Pixels.h"

namespace pellora {
namespace {

constexpr Vec2 kCenter{100, 100};

class FrameworkPictureTest : public EngineTest {
protected:
    // The widths differ so that a size tells which picture is in use: 1 for the placeholder, 20,
    // 30 and 40 for the others.
    FrameworkPictureTest() {
        writePicture(QoSprite::kPlaceholderFile, 1, 1, kClearPixel);
        writePicture("go.png", 20, 10, kRedPixel);
        writePicture("go_down.png", 30, 10, kGreenPixel);
        writePicture("off.png", 40, 10, kBluePixel);
    }
    template <class T>
    T* place(T* node) {
        node->setPosition(kCenter);
        return add(node);
    }
    static void finishBackgroundLoads() {
        TextureCache::instance().waitUntilDecoded();
        step(4);
    }
};

TEST_F(FrameworkPictureTest, ALazySpriteLoadsInTheBackgroundAndUnloadsWithItsLayer) {
    QoLayer* layer = add(QoLayer::create());
    QoSprite* sprite = place(QoSprite::spriteWithoutLoad("go.png"));
    layer->addChild(sprite);
    sprite->setAnchorPoint({0, 0});
    layer->loadSpriteTexture(true);
    // Loaded means asked for: the size is still the placeholder's until the background load is
    // finished.
    EXPECT_TRUE(sprite->isSpriteLoaded());
    EXPECT_EQ(sprite->getContentSize().width, 1);
    finishBackgroundLoads();
    EXPECT_EQ(pixelAt({115, 105}), kRedPixel);

    // Unloading hides the layer as well, and the load that follows shows it again without waiting
    // for a tick.
    layer->unloadSpriteTexture();
    EXPECT_FALSE(layer->isVisible() || sprite->isSpriteLoaded());
    EXPECT_EQ(sprite->getContentSize().width, 1);
    layer->loadSpriteTexture(false);
    EXPECT_EQ(pixelAt({115, 105}), kRedPixel);
}

TEST_F(FrameworkPictureTest, ALateLoadLeavesANewerPictureAndADeadSpriteAlone) {
    QoSprite* swapped = place(QoSprite::create());
    QoSprite* unloaded = add(QoSprite::create());
    // Nobody holds the third sprite, so its load can end after it is gone.
    for (QoSprite* sprite : {swapped, unloaded, QoSprite::create()}) sprite->loadSpriteTexture("go.png", true);
    swapped->loadSpriteTexture("off.png");
    unloaded->unloadSpriteTexture();
    finishBackgroundLoads();
    EXPECT_EQ(pixelAt(kCenter), kBluePixel);
    EXPECT_EQ(unloaded->getContentSize().width, 1);
}

TEST_F(FrameworkPictureTest, AMissingFileOrFrameMakesASpriteOfNothingAndKeepsAPicture) {
    for (const QoSprite* missing : {QoSprite::create("absent.png"), QoSprite::createWithSpriteFrameName("absent")}) {
        ASSERT_NE(missing, nullptr);
        EXPECT_EQ(missing->getTexture(), nullptr);
        EXPECT_EQ(missing->getContentSize(), (Size{0, 0}));
    }
    // Counts lines that contain the text, so "absent" finds the file's line and the frame's. It is
    // read here, before the failures below can log more.
    EXPECT_EQ(countLogged("absent.png"), 1);
    EXPECT_EQ(countLogged("absent"), 2);
    QoSprite* sprite = place(QoSprite::create("go.png"));
    EXPECT_FALSE(sprite->initWithSpriteFrameName("absent"));
    sprite->loadSpriteTexture("absent.png");
    EXPECT_EQ(pixelAt(kCenter), kRedPixel);
}

TEST_F(FrameworkPictureTest, ASheetsFrameIsReloadedAndClonedByItsName) {
    // The list names no picture; off.png is found by the list's own name.
    assets_.write("off.plist",
                  "<plist><dict><key>frames</key><dict><key>bit</key><dict>"
                  "<key>frame</key><string>{{2,2},{6,4}}</string></dict></dict></dict></plist>");
    SpriteFrameCache::instance().addSpriteFramesWithFile("off.plist");
    QoSprite* sprite = QoSprite::createWithSpriteFrameName("bit");
    ASSERT_NE(sprite, nullptr);
    sprite->unloadSpriteTexture();
    // The sprite must remember the frame, not the file: the whole of off.png would be 40 by 10.
    sprite->loadSpriteTexture(true);
    EXPECT_EQ(sprite->getContentSize(), (Size{6, 4}));
    EXPECT_EQ(sprite->clone(false, false)->getContentScaleSize(), (Size{6, 4}));
}

TEST_F(FrameworkPictureTest, PremultiplicationIsOffForOneLoadOnly) {
    // Two files, because the texture cache could answer a second load of the same one.
    for (const char* file : {"a.png", "b.png"}) writePicture(file, 1, 1, {255, 0, 0, 128});
    EXPECT_EQ(QoSprite::create("a.png", false)->getTexture()->getImage()->getPixel(0, 0).r, 255);
    EXPECT_EQ(QoSprite::create("b.png")->getTexture()->getImage()->getPixel(0, 0).r, 128);
}

TEST_F(FrameworkPictureTest, PressedAndDisabledPicturesComeAndGo) {
    QoSprite* sprite = place(QoSprite::create("go.png"));
    sprite->noClickMoveEffect()->setClickAble(true);
    // Pressing looks for go.png with the suffix put in, go_down.png.
    sprite->setSelectedSpriteSuffix("_", "down");
    sprite->setSelectedSpriteSuffix("_");
    sprite->setNormalFileName("go.png");
    sprite->setDisabledFileName("off.png");
    press(kCenter);
    EXPECT_EQ(pixelAt(kCenter), kGreenPixel);
    lift(kCenter);
    EXPECT_EQ(pixelAt(kCenter), kRedPixel);
    sprite->setEnabled(false);
    EXPECT_EQ(pixelAt(kCenter), kBluePixel);
    sprite->setEnabled(true);
    // Showing the disabled picture must not replace the name of the normal one.
    EXPECT_EQ(sprite->getSpriteFileName(), "go.png");
}

TEST_F(FrameworkPictureTest, AViewTakesEachPicturesSizeAndAButtonKeepsItsOwn) {
    QoSpriteImageView* view = QoSpriteImageView::create("go.png");
    EXPECT_EQ(view->clone(false, false)->getContentScaleSize(), (Size{20, 10}));
    view->setContentSize({80, 60});
    view->loadSpriteTexture("off.png", true);
    EXPECT_EQ(view->getContentSize(), (Size{40, 10}));

    QoButton* button = place(QoButton::create("go.png"));
    button->setContentSize({80, 60});
    const Node* inner = button->getProtectedNode()->getChildren().front();
    EXPECT_EQ(inner->getContentSize(), (Size{20, 10}));
    // Stretched: 20 by 10 times 4 and 6 fills 80 by 60. With scale 9 the inner node takes that
    // size itself and the scale returns to 1.
    EXPECT_EQ(inner->getScaleXY(), (Vec2{4, 6}));
    button->setScale9Enabled(true);
    EXPECT_EQ(inner->getContentSize(), (Size{80, 60}));
    EXPECT_EQ(inner->getScaleXY(), (Vec2{1, 1}));
    button->setScale9Enabled(false);
    button->noClickMoveEffect();
    button->setNormalFileName("go.png");
    button->setSelectedFileName("off.png");
    button->setIsSelected(true);
    // Two points inside the corner of 80 by 60; unstretched, off.png would end at 20, 5.
    EXPECT_EQ(pixelAt(kCenter + Vec2{38, 28}), kBluePixel);

    button->setIsSelected(false);
    button->cloneToNode(&scene());
    button->removeFromParent();
    EXPECT_EQ(pixelAt(kCenter + Vec2{38, 28}), kRedPixel);
}

TEST_F(FrameworkPictureTest, GrayingReachesPlainSpritesAndViewsAndIsUndone) {
    // Full red at the usual luma weight of 0.299 comes to 76.
    constexpr Rgba kGrayRed{76, 76, 76, 255};
    QoLayer* layer = add(QoLayer::create());
    const std::vector<Node*> nodes{QoSprite::create("go.png"), Sprite::create("go.png"), QoButton::create("go.png")};
    for (Node* node : nodes) {
        layer->addChild(node);
        // The count includes the node just added, so they stand at 100, 200 and 300 without
        // overlapping.
        node->setPosition({100 * layer->getChildrenCount(), 100});
    }
    for (const bool gray : {true, false}) {
        layer->setGrayEnabled(gray, true);
        for (const Node* node : nodes) EXPECT_THAT(pixelAt(node->getPosition()), IsNear(gray ? kGrayRed : kRedPixel));
    }
}

TEST_F(FrameworkPictureTest, NestedClipsIntersectAndEnd) {
    QoLayer* outer = place(QoLayer::create());
    QoLayer* inner = QoLayer::create();
    outer->addChild(inner);
    // Drawn after the clipped inner layer; it shows at 105, 105 only if the inner clip has ended.
    outer->addChild(make<ColorLayer>(Color{0, 255, 0}, kOpaque, Size{10, 10}));
    inner->setPosition({-100, -100});
    inner->addChild(make<ColorLayer>(Color{255, 0, 0}));
    outer->setClipArea({0, 0, 100, 100}, false);
    // Measured in the parent, which stands at 100, this covers 150 to 250; the outer clip covers
    // 100 to 200, so only 150 to 200 is left.
    inner->setClipArea({50, 50, 100, 100}, true);
    const Rgba empty = pixelAt({5, 5});
    EXPECT_EQ(pixelAt({175, 175}), kRedPixel);
    EXPECT_EQ(pixelAt({125, 175}), empty);
    EXPECT_EQ(pixelAt({225, 175}), empty);
    EXPECT_EQ(pixelAt({105, 105}), kGreenPixel);

    // Now 220 to 270, wholly outside the outer clip: nothing may show until that is switched off.
    inner->setClipArea({120, 0, 50, 50}, true);
    EXPECT_EQ(pixelAt({230, 125}), empty);
    outer->setClipEnabled(false);
    EXPECT_EQ(pixelAt({230, 125}), kRedPixel);
}

TEST_F(FrameworkPictureTest, AClipHoldsInsideAScreenshot) {
    QoLayer* layer = add(QoLayer::create());
    layer->addChild(make<ColorLayer>(Color{255, 0, 0}));
    // The shot begins at 100, so the clip must be shifted with it: 120 to 150 becomes columns 20
    // to 50.
    layer->setClipArea({120, 100, 30, 100});
    QoUtils::captureScreen(layer, {100, 100, 100, 100}, false);
    const Image* shot = QoUtils::getLastScreenShotImage();
    EXPECT_EQ(shot->getPixel(15, 50), kClearPixel);
    EXPECT_EQ(shot->getPixel(25, 50), kRedPixel);
    EXPECT_EQ(shot->getPixel(55, 50), kClearPixel);
    QoUtils::releaseLastScreenShot();
}

TEST_F(FrameworkPictureTest, ATrackBarPutsItsMarkerInPlaceOfTheSelectedDot) {
    auto* bar = place(make<QoTrackBar>());
    bar->setSpriteFile("off.png", "go_down.png", 2, 30);
    bar->setCount(4);
    // At scale 2 the marker is 60 wide; four places of 60 and three gaps of 30 make 330.
    EXPECT_EQ(bar->getContentSize(), (Size{330, 20}));
    EXPECT_EQ(bar->getSelectedIndex(), 1);
    bar->setSelectIndex(3);
    // One past the last place, so it is ignored.
    bar->setSelectIndex(4);
    const float left = kCenter.x - 165;
    // Place 1 spans 90 to 150 and was the marker's; its blue dot is back. Place 3 spans 270 to
    // 330.
    EXPECT_EQ(pixelAt({left + 95, 100}), kBluePixel);
    EXPECT_EQ(pixelAt({left + 275, 100}), kGreenPixel);
    // The dot is hidden, not just covered: doubled, it is 80 wide and would stick out on both
    // sides of the marker.
    EXPECT_FALSE(bar->clone(false, false)->nodeInstance()->getChildByTag(3)->isVisible());
    // The selection moves from 3 to the last place left.
    bar->setCount(2);
    EXPECT_EQ(bar->getSelectedIndex(), 1);
}

TEST_F(FrameworkPictureTest, ParticlesStartAtTheCentreOfWhatTheParentShows) {
    assets_.write("star.plist", particleList("go.png"));
    QoLayer* layer = add(QoLayer::create());
    layer->addChild(place(QoSprite::create("go.png")));
    Node* plain = make<Node>();
    plain->setContentSize({200, 60});
    // The layer's centre is that of its sprite; the plain node has none, so half its own size
    // counts, and with the last flag off the given point is used.
    EXPECT_EQ(QoUtils::playParticle("star.plist", layer, 9, true, true)->getPosition(), kCenter);
    EXPECT_EQ(QoUtils::playParticle("star.plist", plain, 9, true, true)->getPosition(), Vec2(100, 30));
    EXPECT_EQ(QoUtils::playParticle("star.plist", plain, 9, true, false, {7, 8})->getPosition(), Vec2(7, 8));
    EXPECT_EQ(layer->getChildByName("star.plist")->getLocalZOrder(), 9);
    EXPECT_EQ(QoUtils::playParticle("absent.plist", plain, 9, true, true)->getParent(), plain);
    EXPECT_EQ(countLogged("absent.plist"), 1);
}

}
}
