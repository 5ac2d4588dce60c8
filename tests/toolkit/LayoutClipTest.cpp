/*
 * Plays named frame ranges of a layout's timeline and compares where its nodes stand after a
 * counted number of steps. The fixture class shows one layout per test; a test starts clips on it,
 * then chains, edits or stops them, and `step` lets the frames pass. Because the keys are linear,
 * a node's x tells which frame drove it last, so two clips that move the same node can be told
 * apart. Some tests show layouts of their own, for further properties, for lacking clips and for a
 * layout nested in another.
 */
#include "ZuFramework/toolkit/QoSprite.h"
#include "engine/actions/Actions.h"
#include "tests/support/Endings.h"
#include "tests/toolkit/LayoutFixture.h"

namespace pellora {
namespace {

using testing::ElementsAre;

// The cup's x is 100 plus ten times the frame, from frame 0 to 10; the shelf's x is ten times the frame, from 20 to 40.
constexpr char kNodes[] = R"({"ctype": "SpriteObjectData", "Name": "cup", "ActionTag": 1, "Position": {"X": 7, "Y": 0}},
    {"ctype": "SpriteObjectData", "Name": "shelf", "ActionTag": 2, "LayoutOnly": true})";
// Starts with a comma because the fixture appends it after the root object. "late" lies within
// "shelfIn" and after the cup's last key, and holds just the shelf's key at 40, so the ways of
// playing it give different results. The event's ActionTag 0 belongs to neither node.
constexpr char kClips[] = R"(, "AnimationList": [{"Name": "cupIn", "StartIndex": 0, "EndIndex": 10},
        {"Name": "shelfIn", "StartIndex": 20, "EndIndex": 40}, {"Name": "late", "StartIndex": 30, "EndIndex": 40}],
    "Animation": {"Duration": 60, "Speed": 1, "Timelines": [
        {"ActionTag": 2, "Property": "Position", "Frames": [{"FrameIndex": 20, "X": 200, "Y": 0},
            {"FrameIndex": 40, "X": 400, "Y": 0}]},
        {"ActionTag": 1, "Property": "Position", "Frames": [{"FrameIndex": 0, "X": 100, "Y": 0},
            {"FrameIndex": 10, "X": 200, "Y": 0}]},
        {"ActionTag": 0, "Property": "FrameEvent", "Frames": [{"FrameIndex": 5, "Value": "clink"}]}]})";

class LayoutClipTest : public LayoutFixture {
protected:
    // Rounded, since interpolated positions are floats and may fall a hair short of the whole
    // number.
    int x(std::string_view name) const { return std::lround(layout_->getSubNode(name)->getPositionX()); }

    // The initializer runs after the base constructor has written the pictures and before each
    // test's body, so a test starts with the layout already on the scene.
    QoLayerJson* layout_ = show(kNodes, kClips);
};

TEST_F(LayoutClipTest, LoadingShowsFrameZeroAndKeepsTheHome) {
    EXPECT_EQ(x("cup"), 100);
    // The shelf has no key at frame 0, so it takes the value of its first key, at frame 20.
    EXPECT_EQ(x("shelf"), 200);
    // The cup's home is the 7 of its node object, although frame 0 has already moved it to 100.
    EXPECT_EQ(layout_->getSubBase("cup")->getSavedPosition().x, 7);
    EXPECT_FLOAT_EQ(layout_->getAnimationDuration(""), 1);
    // 20 frames at 60 a second; the empty name above stands for the whole timeline of 60 frames.
    EXPECT_FLOAT_EQ(layout_->getAnimationDuration("shelfIn"), 1 / 3.f);
}

TEST_F(LayoutClipTest, EachWayOfPlayingKeepsItsOwnShareOfTheKeys) {
    layout_->playAnimationFramesOnly("late");
    step();
    // Just the keys inside 30 to 40 count here: the shelf's single one there holds 400 from the
    // first step, and the cup has none.
    EXPECT_EQ(std::pair(x("cup"), x("shelf")), std::pair(100, 400));
    layout_->playAnimationOnly("late", true);
    step();
    // Now the shelf is interpolated from its keys at 20 and 40, so frame 31 gives 310. The cup,
    // without a key in the range, is still left alone.
    EXPECT_EQ(std::pair(x("cup"), x("shelf")), std::pair(100, 310));
    layout_->playAnimation("late", true);
    step();
    // The full play also drives nodes whose keys lie outside the range: the cup gets 200, the
    // value of its last key.
    EXPECT_EQ(std::pair(x("cup"), x("shelf")), std::pair(200, 310));
}

TEST_F(LayoutClipTest, ClipsChainAndRunTogetherWithTheLaterWinning) {
    std::vector<std::string> heard;
    layout_->playAnimationOnly("shelfIn");
    layout_
        ->playFramesThen("cupIn",
                         [&] {
                             heard.push_back("done");
                             // Starts a second "shelfIn" while the first is still at frame 30,
                             // from inside the callback of a clip that is just ending.
                             layout_->playAnimationOnly("shelfIn");
                         })
        ->setFrameEventCallback([&](const std::string& event) { heard.push_back(event); });

    step(10);
    EXPECT_THAT(heard, ElementsAre("clink", "done"));
    // Both clips ran side by side for 10 frames: the cup is at its end and the shelf at frame 30.
    EXPECT_EQ(std::pair(x("cup"), x("shelf")), std::pair(200, 300));
    step(2);
    // The first "shelfIn" is at frame 32 and would give 320; the one started later is at frame 22
    // and wins.
    EXPECT_EQ(x("shelf"), 220);
}

TEST_F(LayoutClipTest, StoppingSparesOtherTagsAndCallsNothingBack) {
    Node* cup = layout_->getSubNode("cup");
    cup->runAction(act::delay(9));
    // The callback fails the test if it runs: a clip that is stopped must not report that it
    // finished.
    layout_->playOnlyThen("cupIn", [] { ADD_FAILURE(); });
    layout_->loopFrames("shelfIn")->setTag(5);
    step(4);
    // Ends the untagged "cupIn" after 4 frames and the cup's own delay as well, but not the loop
    // with tag 5. Skipping puts the shelf at the last frame of "late", 400.
    layout_->playAnimationOnly("late", true)->skipToEndAndStop();
    EXPECT_EQ(x("shelf"), 400);
    EXPECT_EQ(cup->getNumberOfRunningActions(), 0u);

    step(21);
    // The cup stays where frame 4 left it. The loop has run 4 + 21 = 25 frames of its 20, so it is
    // 5 frames into its second round, at frame 25.
    EXPECT_EQ(std::pair(x("cup"), x("shelf")), std::pair(140, 250));
    layout_->rewindAndStopByTag(5);
    step();
    // Rewinding puts the shelf back at frame 20, the start of the looped clip.
    EXPECT_EQ(x("shelf"), 200);
    EXPECT_EQ(layout_->getNumberOfRunningActions(), 0u);
}

TEST_F(LayoutClipTest, EditedKeysBelongToOnePlay) {
    const struct {
        std::function<void(QoActionTimeline*)> edit;
        int cupAtFrame5;
    } cases[] = {
        {[](auto* clip) {
             // Unedited, frame 5 gives 150, halfway from 100 to 200; an offset moves both keys, so
             // 120.
             clip->setPositionFrameOffset("cup", {-30, 0});
         },
         120},
        {[](auto* clip) {
             // An offset for another node leaves the cup's keys as they are.
             clip->setPositionFrameOffset("shelf", {-30, 0});
         },
         150},
        {[](auto* clip) {
             clip->setPositionFrameOffset({30, 0});
         },
         180},
        {[](auto* clip) { clip->setFirstKeyframePosition(); }, 100},
        {[](auto* clip) {
             // Halfway from 100 to 500.
             clip->setLastKeyframePosition({500, 0});
         },
         300},
        {[](auto* clip) {
             // Halfway from 400 to 200.
             clip->setKeyframePosition(0, {400, 0});
         },
         300},
        {[](auto* clip) {
             // The cup has keys 0 and 1, so index 2 changes nothing.
             clip->setKeyframePosition(2, {400, 0});
         },
         150},
    };
    for (const auto& [edit, cupAtFrame5] : cases) {
        // `setFirstKeyframePosition` without an argument takes the node's current position, so x
        // must be known before the edit: halfway from 0 to 200 is 100. The later cases also show
        // that no edit outlives its play.
        layout_->getSubNode("cup")->setPositionX(0);
        edit(layout_->playAnimation("cupIn", true));
        step(5);
        EXPECT_EQ(x("cup"), cupAtFrame5);
    }
}

TEST_F(LayoutClipTest, ATargetIsDrivenInPlaceOfTheLayoutsNodes) {
    Node* guest = add(make<Node>());
    guest->setPosition({1000, 30});
    layout_->playAnimationRelative(guest, "cupIn");
    // The clip runs for the guest, so stopping the layout's animations does not end it.
    layout_->stopAllAnimation();
    step(10);
    // The key's own value is added to where the guest began, 1000 + 200, and not the 100 by which
    // the cup would travel.
    EXPECT_EQ(guest->getPosition(), Vec2(1200, 30));
    EXPECT_EQ(x("cup"), 100);
}

TEST_F(LayoutClipTest, AClipThatTheFileLacksEndsTheGameNamingBoth) {
    // Asking whether a clip exists is the way to handle an optional one; playing or measuring it
    // by a wrong name ends the game.
    EXPECT_FALSE(layout_->hasAnimation("optional"));
    // Writes "screen.json" anew, but `layout_` keeps the clips it has read, so "cupIn" is known to
    // one and not to the other.
    QoLayerJson* without =
        show(kNodes, R"(, "AnimationList": [], "Animation": {"Duration": 0, "Speed": 1, "Timelines": []})");
    expectEndings({
        // The child would wait for what the clip shows.
        {[&] { layout_->playFramesThen("typo", [] { ADD_FAILURE(); }); }, "the clip screen.json:typo is missing"},
        {[&] { layout_->playAnimationOnly("CupIn"); }, "the clip screen.json:CupIn is missing"},
        {[&] { layout_->getAnimationDuration("cupin"); }, "the clip screen.json:cupin is missing"},
        {[&] { without->playFramesThen("cupIn", {}); }, "the clip screen.json:cupIn is missing"},
        {[&] { layout_->getAnimationDuration(""); }, nullptr},
        {[&] { layout_->playFramesThen("cupIn", {}); }, nullptr},
    });
    step();
    // The one action is the valid "cupIn"; the wrong names started nothing.
    EXPECT_EQ(layout_->getNumberOfRunningActions(), 1u);
}

TEST_F(LayoutClipTest, EveryPropertyIsReadAndPlayedAtTheFilesSpeed) {
    QoLayerJson* layout = show(R"({"ctype": "SpriteObjectData", "Name": "twin", "ActionTag": 1},
                                  {"ctype": "SpriteObjectData", "Name": "cup", "ActionTag": 1})",
                               R"(, "AnimationList": [], "Animation": {"Duration": 20, "Speed": 2, "Timelines": [
        {"ActionTag": 1, "Property": "Scale", "Frames": [{"FrameIndex": 0, "X": 2, "Y": 0, "EasingData": {"Type": 4}},
            {"FrameIndex": 20, "X": 6, "Y": 0}]},
        {"ActionTag": 1, "Property": "RotationSkew", "Frames": [{"FrameIndex": 0, "X": 0, "Y": 0},
            {"FrameIndex": 20, "X": 720, "Y": 360}]},
        {"ActionTag": 1, "Property": "AnchorPoint", "Frames": [{"FrameIndex": 0, "X": 1, "Y": 0, "Tween": false},
            {"FrameIndex": 20, "X": 0, "Y": 0}]},
        {"ActionTag": 1, "Property": "Position", "Frames": [{"FrameIndex": 0, "X": 0, "Y": 0, "EasingData": {"Type": -1},
            "Points": [{}, {"X": 0.5, "Y": 1}, {"X": 0.5, "Y": 1}, {"X": 1, "Y": 1}]}, {"FrameIndex": 20, "X": 80, "Y": 0}]},
        {"ActionTag": 1, "Property": "CColor", "Frames": [{"FrameIndex": 0, "Color": {"R": 255, "G": 255, "B": 255}},
            {"FrameIndex": 20, "Color": {"R": 55, "G": 255, "B": 255}}]},
        {"ActionTag": 1, "Property": "Alpha", "Frames": [{"FrameIndex": 0, "Value": 100}, {"FrameIndex": 20, "Value": 0}]},
        {"ActionTag": 1, "Property": "ZOrder", "Frames": [{"FrameIndex": 0, "Value": 33}, {"FrameIndex": 20, "Value": 99}]},
        {"ActionTag": 1, "Property": "VisibleForFrame", "Frames": [{"FrameIndex": 0, "Value": true},
            {"FrameIndex": 10, "Value": false}]},
        {"ActionTag": 1, "Property": "FileData", "Frames": [
            {"FrameIndex": 0, "TextureFile": {"Type": "Normal", "Path": "blue.png"}},
            {"FrameIndex": 8, "TextureFile": {"Type": "Normal", "Path": "red.png"}}]},
        {"ActionTag": 1, "Property": "Glow", "Frames": [{}]}]})");
    layout->playAllAnimation();
    // At speed 2, five steps reach frame 10, the middle of the keys.
    step(5);

    const Node* cup = layout->getSubNode("cup");
    // The easing turns half the time into a quarter of the way: 2 + 4 * 0.25 = 3.
    EXPECT_EQ(cup->getScaleXY(), Vec2(3, 0));
    EXPECT_EQ(cup->getRotationXY(), Vec2(360, 180));
    // Without tweening the first key holds until the next one.
    EXPECT_EQ(cup->getAnchorPoint(), Vec2(1, 0));
    // The curve through the four points has x = 0.5 at its middle, where y = (3 + 3 + 1) / 8 =
    // 0.875, and 80 * 0.875 = 70. The empty first point counts as 0, 0.
    EXPECT_NEAR(cup->getPositionX(), 70, 0.01);
    EXPECT_EQ(cup->getColor(), (Color{155, 255, 255}));
    EXPECT_EQ(cup->getOpacity(), 50);
    // The order in depth jumps from key to key and is not interpolated.
    EXPECT_EQ(cup->getLocalZOrder(), 33);
    // A key takes effect on its own frame, here 10.
    EXPECT_FALSE(cup->isVisible());
    // The size of red.png, whose key at frame 8 has passed.
    EXPECT_EQ(cup->getContentSize(), (Size{40, 20}));
    // Two nodes share ActionTag 1, and the later one in the file is driven. The unknown "Glow" is
    // passed over without its frames being read.
    EXPECT_EQ(layout->getSubNode("twin")->getScale(), 1);
}

TEST_F(LayoutClipTest, ANestedLayoutPlaysOnlyItsOwnTimeline) {
    writeLayout("prop.json", kNodes, kClips);
    const struct {
        std::string keys;
        std::pair<int, int> cupAndShelf;
    } cases[] = {
        {R"("SingleFrameIndex": 3)", {130, 200}},
        {R"("InnerActionType": "NoLoopAction", "CurrentAniamtionName": "cupIn")", {200, 200}},
        {R"("InnerActionType": "LoopAction", "CurrentAniamtionName": "cupIn")", {140, 200}},
        // The outer timeline has 25 frames left, and the inner one gets no more.
        {R"("InnerActionType": "NoLoopAction")", {200, 250}},
    };
    for (const auto& [keys, cupAndShelf] : cases) {
        QoLayerJson* outer = show(
            R"({"ctype": "ProjectNodeObjectData", "Name": "prop", "ActionTag": 9, "FileData": {"Path": "prop.json"}})",
            R"(, "AnimationList": [], "Animation": {"Duration": 30, "Speed": 1, "Timelines": [
                     {"ActionTag": 1, "Property": "Alpha", "Frames": [{"FrameIndex": 0, "Value": 0}]},
                     {"ActionTag": 9, "Property": "ActionValue", "Frames": [{"FrameIndex": 5, )" +
                keys + "}]}]}");
        // Lets `x` read the nodes of the nested layout.
        layout_ = outer->getSubLayerJson("prop");
        outer->playAllAnimation();
        // The outer key at frame 5 starts the inner clip, which leaves 39 - 5 = 34 frames. The
        // loop goes on after the outer end at 30 and stands 4 frames into its fourth round, at
        // 140; the nameless play stops after 25 frames, with the shelf at 250.
        step(39);
        EXPECT_EQ(std::pair(x("cup"), x("shelf")), cupAndShelf) << keys;
        // The outer timeline fades ActionTag 1, which the inner cup also bears; tags count within
        // their own layout.
        EXPECT_EQ(layout_->getSubNode("cup")->getOpacity(), 255);
    }
}

}
}
