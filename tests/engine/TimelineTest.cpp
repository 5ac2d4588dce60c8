/*
 * Plays a timeline frame by frame and checks the node's position and the callbacks it triggers.
 * Tracks hold keys for a node or for events; the fixture's callbacks append to heard_, so one list
 * shows both what was reported and in which order. Time moves either through step, one tick after
 * another, or through tickOnce, which packs many frames into a single update. Tests add their
 * tracks first, then choose a range with gotoFrameAndPlay or a pose with gotoFrameAndPause.
 */
#include <gmock/gmock.h>

#include "engine/actions/ActionRunner.h"
#include "engine/timeline/Timeline.h"
#include "engine/timeline/Track.h"
#include "tests/support/EngineTest.h"

namespace pellora {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class TimelineTest : public EngineTest {
protected:
    TimelineTest() {
        // The position is read inside the callback, so the entry also shows whether the last pose
        // was written before the call.
        timeline_->setLastFrameCallback([this] { heard_.push_back("end at " + std::to_string(x())); });
        timeline_->setFrameEventCallback([this](const std::string& event) { heard_.push_back(event); });
        // The scene runs the timeline, not node_, so removing an animated node does not take the
        // timeline with it.
        scene().runAction(timeline_);
    }

    template <class Frame, class T>
    void addTrack(Node* node, std::initializer_list<std::pair<int, T>> keys, Tween tween = {}, bool tweened = true) {
        Track track(1);
        for (const auto& [frame, value] : keys) {
            auto key = std::make_unique<Frame>(value);
            key->frameIndex = frame;
            key->tween = tween;
            key->tweened = tweened;
            track.addKey(std::move(key));
        }
        track.setNode(node);
        timeline_->addTrack(std::move(track));
    }
    void addMoves(std::initializer_list<std::pair<int, Vec2>> keys) { addTrack<PositionFrame>(node_, keys); }
    void addEvents(std::initializer_list<std::pair<int, const char*>> keys) { addTrack<EventFrame>(nullptr, keys); }
    // One update that spans that many frames at 60 a second, which makes the timeline cross
    // several keys at once.
    static void tickOnce(float frames) { ActionRunner::instance().update(frames / 60); }
    // Rounding hides the small float errors of adding up ticks.
    int x() const { return static_cast<int>(std::lround(node_->getPositionX())); }

    RefPtr<Node> node_ = add(make<Node>());
    RefPtr<Timeline> timeline_ = make<Timeline>(100, 1.f);
    std::vector<std::string> heard_;
};

TEST_F(TimelineTest, ShowsAFrameATickAndEndsOnItsLastPose) {
    addMoves({{10, {100, 0}}, {40, {400, 0}}});
    timeline_->gotoFrameAndPlay(10, 40, false);
    // Starting to play writes no pose; the first tick does.
    EXPECT_EQ(x(), 0);

    step(29);
    // 29 ticks from frame 10 reach frame 39: 100 + 300 * 29 / 30 = 390.
    EXPECT_EQ(x(), 390);
    EXPECT_THAT(heard_, IsEmpty());
    step();
    EXPECT_FALSE(timeline_->isRunning());
    step(5);
    // The further ticks after the end must not report it again.
    EXPECT_THAT(heard_, ElementsAre("end at 400"));
}

TEST_F(TimelineTest, LeavesTheNodeAloneWhereNothingMoves) {
    addMoves({{5, {50, 0}}, {10, {100, 0}}, {20, {100, 0}}, {30, {200, 0}}});
    timeline_->gotoFrameAndPlay(0, 100, false);
    // After each run of ticks the node is put at -1, where it stays unless the track writes.
    for (const auto& [ticks, expected] :
         {std::pair{1, 50}, {3, -1}, {3, 70}, {3, 100}, {9, -1}, {6, 150}, {5, 200}, {9, -1}}) {
        // The runs end at frames 1, 4, 7, 10, 19, 25, 30 and 39. Frame 1 shows the first key's
        // value although that key is at 5, and frame 7 gives 50 + 50 * 2 / 5 = 70. Between the
        // equal keys at 10 and 20, and after the last key, nothing is written.
        step(ticks);
        EXPECT_EQ(x(), expected) << "at frame " << timeline_->getCurrentFrame();
        node_->setPositionX(-1);
    }
}

TEST_F(TimelineTest, ALongTickFiresEveryEventOnceInOrder) {
    addMoves({{10, {0, 0}}, {30, {300, 0}}});
    addEvents({{9, "before"}, {10, "first"}, {25, "third"}, {27, ""}, {31, "after"}});
    addEvents({{12, "second"}, {30, "last"}});
    timeline_->gotoFrameAndPlay(10, 30, false);
    tickOnce(2);
    tickOnce(0.25f);
    // The long tick overshoots the range by far, yet stops at 30. Events at 9 and 31 lie outside
    // and stay silent, those at both ends fire, and the two tracks are merged by frame.
    tickOnce(500);
    EXPECT_THAT(heard_, ElementsAre("first", "second", "third", "last", "end at 300"));
}

TEST_F(TimelineTest, ALoopCarriesItsLeftoverAndRepeatsItsEvents) {
    addMoves({{0, {0, 0}}, {10, {100, 0}}});
    addEvents({{0, "beat"}});
    timeline_->gotoFrameAndPlay(0, 10, true);
    tickOnce(23);
    // 23 frames are two passes of 10 with 3 left over, so the third pass stands at frame 3, where
    // x is 30. The event at frame 0 fires at the start of each pass.
    EXPECT_EQ(x(), 30);
    EXPECT_THAT(heard_, ElementsAre("beat", "end at 100", "beat", "end at 100", "beat"));

    // A loop without length has no frames to use up, so it must hold its pose instead of wrapping
    // forever.
    timeline_->gotoFrameAndPlay(5, 5, true);
    step(2);
    EXPECT_EQ(x(), 50);
    EXPECT_TRUE(timeline_->isRunning());
}

TEST_F(TimelineTest, AnEventThatEndsThePlaySilencesTheRest) {
    addEvents({{1, "one"}, {2, "two"}});
    const std::function<void()> endings[] = {[&] { timeline_->stop(); }, [&] { timeline_->gotoFrameAndPause(2); },
                                             [&] { node_->removeFromParent(); }};
    for (const auto& end : endings) {
        heard_.clear();
        // Here node_ runs the timeline, so that the third ending removes the very node that drives
        // it.
        node_->runAction(timeline_);
        timeline_->setFrameEventCallback([&](const std::string& event) {
            // The callback replaces itself and then still uses its captures, so the running
            // function must stay alive until it returns. The replacement would record "two" if it
            // came.
            timeline_->setFrameEventCallback([&](const std::string& later) { heard_.push_back(later); });
            heard_.push_back(event);
            end();
        });
        timeline_->gotoFrameAndPlay(0, 5, false);
        // Both events lie within this one tick, so the ending has to take effect between them; the
        // further steps show that nothing resumes.
        tickOnce(10);
        step(10);
        EXPECT_THAT(heard_, ElementsAre("one"));
    }
}

TEST_F(TimelineTest, TheLastFrameCallbackMayPlayOn) {
    addMoves({{0, {0, 0}}, {20, {200, 0}}});
    timeline_->setLastFrameCallback([this] {
        // Clearing the callback first keeps the end of the second play from starting it again.
        timeline_->setLastFrameCallback({});
        timeline_->gotoFrameAndPlay(10, 20, false);
    });
    timeline_->gotoFrameAndPlay(0, 5, false);
    // Five ticks end the first play, and the remaining three go from frame 10 to 13, where x is
    // 130.
    step(8);
    EXPECT_EQ(x(), 130);
}

TEST_F(TimelineTest, CanBeSteppedByHandWithoutACallback) {
    addMoves({{10, {0, 0}}, {13, {30, 0}}});
    addEvents({{11, "event"}});
    timeline_->gotoFrameAndPlay(10, 13, false);
    timeline_->gotoFrameAndPause(timeline_->getStartFrame());
    for (const int expected : {10, 20, 30}) {
        // While paused, ticks neither move the frame nor end the play. The jump below writes the
        // pose itself, without firing the event at frame 11.
        step(3);
        EXPECT_TRUE(timeline_->isRunning());
        timeline_->gotoFrameAndPause(timeline_->getCurrentFrame() + 1);
        EXPECT_EQ(x(), expected);
    }
    // The last jump reached the end frame, so one tick ends the play, here without calling the
    // last frame callback.
    step();
    EXPECT_FALSE(timeline_->isRunning());
    EXPECT_THAT(heard_, IsEmpty());
}

TEST_F(TimelineTest, OutlivesItsNodes) {
    addMoves({{0, {0, 0}}, {10, {100, 0}}});
    Node* doomed = add(make<Node>());
    // A weak pointer does not keep the node alive, so it shows whether the track does.
    const WeakPtr<Node> watch = doomed;
    addTrack<PositionFrame, Vec2>(doomed, {{0, {0, 0}}, {10, {100, 0}}});
    timeline_->gotoFrameAndPlay(0, 10, false);
    doomed->removeFromParent();
    step(10);
    EXPECT_FALSE(watch);
    EXPECT_THAT(heard_, ElementsAre("end at 100"));
}

TEST_F(TimelineTest, AnOvershootKeepsChannelsInRangeAndAnUntweenedKeyHolds) {
    constexpr int kBackOut = 26;
    addTrack<AlphaFrame, std::uint8_t>(node_, {{0, 0}, {10, 255}}, {kBackOut, {}});
    addTrack<PositionFrame, Vec2>(node_, {{0, {0, 0}}, {10, {100, 0}}}, {kBackOut, {}});
    addTrack<ScaleFrame, Vec2>(node_, {{0, {2, 2}}, {10, {4, 4}}}, {}, false);
    timeline_->gotoFrameAndPause(7);
    // The curve passes 1 before its end, which a position may follow. Opacity has to be clamped,
    // because more than 255 would wrap to a small number in 8 bits.
    EXPECT_GT(x(), 100);
    EXPECT_EQ(node_->getOpacity(), 255);
    // An untweened key keeps its value until the next key, so at frame 7 the scale is still 2.
    EXPECT_EQ(node_->getScale(), 2);
}

TEST(TweenTest, TypesNameTheirCurves) {
    // As Bezier control points these give x = 1 - (1 - t)^3 and y = t^3. At t = 0.5 that is time
    // 0.875 and progress 0.125, the custom case below; without points the time comes back
    // unchanged.
    const std::vector<Vec2> late{{0, 0}, {1, 0}, {1, 0}, {1, 1}};
    const struct {
        Tween tween;
        float time, progress;
    } cases[] = {
        {{0, {}}, 0.3f, 0.3f},
        {{2, {}}, 0.3f, easing::kSineOut(0.3f)},
        {{4, {}}, 0.5f, 0.25f},
        {{14, {}}, 0.5f, 0.96875f},
        {{23, {}}, 0.3f, 0.875f},
        {{29, {}}, 0.3f, 0.680625f},
        {{31, {}}, 0.3f, 0.3f},
        {{Tween::kCustom, late}, 0.875f, 0.125f},
        {{Tween::kCustom, {}}, 0.3f, 0.3f},
    };
    for (const auto& [tween, time, progress] : cases) EXPECT_NEAR(tween(time), progress, 1e-4) << tween.type;
}

}
}
