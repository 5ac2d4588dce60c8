/*
 * Writes small layout files, has them read, and checks the nodes that come out, the names they are
 * known by and the lines that are logged. Good files show how keys, defaults and node kinds turn
 * into nodes. Faulty ones show where a fault ends: a broken file gives null, a broken nested
 * layout stays empty, and a part whose own file is lacking costs just that part. Nearly every test
 * ends by comparing the log, so a fault must be named once and a good file must stay silent. The
 * last test runs the scan that lists a layout's resources without building it.
 */
#include <filesystem>

#include "ZuFramework/toolkit/PreloadJsonResourceInfo.h"
#include "ZuFramework/toolkit/QoButton.h"
#include "ZuFramework/toolkit/QoScrollLayer.h"
#include "ZuFramework/toolkit/QoSkeletonAnimation.h"
#include "engine/core/AskedNames.h"
#include "engine/core/Files.h"
#include "engine/core/Json.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/TileMap.h"
#include "engine/text/Label.h"
#include "tests/support/Endings.h"
#include "tests/support/ParticleList.h"
#include "tests/toolkit/LayoutFixture.h"

namespace pellora {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;

using LayoutReaderTest = LayoutFixture;

TEST_F(LayoutReaderTest, AppliesTheGeneralOptionsAndTheirDefaults) {
    QoLayerJson* layout = show(R"(
        {"ctype": "SpriteObjectData", "Name": "plain", "FileData": {"Path": "red.png"}},
        {"ctype": "SingleNodeObjectData", "Name": "full", "Tag": 7, "Size": {"X": 20, "Y": 10}, "Alpha": 99,
         "AnchorPoint": {"ScaleX": 0.5, "ScaleY": 0}, "position": {"X": 12.349, "Y": -0.019},
         "Scale": {"ScaleX": 1, "ScaleY": 0.53}, "CColor": {"R": 255, "G": 10, "B": 255}, "VisibleForFrame": false,
         "UserData": "note"})");

    QoSprite* plain = layout->getSubSprite("plain");
    // Without a "Size" the sprite is as large as its picture.
    EXPECT_EQ(plain->getBoundingBox(), (Rect{0, 0, 40, 20}));
    EXPECT_EQ(plain->getTag(), -1);
    EXPECT_THAT(pixelAt({30, 10}), IsNear(kRedPixel));

    QoLayer* full = layout->getSubLayer("full");
    // Coordinates are cut to two decimals toward zero, not rounded: 12.349 becomes 12.34 and
    // -0.019 becomes -0.01. This node also spells its key "position" with a small p.
    EXPECT_EQ(full->getPosition(), Vec2(12.34f, -0.01f));
    // The position from the file is also the saved one, to which clips and game code can refer
    // later.
    EXPECT_EQ(full->getSavedPosition(), full->getPosition());
    EXPECT_EQ(full->getScaleXY(), Vec2(1, 0.53f));
    // 12.34 less half the width of 20, from the anchor at 0.5.
    EXPECT_FLOAT_EQ(full->getBoundingBox().x, 2.34f);
    EXPECT_EQ(full->getColor(), (Color{255, 10, 255}));
    EXPECT_EQ(full->getOpacity(), 99);
    EXPECT_EQ(full->getTag(), 7);
    EXPECT_EQ(full->getUserString(), "note");
    EXPECT_FALSE(full->isVisible());
    EXPECT_EQ(layout->getContentSize(), (Size{800, 600}));
    EXPECT_THAT(getMissing(), IsEmpty());
}

TEST_F(LayoutReaderTest, SkewsReplaceTheRotationOnlyWhenPresent) {
    // If either skew is present, "Rotation" is dropped and a lacking skew counts as 0. Two skews
    // that nearly agree become one plain rotation by the X value: 10.2 and 9.76 are near enough to
    // 10, while 10.3 is kept.
    const std::pair<std::string, Vec2> cases[] = {
        {R"("Rotation": 12.349)", {12.34f, 12.34f}},
        {R"("Rotation": 5, "RotationSkewX": 10, "RotationSkewY": 10.2)", {10, 10}},
        {R"("RotationSkewX": 10, "RotationSkewY": 9.76)", {10, 10}},
        {R"("RotationSkewX": 10, "RotationSkewY": 10.3)", {10, 10.3f}},
        {R"("Rotation": 5, "RotationSkewY": 8)", {0, 8}},
    };
    for (const auto& [keys, expected] : cases) {
        QoLayerJson* layout = show(R"({"ctype": "SpriteObjectData", "Name": "a", )" + keys + "}");
        EXPECT_EQ(layout->getSubNode("a")->getRotationXY(), expected) << keys;
    }
}

TEST_F(LayoutReaderTest, SkipsWhatItDoesNotBuildAndRegistersInPreOrder) {
    // The same child is put under three parents, so the count tells which of them were entered.
    const std::string inside = R"("Children": [{"ctype": "SpriteObjectData", "Name": "item"}])";
    QoLayerJson* layout = show(R"({"ctype": "SpriteObjectData", "Name": "frame", "LayoutOnly": true, )" + inside + R"(},
        {"ctype": "SoundObjectData", "Name": "odd", )" +
                               inside + R"(},
        {"ctype": "SpriteObjectData", "Name": "guide", "EditorOnly": true, )" +
                               inside + R"(},
        {"ctype": "PanelObjectData", "Name": "item"})");

    // The frame, its item and the panel. "LayoutOnly" nodes are built; an unknown kind and an
    // "EditorOnly" node are left out together with their children.
    ASSERT_EQ(layout->getSubNodeCount(), 3);
    // Two nodes are named "item". The name finds the first in pre-order, which is the child of the
    // frame and not the panel.
    EXPECT_EQ(layout->getSubNode("item")->getParent(), layout->getSubNode("frame"));
    // Siblings get 10, 20 and so on in their order. The two skipped nodes use up no number, so the
    // panel comes right after the frame's 10.
    EXPECT_EQ(layout->getSubNodeByIndex(2)->getLocalZOrder(), 20);
    // Part of a name is enough here, but the type must fit too: the item in the frame is a sprite,
    // so just the panel is found.
    EXPECT_EQ(layout->findSubNodes<QoLayer>("it").size(), 1u);
    // The root is not registered among its own nodes.
    EXPECT_FALSE(layout->getSubKeyByNode(layout));
    EXPECT_FALSE(layout->hasSubNode("odd"));
    EXPECT_THAT(getMissing(), IsEmpty());
}

TEST_F(LayoutReaderTest, ANodeThatTheCodeNeedsAndTheFileLacksEndsTheGameNamingBoth) {
    QoLayerJson* layout = show(R"({"ctype": "SpriteObjectData", "Name": "cup", "FileData": {"Path": "red.png"}},
        {"ctype": "PanelObjectData", "Name": "tray"}, {"ctype": "SpriteObjectData", "Name": "crumb"},
        {"ctype": "ZuKobrelObjectData", "Name": "cub", "JsonFile": {"Path": "lost.json"}, "Animation": ""})");
    ASSERT_TRUE(layout);
    // Taking the sprite out of the tree is not enough: `deleteUnheld` then destroys it, so that
    // the name belongs to a node that once existed.
    layout->getSubSprite("crumb")->removeFromParent();
    Object::deleteUnheld();
    std::vector<std::string> asked;
    // The listener holds a reference to `asked`, so it has to be replaced before the vector goes
    // out of scope.
    setAskedNameListener([&](const AskedName& name) {
        asked.push_back(std::string(name.file) + ' ' + std::string(name.kind) + ' ' + std::string(name.name));
    });
    // The game let it go: the file had it.
    EXPECT_EQ(layout->getSubSprite("crumb"), nullptr);
    Node* plate = make<Node>();
    plate->setName("plate");
    // A name in the wrong case, and a node of another type than the one asked for, both count as
    // missing. A null text marks a call that must return normally.
    expectEndings({
        {[&] { layout->getSubNode("Cup"); }, "the node screen.json:Cup is missing"},
        // A layout of another screen has other nodes of the same names.
        {[&] { layout->getSubSprite("tray"); }, "the node screen.json:tray is missing"},
        {[&] { layout->getSubSkeleton("cup"); }, "the node screen.json:cup is missing"},
        // Its own files are at fault.
        {[&] { layout->getSubSkeleton("cub"); }, "since lost.json or lost.atlas is missing or broken"},
        {[&] { layout->getSubSprite("cup"); }, nullptr},
        // A child that a node of the file needs; one that the code made itself is known by its own name.
        {[&] { layout->getSubNode("tray")->requireChild("lid"); }, "the node screen.json:lid is missing"},
        {[&] { plate->requireChild("crumb"); }, "the node plate:crumb is missing"},
    });
    setAskedNameListener({});
    // Each request is reported, found or not, with the name as it was asked for. The request for
    // "cub", whose own files are at fault, does not appear.
    EXPECT_THAT(asked, ElementsAre("screen.json node crumb", "screen.json node Cup", "screen.json node tray",
                                   "screen.json node cup", "screen.json node cup", "screen.json node tray",
                                   "screen.json node lid", "plate node crumb"));
    // The layout is still usable after the failed requests.
    EXPECT_EQ(layout->getSubSprite("cup")->getContentSize(), (Size{40, 20}));

    // What the game goes on without is logged, unless its own files have been named already.
    EXPECT_TRUE(layout->expectSubNode("tray"));
    // Unlike the getters above, `expectSubNode` answers false and lets the game go on.
    EXPECT_FALSE(layout->expectSubNode("Tray"));
    EXPECT_FALSE(layout->expectSubNode("cub"));
    // The first line dates from loading, when the skeleton's files were not found. Asking for
    // "cub" adds no second line, while the wrong name "Tray" gets one of its own.
    EXPECT_THAT(getMissing(), ElementsAre("atlas lost.atlas", "node screen.json:Tray"));
}

TEST_F(LayoutReaderTest, BuildsTextsSkeletonsAndParticles) {
    writeSkeletonAndFont();
    assets_.write("spark.plist", particleList("blue.png"));
    QoLayerJson* layout = show(R"(
        {"ctype": "TextObjectData", "Name": "text", "LabelText": "Hi", "FontSize": 30,
         "CColor": {"R": 0, "G": 255, "B": 255},
         "IsCustomSize": true, "Size": {"X": 200, "Y": 50}, "HorizontalAlignmentType": "HT_Center"},
        {"ctype": "TextBMFontObjectData", "Name": "score", "LabelText": "111",
         "LabelBMFontFile_CNB": {"Path": "digits.fnt"}},
        {"ctype": "ZuKobrelObjectData", "Name": "cub", "JsonFile": {"Path": "cub.json"}, "Animation": "wave"},
        {"ctype": "ZuKobrelObjectData", "Name": "still", "JsonFile": {"Path": "cub.json"}, "Animation": "wave",
         "AutoPlay": false},
        {"ctype": "ParticleObjectData", "Name": "spark", "FileData": {"Path": "spark.plist"},
         "BlendFunc": {"Src": 770, "Dst": 1}})");
    ASSERT_EQ(layout->getSubNodeCount(), 5);

    const Label* text = layout->getSubLabel("text");
    EXPECT_EQ(text->getString(), "Hi");
    // The custom size wins over the extent of the text.
    EXPECT_EQ(text->getContentSize(), (Size{200, 50}));
    EXPECT_EQ(text->getHorizontalAlignment(), TextHAlignment::Center);
    // The file gives no vertical alignment, so this is the default.
    EXPECT_EQ(text->getVerticalAlignment(), TextVAlignment::Top);
    // "CColor" goes to the letters. The node's own color stays white, since tinting both would
    // apply the color twice.
    EXPECT_EQ(text->getTextColor(), (Color{0, 255, 255}));
    EXPECT_EQ(text->getColor(), kWhite);
    EXPECT_EQ(layout->getSubLabel("score")->getContentSize(), (Size{30, 10}));
    EXPECT_EQ(layout->getSubSkeleton("cub")->getPlayingAnimationName(), "wave");
    // The atlas is not named in the layout: it is found by the skeleton's file name.
    EXPECT_EQ(layout->getSubSkeleton("cub")->getAtlasFile(), "cub.atlas");
    // An animation named in the file starts at once and loops, unless "AutoPlay" is false as for
    // "still".
    EXPECT_TRUE(layout->getSubSkeleton("cub")->isAnimationLoop());
    EXPECT_EQ(layout->getSubSkeleton("still")->getPlayingAnimationName(), "");
    EXPECT_EQ(layout->getSubParticle("spark")->getBlendFunc(), kBlendAdditive);
}

TEST_F(LayoutReaderTest, DrawsBackdropsImageViewsAndTileMaps) {
    Image* tiles = make<Image>(20, 10, kRedPixel);
    // Paints the right half blue, so that tile 1 is red and tile 2 is blue. `i % 10` walks along a
    // row and `i / 10` goes down the rows.
    for (int i = 0; i < 100; ++i) tiles->setPixel(10 + i % 10, i / 10, kBluePixel);
    writePicture("maps/tiles.png", *tiles);
    // The tileset's path is relative to the map's own folder. In the rows 0 is an empty cell, and
    // 9 is a number that the tileset does not have.
    assets_.write("maps/floor.json", R"({"tileset": "tiles.png", "tileWidth": 10, "tileHeight": 10,
                                         "layers": [{"rows": [[2, 0, 9], [1, 2, 1]]}]})");
    QoLayerJson* layout = show(R"(
        {"ctype": "PanelObjectData", "Name": "panel", "Size": {"X": 100, "Y": 100}, "ClipAble": true,
         "ComboBoxIndex": 1, "SingleColor": {"R": 0, "G": 255, "B": 0}, "BackColorAlpha": 255,
         "FileData": {"Path": "blue.png"}, "Children": [
            {"ctype": "SpriteObjectData", "Name": "over", "Position": {"X": 80, "Y": 0}, "FileData": {"Path": "red.png"}}]},
        {"ctype": "ImageViewObjectData", "Name": "view", "Position": {"X": 200, "Y": 0}, "Size": {"X": 90, "Y": 90},
         "FileData": {"Path": "blue.png"}, "Scale9Enable": true},
        {"ctype": "GameMapObjectData", "Name": "map", "Position": {"X": 400, "Y": 0}, "FileData": {"Path": "maps/floor.json"}})");

    // The panel shows its color at the edge, its unstretched picture in the middle, and its child
    // up to x = 100, where clipping cuts it off. The image view stretches a 10 by 10 picture to 90
    // by 90. The map's first row is drawn on top: 2 is blue at y 15, while 0 and 9 leave the
    // background visible.
    const std::pair<Vec2, Rgba> expected[] = {
        {{10, 90}, kGreenPixel}, {{50, 50}, kBluePixel},  {{90, 10}, kRedPixel},    {{110, 10}, kBlackPixel},
        {{280, 80}, kBluePixel}, {{405, 15}, kBluePixel}, {{415, 15}, kBlackPixel}, {{425, 15}, kBlackPixel},
        {{405, 5}, kRedPixel},   {{415, 5}, kBluePixel},
    };
    for (const auto& [point, pixel] : expected)
        EXPECT_THAT(pixelAt(point), IsNear(pixel)) << point.x << ", " << point.y;
    // Three columns and two rows of 10; the cell without a tile still counts.
    EXPECT_EQ(layout->getSubTMXTiledMap("map")->getContentSize(), (Size{30, 20}));
}

TEST_F(LayoutReaderTest, ButtonsClickAndMarkedNodesSwallowTouches) {
    QoLayerJson* layout = show(R"(
        {"ctype": "ButtonObjectData", "Name": "go", "Size": {"X": 100, "Y": 100}, "NormalFileData": {"Path": "red.png"},
         "PressedFileData": {"Path": "blue.png"}},
        {"ctype": "PanelObjectData", "Name": "cover", "Size": {"X": 50, "Y": 100}, "CallBackName": ""})");
    int clicks = 0;
    ASSERT_TRUE(layout->setSubNodeOnClick("go", [&](Node*, QoTouchEvent&) { ++clicks; }));

    // The panel comes later in the file and covers the left half of the button. Its "CallBackName"
    // key makes it take the touch, so the button below hears nothing.
    tap({25, 50});
    EXPECT_EQ(clicks, 0);
    // Right of the cover the button is free. The point lies beyond the 40 by 20 of the picture, so
    // the picture fills the button's size.
    press({75, 50});
    EXPECT_THAT(pixelAt({75, 50}), IsNear(kBluePixel));
    lift({75, 50});
    EXPECT_THAT(pixelAt({75, 50}), IsNear(kRedPixel));
    // The click comes once, with the lift.
    EXPECT_EQ(clicks, 1);
}

TEST_F(LayoutReaderTest, ScrollKindsGetTheirItemsAndOnlyAVerticalListIsFitted) {
    const struct {
        std::string keys;
        bool horizontal, paged;
        float firstY;
    } cases[] = {
        {R"("ListViewObjectData", "DirectionType": "Vertical")", false, false, 80},
        {R"("ListViewObjectData", "ScrollDirectionType": "Vertical", "DirectionType": "Horizontal")", true, false, 110},
        {R"("ScrollViewObjectData", "ScrollDirectionType": "Vertical")", false, false, 110},
        {R"("PageViewObjectData", "DirectionType": "Horizontal")", true, true, 110},
    };
    for (const auto& [keys, horizontal, paged, firstY] : cases) {
        SCOPED_TRACE(keys);
        QoLayerJson* layout = show(R"({"ctype": )" + keys + R"(, "Name": "shelf", "Size": {"X": 50, "Y": 100},
            "Children": [
                {"ctype": "SpriteObjectData", "Name": "a", "Position": {"X": 0, "Y": 110}, "FileData": {"Path": "red.png"}},
                {"ctype": "SpriteObjectData", "Name": "b", "Position": {"X": 0, "Y": 60}, "FileData": {"Path": "red.png"}}]})");
        const QoScrollLayer* shelf = layout->getSubScrollLayer("shelf");
        EXPECT_EQ(shelf->isHScrollbox(), horizontal);
        EXPECT_EQ(shelf->isPaged(), paged);
        EXPECT_EQ(shelf->getItemCount(), 2);
        // The first item is 20 high and its top at 130 lies above the list's height of 100. A
        // vertical list moves its items down by 30, to 80, and the saved position moves along. The
        // other kinds keep the 110 of the file.
        EXPECT_EQ(layout->getSubBase("a")->getSavedPosition().y, firstY);
        // The items move together, so the distance of 50 between them remains.
        EXPECT_EQ(layout->getSubNode("b")->getPositionY(), firstY - 50);
    }
}

TEST_F(LayoutReaderTest, ANameFollowsItsNodeWhileItLives) {
    QoLayerJson* layout = show(R"(
        {"ctype": "SpriteObjectData", "Name": "cup", "Tag": 4, "Position": {"X": 5, "Y": 0}},
        {"ctype": "SpriteObjectData", "Name": "spoon"}, {"ctype": "SpriteObjectData", "Name": "lid"})");
    // Moves the node from the layout to another parent. The name must still find it after a step,
    // for the registry follows the node and not the tree.
    Node* spoon = add(layout->getSubNode("spoon"));
    step();
    EXPECT_EQ(layout->getSubNode("spoon"), spoon);
    spoon->removeFromParent();
    step();
    // Once the node has no parent, the step destroys it and the name gives null. It does not end
    // the game, because the file did have the node.
    EXPECT_FALSE(layout->getSubNode("spoon"));

    Node* mug = make<Node>();
    // The new node takes over the name, tag, depth and position of the old one, which leaves the
    // tree.
    layout->replaceSubNode("cup", mug, true);
    layout->removeSubNode("lid");
    EXPECT_EQ(layout->getSubNode("cup"), mug);
    EXPECT_THAT(layout->getChildren(), ElementsAre(mug));
    EXPECT_EQ(std::tuple(mug->getName(), mug->getTag(), mug->getLocalZOrder(), mug->getPositionX()),
              std::tuple("cup", 4, 10, 5));
    // "cup" and "spoon": a removed name no longer counts, but the name of a node that died does.
    EXPECT_EQ(layout->getSubNodeCount(), 2);
    EXPECT_THAT(getMissing(), IsEmpty());
}

std::string nesting(const std::string& file) {
    // The path goes into the JSON as it is, so it must not hold a quote or a backslash.
    return R"({"ctype": "ProjectNodeObjectData", "Name": "nested", "FileData": {"Path": ")" + file + "\"}}";
}

/// A sprite with a key that no reader asks for, which holds lists nested so that the sprite's layout nests `depth`
/// deep; the layer of a written layout holds its children 6 deep.
std::string spriteNesting(std::size_t depth) {
    // Four objects, the list of children and the sprite make the 6 levels; for a depth of 256 that
    // leaves 250 lists. `depth` must be at least 6, or the unsigned difference wraps around.
    const std::size_t lists = depth - 6;
    return R"({"ctype": "SpriteObjectData", "Name": "deep", "Note": )" + std::string(lists, '[') +
           std::string(lists, ']') + "}";
}

TEST_F(LayoutReaderTest, ALayoutAsLargeOrDeepAsItMayBeIsReadAndOneBeyondIsRefusedSayingWhy) {
    // The limit depends on the file's name, so it is asked for the name that is used below.
    const std::uintmax_t most = Files::mostBytes("large.json");
    const std::string deepest = writeLayout("deepest.json", spriteNesting(kMostJsonDepth));
    const std::string large = writeLayout("large.json", spriteNesting(kMostJsonDepth));
    const std::string text = Files::instance().read(large).value();
    // Spaces after the last brace are valid JSON, so they fill the file to exactly the limit
    // without changing its meaning. This file is at the limits of size and depth at once.
    assets_.write(large, text + std::string(most - text.size(), ' '));
    for (const std::string& file : {deepest, large}) {
        QoLayerJson* layout = QoLayerJson::create(file);
        ASSERT_TRUE(layout) << file;
        EXPECT_TRUE(layout->hasSubNode("deep")) << file;
    }
    EXPECT_THAT(getMissing(), IsEmpty());

    // One level deeper and one byte larger than what was just accepted, so the two loops together
    // pin both limits exactly.
    writeLayout("deeper.json", spriteNesting(kMostJsonDepth + 1));
    std::filesystem::resize_file(assets_.path(large), most + 1);
    for (const char* file : {"deeper.json", "large.json"}) EXPECT_FALSE(QoLayerJson::create(file)) << file;
    EXPECT_THAT(getMissing(), ElementsAre("layout deeper.json (nested more than 256 deep)", "layout large.json"));
}

TEST_F(LayoutReaderTest, ABrokenFileGivesNullAndOneLineNamingIt) {
    constexpr char kSprite[] = R"({"ctype": "SpriteObjectData", "Name": "a", )";
    // Left open after the first key, at frame 0: each case adds its faulty second key and closes
    // the brackets.
    constexpr char kClip[] = R"(, "AnimationList": [], "Animation": {"Duration": 30, "Speed": 1, "Timelines": [
                                {"ActionTag": 1, "Property": "Position", "Frames": [{"FrameIndex": 0, "X": 0, "Y": 0}, )";
    assets_.write("empty.json", "");
    assets_.write("cut.json", R"({"Content": {"Content": {"ObjectDa)");
    assets_.write("array.json", "[1, 2]");
    assets_.write("typed.json", R"({"Content": {"Content": {"ObjectData": 3}}})");
    assets_.write("older.json", R"({"widgetTree": "none"})");
    assets_.write("olderTyped.json", R"({"widgetTree": {"children": [{"classname": "ImageView",
                                          "options": {"name": "a", "x": "far"}}]}})");
    // Makes "folder.json" a directory, a path that exists but cannot be read as a file.
    assets_.write("folder.json/inside.json", "{}");
    // A layout that nests itself, directly or by way of another, could never be finished. Unlike
    // other faults in a nested layout, this one refuses the outer file too.
    writeLayout("self.json", nesting("self.json"));
    writeLayout("ping.json", nesting("pong.json"));
    writeLayout("pong.json", nesting("ping.json"));
    // Valid JSON, whose values have the wrong kind or lie beyond any screen.
    writeLayout("nullName.json", R"({"ctype": "SpriteObjectData", "Name": null})");
    // The kind of a node must be a text; null is a fault and not an unknown kind that would be
    // skipped.
    writeLayout("nullKind.json", R"({"ctype": null, "Name": "a"})");
    writeLayout("textNumber.json", kSprite + std::string(R"("Position": {"X": "300"}})"));
    writeLayout("textPoint.json", kSprite + std::string(R"("Position": "here"})"));
    writeLayout("objectList.json", kSprite + std::string(R"("Children": {"ctype": "SpriteObjectData"}})"));
    writeLayout("numberChild.json", "7");
    // 2147483648 is one more than a 32-bit int can hold, so a careless conversion would overflow.
    // The same number serves below for a tag, a frame and a clip's end.
    writeLayout("farAway.json", kSprite + std::string(R"("Position": {"X": 2147483648}})"));
    // Half a unit beyond the lowest coordinate that is accepted.
    writeLayout("farBehind.json", kSprite + std::string(R"("Position": {"X": -100000.5, "Y": 0}})"));
    writeLayout("darkColor.json", kSprite + std::string(R"("CColor": {"R": -1, "G": 0, "B": 0}})"));
    // A flag must be true or false; a number is not converted.
    writeLayout("numberFlag.json", kSprite + std::string(R"("FlipX": 1})"));
    // Font sizes run from 1 to 512, so 0 and 513 are the nearest refused values on either side.
    writeLayout("tinyFont.json", R"({"ctype": "TextObjectData", "Name": "a", "LabelText": "", "FontSize": 0})");
    writeLayout("hugeFont.json", R"({"ctype": "TextObjectData", "Name": "a", "LabelText": "", "FontSize": 513})");
    writeLayout("hugeTag.json", kSprite + std::string(R"("Tag": 2147483648})"));
    writeLayout("brightColor.json", kSprite + std::string(R"("CColor": {"R": 256}})"));
    writeLayout("lateFrame.json", kSprite + std::string(R"("ActionTag": 1})"),
                kClip + std::string(R"({"FrameIndex": 2147483648, "X": 0, "Y": 0}]}]})"));
    writeLayout("textFrame.json", kSprite + std::string(R"("ActionTag": 1})"),
                kClip + std::string(R"({"FrameIndex": "30", "X": 0, "Y": 0}]}]})"));
    writeLayout("longClip.json", kSprite + std::string(R"("Tag": 1})"),
                R"(, "AnimationList": [{"Name": "in", "StartIndex": 0, "EndIndex": 2147483648}],
                   "Animation": {"Duration": 2147483648})");
    // So deep that a reader which recursed once per level without a limit could run out of stack.
    writeLayout("tooDeep.json", spriteNesting(100'000));
    writeLayout("tooBig.json", R"({"ctype": "SpriteObjectData", "Name": "a"})");
    std::filesystem::resize_file(assets_.path("tooBig.json"), Files::mostBytes("tooBig.json") + 1);
    for (const std::string name :
         {"absent",     "empty",    "cut",         "array",     "typed",      "older",     "olderTyped", "folder",
          "self",       "ping",     "nullName",    "nullKind",  "textNumber", "textPoint", "objectList", "numberChild",
          "farAway",    "hugeTag",  "brightColor", "lateFrame", "textFrame",  "longClip",  "farBehind",  "darkColor",
          "numberFlag", "tinyFont", "hugeFont",    "tooDeep",   "tooBig"}) {
        // Cleared for each file, so that exactly one line, beginning with this file's name, can be
        // expected.
        log_.clear();
        EXPECT_FALSE(QoLayerJson::create(name + ".json")) << name;
        EXPECT_THAT(getMissing(), ElementsAre(testing::StartsWith("layout " + name + ".json"))) << name;
        PreloadJsonResourceInfo scanned;
        // The scan reads the same broken files and must not throw either. It comes after the log
        // has been compared, so what it logs does not count.
        EXPECT_NO_THROW(QoLayerJson::scanForPreload(name + ".json", scanned)) << name;
    }
}

TEST_F(LayoutReaderTest, NumbersAtTheEndsOfTheirRangesAreRead) {
    // The counterpart of the refused values in the test before: the limits themselves belong to
    // the allowed ranges.
    QoLayerJson* layout = show(R"(
        {"ctype": "SpriteObjectData", "Name": "edge", "Position": {"X": -100000, "Y": 100000},
         "CColor": {"R": 0, "G": 255, "B": 0}},
        {"ctype": "TextObjectData", "Name": "small", "LabelText": "", "FontSize": 1},
        {"ctype": "TextObjectData", "Name": "large", "LabelText": "", "FontSize": 512})");

    ASSERT_TRUE(layout);
    EXPECT_EQ(layout->getSubNode("edge")->getPosition(), Vec2(-100'000, 100'000));
    EXPECT_EQ(layout->getSubNode("edge")->getColor(), (Color{0, 255, 0}));
    EXPECT_EQ(layout->getSubLabel("small")->getFontSize(), 1);
    EXPECT_EQ(layout->getSubLabel("large")->getFontSize(), 512);
    EXPECT_THAT(getMissing(), IsEmpty());
}

TEST_F(LayoutReaderTest, AKeyThatTheBuilderAlwaysWritesIsRequiredAndNamed) {
    // Holds each required key by hand, because the nodes are written as given: completing them
    // would put back the very key that a case takes away.
    constexpr char kWhole[] =
        R"({"ctype": "SpriteObjectData", "Name": "a", "ActionTag": 1, "Position": {"X": 0, "Y": 0},
        "AnchorPoint": {"ScaleX": 0, "ScaleY": 0}, "FileData": {"Type": "Normal", "Path": "red.png"}},
        {"ctype": "TextObjectData", "Name": "b", "LabelText": "", "FontSize": 9, "Position": {"X": 0, "Y": 0},
        "AnchorPoint": {"ScaleX": 0, "ScaleY": 0}},
        {"ctype": "PanelObjectData", "Name": "c", "Size": {"X": 0, "Y": 0}, "Position": {"X": 0, "Y": 0},
        "AnchorPoint": {"ScaleX": 0, "ScaleY": 0}})";
    constexpr char kTimeline[] = R"(, "AnimationList": [{"Name": "in", "StartIndex": 0, "EndIndex": 9}],
        "Animation": {"Duration": 9, "Speed": 1, "Timelines": [{"ActionTag": 1, "Property": "Position",
            "Frames": [{"FrameIndex": 0, "X": 0, "Y": 0}]}]})";
    const auto with = [](std::string text, std::string_view from, std::string_view to) {
        // Replaces the first occurrence alone, so a case for "Name" has to include the value to
        // hit the right node. A `from` that does not occur makes `replace` throw, so a mistyped
        // case cannot pass unnoticed.
        return text.replace(text.find(from), from.size(), to);
    };
    const struct {
        std::string from, to, key;
        // Tells which of the two texts the case changes; the other stays whole, so there is one
        // fault per file.
        bool inTimeline = false;
    } cases[] = {
        {R"("ctype")", R"("ctipe")", "ctype"},
        {R"("Name": "a")", R"("Nome": "a")", "Name"},
        {R"("Position")", R"("Positon")", "Position"},
        {R"("AnchorPoint")", R"("AnchorPoin")", "AnchorPoint"},
        {R"("ScaleY": 0})", R"("ScaleZ": 0})", "ScaleY"},
        {R"("FileData")", R"("FileDat")", "FileData"},
        {R"("Path")", R"("Pat")", "Path"},
        {R"("FontSize")", R"("FontSiz")", "FontSize"},
        {R"("LabelText")", R"("LabelTxt")", "LabelText"},
        {R"("Size")", R"("Sise")", "Size"},
        {R"("EndIndex")", R"("EndIdx")", "EndIndex", true},
        {R"("Speed")", R"("Sped")", "Speed", true},
        {R"("Property")", R"("Propety")", "Property", true},
        {R"("FrameIndex")", R"("FrameIdx")", "FrameIndex", true},
        {R"("Y": 0}]}]})", R"("Why": 0}]}]})", "Y", true},
    };
    // The unchanged texts must load silently, or the refusals below could have another cause than
    // the renamed key.
    EXPECT_TRUE(QoLayerJson::create(writeLayoutAsGiven("whole.json", kWhole, kTimeline)));
    EXPECT_THAT(getMissing(), IsEmpty());
    for (const auto& [from, to, key, inTimeline] : cases) {
        log_.clear();
        const std::string file = writeLayoutAsGiven("lacking.json", inTimeline ? kWhole : with(kWhole, from, to),
                                                    inTimeline ? with(kTimeline, from, to) : kTimeline);
        EXPECT_FALSE(QoLayerJson::create(file)) << key;
        // The key is named by itself, even when it sits inside another: "Path" within "FileData",
        // "ScaleY" within "AnchorPoint".
        EXPECT_THAT(getMissing(), ElementsAre("layout lacking.json (" + key + ": missing)"));
    }

    // A NUL would cut the picture's name short: the layout and its key are named instead.
    log_.clear();
    // The doubled backslash leaves the escape for the JSON reader, which turns it into a NUL
    // inside the name.
    EXPECT_FALSE(QoLayerJson::create(writeLayoutAsGiven("nul.json", with(kWhole, "red.png", "red\\u0000.png"))));
    EXPECT_THAT(getMissing(), ElementsAre("layout nul.json (Path: holds a NUL)"));
}

TEST_F(LayoutReaderTest, ABrokenNestedLayoutIsKeptEmpty) {
    // The first node is good and the second is not, so the fault shows up when "inner" has already
    // been read.
    writeLayout("wrong.json", R"({"ctype": "SpriteObjectData", "Name": "inner"},
                                 {"ctype": "SpriteObjectData", "Name": "late", "Position": {"X": 0, "Y": null}})");
    QoLayerJson* layout = show(nesting("wrong.json"));

    EXPECT_FALSE(layout->getSubLayerJson("nested")->isComplete());
    // What came before the fault is dropped as well: the nested layout is kept without children or
    // names, rather than half built, and the outer one is still shown.
    EXPECT_EQ(layout->getSubLayerJson("nested")->getChildrenCount(), 0u);
    EXPECT_FALSE(layout->getSubLayerJson("nested")->hasSubNode("inner"));
    EXPECT_THAT(getMissing(), ElementsAre(testing::StartsWith("layout wrong.json")));
}

TEST_F(LayoutReaderTest, ABrokenPartCostsOnlyItself) {
    writeLayout("prop.json", R"({"ctype": "SpriteObjectData", "Name": "inner"})");
    QoLayerJson* layout = show(nesting("absent.json") + ',' + nesting("prop.json") + ',' + nesting("prop.json") + R"(,
        {"ctype": "ZuKobrelObjectData", "Name": "cub", "JsonFile": {"Path": "absent.json"}, "Animation": ""},
        {"ctype": "ParticleObjectData", "Name": ""}, {"ctype": "GameMapObjectData", "Name": ""},
        {"ctype": "SpriteObjectData", "Name": "last", "FileData": {"Path": "absent.png"}})");

    // The three nested layouts, the particle effect and the last sprite. The skeleton and the map,
    // which have no usable file, are not registered.
    EXPECT_EQ(layout->getSubNodeCount(), 5) << "a particle effect without a file is one of nothing";
    // Three nodes are named "nested", and the name gives the first, whose file is absent.
    EXPECT_EQ(layout->getSubLayerJson("nested")->getChildrenCount(), 0u);
    EXPECT_TRUE(layout->findSubNodes<QoLayerJson>("nested").back()->hasSubNode("inner"));
    // Names inside a nested layout belong to that layout and are not found through the outer one.
    EXPECT_FALSE(layout->hasSubNode("inner"));
    // A sprite whose picture is absent is still built.
    EXPECT_TRUE(layout->hasSubNode("last"));
}

TEST_F(LayoutReaderTest, TheScanListsWhatExistsAndWillBeBuilt) {
    writeSkeletonAndFont();
    writePicture("keyed.png", 1, 1);
    writePicture("guide.png", 1, 1);
    writeLayout(
        "screen.json", nesting("prop.json") + R"(,
        {"ctype": "SpriteObjectData", "FileData": {"Path": "absent.png"}, "Children": [
            {"ctype": "ButtonObjectData", "NormalFileData": {"Path": "red.png"}, "DisabledFileData": {"Path": "blue.png"}}]},
        {"ctype": "SpriteObjectData", "EditorOnly": true, "FileData": {"Path": "guide.png"}},
        {"ctype": "TextBMFontObjectData", "LabelBMFontFile_CNB": {"Path": "digits.fnt"}},
        {"ctype": "ZuKobrelObjectData", "JsonFile": {"Path": "cub.json"}})",
        R"(, "Animation": {"Timelines": [{"Property": "FileData", "Frames": [{"TextureFile": {"Path": "keyed.png"}}]}]})");

    PreloadJsonResourceInfo result;
    QoLayerJson::scanForPreload("screen.json", result);
    // The pictures come from several places: a button's states, the font's page, a key of the
    // timeline and the skeleton's atlas. "absent.png" does not exist and "guide.png" belongs to a
    // node that is not built, so both are left out, but the children of the sprite without a
    // picture are still visited.
    EXPECT_THAT(result.pictures, ElementsAre("blue.png", "digits.png", "keyed.png", "page.png", "red.png"));
    EXPECT_THAT(result.skeletons, ElementsAre(Pair("cub.json", "cub.atlas")));
    // "prop.json" is listed by name although this test does not write it, so the scan does not
    // open nested layouts itself.
    EXPECT_THAT(result.nestedLayouts, ElementsAre("prop.json"));
}

}
}
