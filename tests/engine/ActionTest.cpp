/*
 * Drives the engine frame by frame and checks when actions and timers run, in what order, and what
 * they leave behind. Most tests start actions on a shared node that append letters to one string,
 * so the string records the order of calls across actions, nodes and frames. Movement is checked
 * by the node's position, rotation and scale, and the easing curves are sampled directly without
 * any node.
 */
#include <gmock/gmock.h>

#include "engine/actions/Actions.h"
#include "engine/core/Scheduler.h"
#include "tests/support/EngineTest.h"

namespace pellora {
namespace {

class ActionTest : public EngineTest {
protected:
    // The action writes into the fixture, so it must not run after the test has ended.
    Action* note(char letter) {
        return act::call([this, letter] { notes_ += letter; });
    }

    RefPtr<Node> node_ = add(make<Node>());
    std::string notes_;
};

TEST_F(ActionTest, NothingRunsBeforeTheNextFrameAndThenInOrderOfStartAcrossNodes) {
    Node* other = add(make<Node>(), -1);
    node_->runAction(note('a'));
    // 'd' is started during the first frame, so it waits for the second; the zero delay costs 'b'
    // no frame.
    other->runAction(act::sequence({act::delay(0), note('b'), act::call([&] { node_->runAction(note('d')); })}));
    node_->runAction(note('c'));
    EXPECT_EQ(notes_, "");
    step();
    EXPECT_EQ(notes_, "abc");
    step();
    EXPECT_EQ(notes_, "abcd");
}

TEST_F(ActionTest, SequencesAndRepeatsCarryLeftoverTimeAndSkipNoStep) {
    // A pass of 1 ms is far shorter than a frame, so each frame must run many: 0.25 s gives about
    // 250 notes.
    node_->runAction(act::repeat(act::sequence({act::delay(0.001f), note('x')}), 500), 7);
    wait(0.25f);
    EXPECT_NEAR(static_cast<double>(notes_.size()), 250, 1);
    wait(0.25f);
    EXPECT_EQ(notes_.size(), 500u);
    EXPECT_EQ(node_->getActionByTag(7), nullptr);

    // An endless action that takes no time runs once a frame, or the frame would never end.
    node_->runAction(act::forever(note('y')));
    step(3);
    EXPECT_EQ(notes_.substr(500), "yyy");
}

TEST_F(ActionTest, MovesAddUpAndEndExactly) {
    node_->runAction(act::moveTo(0.5f, {100.1f, 0}));
    node_->runAction(act::moveBy(0.25f, {0, 40}));
    wait(0.1f);
    // Moves must add their own change to the current position rather than overwrite it, so this 2
    // and the 40 make 42.
    node_->setPositionY(node_->getPositionY() + 2);
    wait(0.4f);
    EXPECT_LT(glm::distance(node_->getPosition(), {100.1f, 42}), 0.001f);

    node_->runAction(act::ease(act::moveTo(0.3f, {7.7f, 3.3f}), easing::kBackOut));
    wait(0.2f);
    EXPECT_LT(node_->getPositionX(), 7.7f) << "it overshoots";
    wait(0.1f);
    EXPECT_EQ(node_->getPosition(), (Vec2{7.7f, 3.3f}));
}

TEST_F(ActionTest, StartValuesAreReadWhenEachStepStartsAndRotationTakesTheShortWay) {
    node_->setRotation(350);
    const RefPtr<Action> action =
        act::sequence({act::rotateTo(0.2f, 10), act::scaleBy(0.1f, 2), act::scaleBy(0.1f, 3)});
    node_->runAction(action);
    wait(0.1f);
    // From 350 to 10 the short way is 20 degrees, halfway at 0; the long way would be at 180.
    EXPECT_NEAR(node_->getRotation(), 0, 0.01f);
    wait(0.3f);
    EXPECT_FLOAT_EQ(node_->getScale(), 6);

    // The second run starts from scale 6, so it ends at 6 * 2 * 3 = 36.
    node_->runAction(action);
    wait(0.4f);
    EXPECT_FLOAT_EQ(node_->getScale(), 36);
}

TEST_F(ActionTest, ACallbackMayStopItsActionRestartItsTagOrRemoveItsNode) {
    const auto replace = [&] {
        node_->stopActionByTag(1);
        // 'c' still follows the removal at once, but '!' lies behind a delay and is dropped with
        // the node's actions.
        node_->runAction(act::sequence({note('b'), act::removeSelf(), note('c'), act::delay(0), note('!')}), 1);
    };
    node_->runAction(act::forever(act::sequence({act::delay(0.001f), note('a'), act::call(replace)})), 1);
    wait(1);
    EXPECT_EQ(notes_, "abc");
    EXPECT_EQ(node_->getParent(), nullptr);
}

TEST_F(ActionTest, ActionsWaitOutsideTheSceneAndSurviveRemovalWithoutCleanUp) {
    node_->runAction(act::moveBy(1, {60, 0}));
    wait(0.5f);
    node_->removeFromParent(false);
    wait(2);
    EXPECT_NEAR(node_->getPositionX(), 30, 0.01f);
    add(node_.get());
    wait(0.5f);
    EXPECT_FLOAT_EQ(node_->getPositionX(), 60);
}

TEST_F(ActionTest, TimersRunInOrderNeverInTheFrameThatMadeThemAndMayChangeThemselves) {
    Scheduler& scheduler = Scheduler::instance();
    node_->runAction(act::call([&] { scheduler.scheduleOnce(this, "late", 0, [&] { notes_ += 'c'; }); }));
    scheduler.scheduleOnce(this, "first", 0, [&] { notes_ += '!'; });
    // The same key replaces the timer above, so '!' is never noted.
    scheduler.scheduleOnce(this, "first", 0, [&] { notes_ += 'a'; });
    node_->schedule("again", 0, [&](float) {
        node_->unschedule("again");
        node_->scheduleOnce("again", 0.1f, [&] { notes_ += 'd'; });
        // The callback still uses its captures after unscheduling itself, so it must stay alive
        // until it returns.
        notes_ += 'b';
    });
    step();
    EXPECT_EQ(notes_, "ab");
    // 0.1 s is six frames: five bring only 'c', the sixth brings 'd'.
    step(5);
    EXPECT_EQ(notes_, "abc");
    step();
    EXPECT_EQ(notes_, "abcd");
}

TEST(EasingTest, EveryCurveIsContinuousFromZeroToOne) {
    using namespace easing;
    for (const auto curve : {Power, Sine, Exponential, Circle, Elastic, Back, Bounce}) {
        for (const auto ends : {In, Out, InOut}) {
            const Easing easing{curve, ends, curve == Power ? 3 : kElasticPeriod};
            EXPECT_EQ(easing(0), 0);
            EXPECT_EQ(easing(1), 1);
            // A jump where two halves of a curve meet would show between neighbouring samples.
            for (int i = 0; i < 1000; ++i)
                ASSERT_NEAR(easing(i / 1000.f), easing((i + 1) / 1000.f), 0.05f) << int(curve);
        }
    }
}

}
}
