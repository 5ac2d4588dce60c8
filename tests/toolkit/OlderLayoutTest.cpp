/*
 * Builds layouts from short JSON texts of the older form and checks the nodes, pixels and
 * animations that come out. Each test passes its children to `showOlder`, which wraps them in a
 * panel of 200 by 100, writes the file and puts the built layer in the scene. `scan` lists the
 * resources of the file last written, so it has to come after `showOlder`. A child's x and y count
 * from the root's anchor, so 10 and 20 end up at (110, 70).
 */
#include "ZuFramework/toolkit/BrokenInstall.h"
#include "ZuFramework/toolkit/PreloadJsonResourceInfo.h"
#include "ZuFramework/toolkit/QoButton.h"
#include "ZuFramework/toolkit/QoLayerJson1x.h"
#include "ZuFramework/toolkit/QoScrollLayer.h"
#include "ZuFramework/toolkit/QoSkeletonAnimation.h"
#include "engine/actions/Easing.h"
#include "engine/text/Label.h"
#include "tests/toolkit/LayoutFixture.h"

namespace pellora {
namespace {

using testing::ElementsAre;
using testing::Pair;

class OlderLayoutTest : public LayoutFixture {
protected:
    // The root's anchor lies at (100, 50).
    QoLayerJson1x* showOlder(const std::string& children, const std::string& rest = {}) {
        // `rest` follows the closed widget tree directly, so it has to bring its own leading
        // comma.
        assets_.write(kFile, R"({"widgetTree": {"classname": "Panel", "options": {"width": 200, "height": 100},
                                "children": [)" +
                                 children + "]}" + rest + "}");
        return add(dynamic_cast<QoLayerJson1x*>(QoLayerJson::create(kFile)));
    }
    static PreloadJsonResourceInfo scan() {
        PreloadJsonResourceInfo result;
        QoLayerJson::scanForPreload(kFile, result);
        return result;
    }

    // Sheets are looked up beside the layout, so sheet.png is scanned as old/sheet.png, while a
    // picture's path such as red.png stays as written.
    static constexpr char kFile[] = "old/screen.json";
};

TEST_F(OlderLayoutTest, BuildsAndScansEachKind) {
    writeSkeletonAndFont();
    QoLayerJson* layout = showOlder(R"(
        {"classname": "ImageView", "options": {"name": "cup", "x": 10, "y": 20, "ZOrder": 3,
                                               "fileNameData": {"path": "red.png"}}},
        {"classname": "Button", "options": {"name": "go", "x": 300, "ignoreSize": false, "width": 60, "height": 30,
                                            "normalData": {"path": "red.png"}, "pressedData": {"path": "blue.png"}}},
        {"classname": "Label", "options": {"name": "text", "text": "Hi", "colorG": 0, "visible": false}},
        {"classname": "LabelBMFont", "options": {"name": "score", "text": "11", "fileNameData": {"path": "digits.fnt"}}},
        {"classname": "ListView", "options": {"name": "list", "direction": 1}},
        {"classname": "PageView", "options": {"name": "pages"}},
        {"classname": "ZuKobrelView", "options": {"name": "cub", "ignoreSize": false, "width": 40, "height": 20,
                                                  "customProperty":
            "{\"JsonFile\": \"cub.json\", \"AtlasFile\": \"cub.atlas\", \"Animation\": \"wave\"}"}},
        {"classname": "ZuKobrelView", "options": {"name": "half", "customProperty": "{\"JsonFile\": \"cub.json\"}"}},
        {"classname": "Slider", "options": {"name": "odd"}})");
    // Two of the nine entries make no node: the skeleton without an atlas, and the slider, a kind
    // that is not built.
    ASSERT_EQ(layout->getSubNodeCount(), 7);

    EXPECT_EQ(layout->getSubBase("cup")->getSavedPosition(), Vec2(110, 70));
    EXPECT_EQ(layout->getSubNode("cup")->getLocalZOrder(), 3);
    EXPECT_THAT(pixelAt({95, 65}), IsNear(kRedPixel));
    EXPECT_EQ(layout->getSubButton("go")->getContentSize(), (Size{60, 30}));
    EXPECT_FALSE(layout->getSubButton("go")->getClickEffect());
    EXPECT_EQ(layout->getSubLabel("text")->getTextColor(), (Color{255, 0, 255}));
    EXPECT_EQ(layout->getSubLabel("score")->getContentSize().width, 20);
    EXPECT_FALSE(layout->getSubScrollLayer("list")->isHScrollbox());
    EXPECT_TRUE(layout->getSubScrollLayer("pages")->isHScrollbox());
    EXPECT_EQ(layout->getSubSkeleton("cub")->getPlayingAnimationName(), "wave");
    // The 40 by 20 area is centred on the skeleton's origin: -40 / 2 and -20 / 2 give its corner.
    EXPECT_EQ(layout->getSubSkeleton("cub")->getCustomizeTouchRect(), (Rect{-20, -10, 40, 20}));

    // red.png is used twice but listed once. The layout does not name digits.png and page.png;
    // they come from the font and atlas files that it does name.
    EXPECT_THAT(scan().pictures, ElementsAre("blue.png", "digits.png", "page.png", "red.png"));
    EXPECT_THAT(scan().skeletons, ElementsAre(Pair("cub.json", "cub.atlas")));
}

TEST_F(OlderLayoutTest, WithSheetsAPictureNameIsASpriteFrame) {
    writePicture("old/sheet.png", 16, 16, kGreenPixel);
    assets_.write("old/sheet.plist", R"(<plist><dict><key>frames</key><dict><key>red.png</key>
        <dict><key>frame</key><string>{{0, 0}, {8, 8}}</string></dict></dict></dict></plist>)");
    showOlder(R"({"classname": "ImageView", "options": {"fileNameData": {"path": "red.png"}}},
                 {"classname": "Button", "options": {"x": 50, "normalData": {"path": "red.png"}}})",
              R"(, "textures": ["sheet.plist"], "texturesPng": ["sheet.png"])");
    // Green is the sheet's colour, so the name was looked up among its frames. The scan below
    // accordingly lists the sheet and not red.png.
    EXPECT_THAT(pixelAt({100, 50}), IsNear(kGreenPixel));
    EXPECT_THAT(pixelAt({150, 50}), IsNear(kGreenPixel));
    EXPECT_THAT(scan().pictures, ElementsAre("old/sheet.png"));
}

TEST_F(OlderLayoutTest, AnimationsPlayTheirStepsAndOutliveTheirNodes) {
    QoLayerJson1x* layout = showOlder(R"({"classname": "ImageView", "options": {"name": "cup"}})", R"(,
        "animation": {"actionlist": [
            {"name": "slide", "actionnodelist": [{"name": "nobody"}, {"name": "cup", "ActionTag": 1, "actionframelist": [
                {"frameid": 0}, {"frameid": 10, "positionx": 100, "tweenType": 23}, {"frameid": 25, "opacity": 0}]}]},
            {"name": "spin", "loop": true, "actionnodelist": [{"name": "cup", "ActionTag": 2, "actionframelist": [
                {"frameid": 1, "rotation": 90}]}]}]})");
    Node* cup = layout->getSubNode("cup");
    // The last frame is 25, which makes ten frames a second.
    EXPECT_FLOAT_EQ(layout->getAnimationDuration("slide"), 2.5f);

    layout->playAnimation("slide");
    // Thirty steps are half a second, or frame 5, halfway to frame 10; x has then gone the eased
    // half of the way from 100 to 200.
    step(30);
    EXPECT_NEAR(cup->getPositionX(), 100 + 100 * easing::kBackOut(0.5f), 0.1);
    step(120);
    EXPECT_EQ(cup->getOpacity(), 0);
    EXPECT_FALSE(layout->isAnimationPlaying("slide"));

    layout->playAllAnimation();
    layout->stopAnimation("slide");
    step(30);
    // Starting slide again brought back the opacity that its first run had faded to 0.
    EXPECT_EQ(cup->getOpacity(), 255);
    EXPECT_TRUE(layout->isAnimationPlaying("spin"));

    // The animations still name this node, so starting and stopping them has to work without it.
    cup->removeFromParent();
    step();
    layout->playAllAnimation(true);
    layout->stopAllAnimation();
    // A name that the layout does not have throws, rather than reading as not playing.
    EXPECT_THROW(layout->isAnimationPlaying("typo"), BrokenInstall);
}

}
}
