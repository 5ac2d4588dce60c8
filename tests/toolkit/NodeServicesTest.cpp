// What the mix-in does for a node besides touches, the small actions, and the button's behaviour.
#include <gmock/gmock.h>

#include <set>

#include "ZuFramework/toolkit/QoActions.h"
#include "ZuFramework/toolkit/QoButton.h"
#include "ZuFramework/toolkit/QoLayer.h"
#include "ZuFramework/utils/QoUtils.h"
#include "engine/actions/Actions.h"
#include "engine/scene/ColorLayer.h"
#include "engine/text/Label.h"
#include "tests/support/EngineTest.h"
#include "tests/support/RecordingBridge.h"
#include "tests/support/Wave.h"

namespace pellora {
namespace {

template <class T>
T* addChildTo(Node* parent) {
    T* child = make<T>();
    parent->addChild(child);
    return child;
}

// Three points that are not on one line fix an affine transform, so if they land together, the
// nodes agree in position, rotation, scale and skew, whatever their parents are.
void expectSameOnScreen(const Node& a, const Node& b) {
    for (const Vec2& point : {Vec2{0, 0}, Vec2{10, 0}, Vec2{0, 10}}) {
        EXPECT_LT(glm::distance(a.convertToWorldSpace(point), b.convertToWorldSpace(point)), 0.01f);
    }
}

class NodeServicesTest : public EngineTest {
protected:
    // Gives a parent with its own transform, so that a position taken over from another space
    // without converting comes out wrong.
    Node* addSpace(Vec2 position, float scale, float rotation) {
        Node* space = add(make<Node>());
        space->setPosition(position);
        space->setScale(scale);
        space->setRotation(rotation);
        return space;
    }
};

TEST_F(NodeServicesTest, FlyingHomeDisablesTheNodeOnItsWay) {
    QoSprite* prop = add(QoSprite::create());
    auto* child = addChildTo<QoSprite>(prop);
    prop->setPosition({100, 50});
    prop->saveCurrentProperties();
    prop->setPosition({300, 50});
    bool home = false;
    // The flight takes 0.2 s after a delay of 0.1 s. At 0.2 s half of it is done, so x has gone
    // from 300 to 200 on its way to 100.
    prop->restoreSavedPosition(0.2f, false, true, true, 0.1f, [&] { home = true; });
    wait(0.2f);
    EXPECT_NEAR(prop->getPositionX(), 200, 0.1);
    EXPECT_FALSE(child->isEnabled() || home);
    wait(0.1f);
    EXPECT_EQ(prop->getPosition(), Vec2(100, 50));
    EXPECT_TRUE(child->isEnabled() && home);
}

TEST_F(NodeServicesTest, EnabledStatesAreSavedThroughFrameworkChildrenOnly) {
    QoLayer* root = QoLayer::create();
    auto* child = addChildTo<QoSprite>(root);
    auto* grandchild = addChildTo<QoSprite>(child);
    // The walk over the children stops at a node without the mix-in, so this sprite behind a plain
    // one keeps its state.
    auto* behindPlain = addChildTo<QoSprite>(addChildTo<Node>(root));
    child->setEnabled(false);
    root->saveCurrentEnabled(true);
    root->setEnabled(false, true);
    EXPECT_FALSE(grandchild->isEnabled());
    EXPECT_TRUE(behindPlain->isEnabled());
    root->restoreSavedEnabled(true);
    EXPECT_TRUE(root->isEnabled() && !child->isEnabled() && grandchild->isEnabled());
    root->setSavedEnabled(false, true);
    EXPECT_TRUE(grandchild->getSavedEnabled());
}

TEST_F(NodeServicesTest, FadesReachTheChildrenOfANodeThatDoesNotCascade) {
    QoLayer* layer = add(QoLayer::create());
    // Without cascading, the layer's own opacity would not show in its children, so the fade has
    // to run on them directly.
    layer->setCascadeOpacityEnabled(false);
    auto* prop = addChildTo<QoSprite>(layer);
    auto* plain = addChildTo<Node>(layer);
    auto* grandchild = addChildTo<Node>(plain);
    prop->setSavedOpacity(100);

    layer->runActionFadeOut(0.1f, 0.1f, true, 0);
    wait(0.2f);
    EXPECT_TRUE(!layer->isVisible() && prop->isVisible() && plain->isVisible());
    EXPECT_EQ(prop->getOpacity() + plain->getOpacity(), 0);
    EXPECT_EQ(layer->getOpacity(), kOpaque);
    // The fade goes one level down: what lies below a plain child keeps its own opacity.
    EXPECT_EQ(grandchild->getOpacity(), kOpaque);

    plain->setVisible(false);
    layer->runActionFadeInSavedOpacity(0.1f, 0, true, 1);
    wait(0.1f);
    EXPECT_TRUE(layer->isVisible() && plain->isVisible());
    EXPECT_EQ(prop->getOpacity(), 100);
    EXPECT_EQ(plain->getOpacity(), kOpaque);

    prop->setOpacity(80);
    // The current 80 becomes the goal, and the fade starts from 0 at once, before any time has
    // passed.
    prop->runActionFadeInCurrentOpacity(0.1f);
    EXPECT_EQ(prop->getOpacity(), 0);
    wait(0.1f);
    EXPECT_EQ(prop->getOpacity(), 80);
}

TEST_F(NodeServicesTest, MovingOutAndInEndsAtHome) {
    QoSprite* prop = add(QoSprite::create());
    prop->setPosition({10, 20});
    prop->runActionMoveOut(0.1f, {100, 0});
    wait(0.1f);
    EXPECT_FALSE(prop->isVisible());
    prop->runActionMoveIn(0.1f, {0, 100}, 0.1f);
    // Still within the 0.1 s delay: the sprite waits unseen at its home plus the offset, (10, 20)
    // + (0, 100). Home is still the place before the move out.
    wait(0.05f);
    EXPECT_EQ(prop->getPosition(), Vec2(10, 120));
    EXPECT_FALSE(prop->isVisible());
    wait(0.15f);
    EXPECT_LT(glm::distance(prop->getPosition(), Vec2(10, 20)), 0.01f);
    EXPECT_TRUE(prop->isVisible());
}

TEST_F(NodeServicesTest, FollowingCrossesSpacesAndEndsWithEitherNode) {
    auto* leader = addChildTo<QoSprite>(addSpace({100, 50}, 2, 30));
    auto* follower = addChildTo<QoSprite>(addSpace({-40, 10}, 0.5f, -70));
    follower->followNode(leader, {}, true, true);
    // Moved only after the following began, so the step has to carry the new place through both
    // parents' transforms.
    leader->setPosition({30, 40});
    step();
    expectSameOnScreen(*leader, *follower);

    leader->removeFromParent();
    step(2);
    EXPECT_EQ(follower->getFollowingNode(), nullptr);

    follower->followNode(&scene(), {5, 0});
    step();
    EXPECT_EQ(follower->getPosition(), follower->getPositionFromNode(&scene()) + Vec2(5, 0));
    follower->removeFromParent();
    step(2);
}

TEST_F(NodeServicesTest, ACloneLiesOverItsSourceWithWhatWasAskedFor) {
    auto* source = addChildTo<QoLayer>(addSpace({100, 50}, 2, 30));
    source->setLocalZOrder(7);
    source->setContentSize({});
    source->setPosition({30, 40});
    source->setName("cherry");
    source->setUserTag(4);
    source->setOnClick([](Node*, QoTouchEvent&) {});
    source->addChild(QoSprite::create(), 2, 11);
    source->addChild(make<Sprite>(), 3, 12);
    source->addChild(make<Node>());
    auto* backdrop = make<ColorLayer>(kGray, 90, Size{30, 20});
    backdrop->setIgnoreAnchorPointForPosition(false);
    source->getProtectedNode()->addChild(backdrop, 0, QoLayer::kBackdropTag);
    Node* hand = addSpace({-40, 10}, 0.5f, -70);

    const QoBase* bare = source->cloneToNode(hand, QoBase::kKeepZOrder, false, false);
    expectSameOnScreen(*source, *bare->nodeInstance());
    EXPECT_EQ(hand->getChildByName("cherry")->getLocalZOrder(), 7);
    EXPECT_EQ(bare->getUserTag(), 4);
    EXPECT_FALSE(bare->isClickAble());
    // Of the three children the bare clone has one and the full clone two, among them the sprite
    // tagged 12. The backdrop hangs on the protected node and is not counted.
    EXPECT_EQ(bare->nodeInstance()->getChildrenCount(), 1);

    QoBase* full = source->cloneToNode(hand, 150, true, true);
    EXPECT_TRUE(full->isClickAble());
    EXPECT_EQ(full->nodeInstance()->getLocalZOrder(), 150);
    EXPECT_EQ(full->nodeInstance()->getChildrenCount(), 2);
    EXPECT_EQ(full->nodeInstance()->getChildByTag(12)->getLocalZOrder(), 3);
    EXPECT_EQ(full->getProtectedNode()->getChildByTag(QoLayer::kBackdropTag)->getBoundingBox(),
              backdrop->getBoundingBox());
}

TEST_F(NodeServicesTest, SmallActionsActOnTheRightNodeAndSurviveItsAbsence) {
    QoSprite* runner = add(QoSprite::create());
    Node* other = add(make<Node>());
    // Never given a parent, so nothing here keeps it for the 0.1 s until the sequence reaches its
    // show action, which must then do without it.
    Node* doomed = make<Node>();
    runner->runAction(act::sequence({act::delay(0.1f), QoActionHide::create(other), QoActionShow::create(doomed),
                                     QoActionSetZOrder::create(9), QoActionSetUserTag::create(2.5f)}));
    // A plain node has no enabled state, so this action has nothing to change and must not fail.
    other->runAction(QoActionSetEnabled::create(false));
    wait(0.1f);
    EXPECT_TRUE(runner->isVisible() && !other->isVisible());
    EXPECT_EQ(runner->getLocalZOrder(), 9);
    EXPECT_EQ(runner->getUserTag(), 2.5f);
}

TEST_F(NodeServicesTest, ARandomDelayIsDrawnAtEveryStart) {
    Action* delay = QoActionDelayTimeRandom::create(0.1f, 0.3f);
    // The duration is read from `delay` itself after each run, so five different values show that
    // it is drawn anew each time; a value drawn once would leave a single entry.
    std::set<float> durations;
    scene().runAction(
        act::repeat(act::sequence({delay, act::call([&] { durations.insert(delay->getDuration()); })}), 5));
    // Five delays below 0.3 s end within 1.5 s even at their longest.
    wait(1.5f);
    ASSERT_EQ(durations.size(), 5);
    EXPECT_GE(*durations.begin(), 0.1f);
    EXPECT_LT(*durations.rbegin(), 0.3f);
    EXPECT_EQ(QoActionDelayTimeRandom::create(1, 1)->getDuration(), 1);
}

class ButtonTest : public EngineTest {
protected:
    static constexpr Vec2 kCenter{200, 200};

    QoButton* addButton(QoButton::ClickAniType type) {
        QoButton* button = QoButton::create();
        button->setContentSize({100, 100});
        button->setPosition(kCenter);
        // On screen the button is 50 wide and reaches from 175 to 225. A scale other than 1 also
        // shows whether an animation returns to the button's own scale.
        button->setScale(0.5f);
        button->setClickAniType(type)->setOnClick([this](Node*, QoTouchEvent&) { ++clicks_; });
        return add(button);
    }

    int clicks_ = 0;
};

TEST_F(ButtonTest, ABouncingButtonDropsClicksUntilItRests) {
    QoButton* button = addButton(QoButton::ClickAniType::Bounce);
    const RecordingBridge bridge;
    QoUtils::addEffect("pop", assets_.write("pop.wav", makeWave(2)));
    button->setClickSoundName("pop");
    tap(kCenter);
    wait(0.5f);
    tap(kCenter);
    EXPECT_EQ(clicks_, 1);
    const int nextSound = QoUtils::playEffect("pop");
    // Sound numbers go up by one with each play, so the click's sound is `nextSound - 1`. Had the
    // dropped tap sounded too, the first click's would be `nextSound - 2` and still be playing.
    EXPECT_TRUE(QoUtils::isEffectPlaying(nextSound - 1));
    EXPECT_FALSE(QoUtils::isEffectPlaying(nextSound - 2));
    wait(0.1f);
    EXPECT_EQ(button->getScale(), 0.5f);
    tap(kCenter);
    EXPECT_EQ(clicks_, 2);
}

TEST_F(ButtonTest, ASquashingButtonFollowsTheFingerOnAndOffWithoutMoving) {
    QoButton* button = addButton(QoButton::ClickAniType::Squash);
    button->setNormalAniType(QoButton::NormalAniType::Breathe);
    const auto settledScaleY = [&] {
        wait(0.6f);
        return button->getScaleY();
    };
    press(kCenter);
    // Pressed, the button shrinks to 0.8 of its own height: 0.5 * 0.8 = 0.4.
    EXPECT_FLOAT_EQ(settledScaleY(), 0.4f);
    moveFinger({400, 200});
    EXPECT_FLOAT_EQ(settledScaleY(), 0.5f);
    moveFinger(kCenter);
    EXPECT_FLOAT_EQ(settledScaleY(), 0.4f);
    lift(kCenter);
    // The idle breathing is back by now and moves the scale a little, hence the wider tolerance.
    EXPECT_NEAR(settledScaleY(), 0.5f, 0.01);
    EXPECT_EQ(button->getPosition(), kCenter);
    // The finger left the button and came back before it was lifted, and this touch makes no
    // click.
    EXPECT_EQ(clicks_, 0);

    EXPECT_NE(button->getActionByTag(QoButton::kIdleTag), nullptr);
    button->setNormalAniType(QoButton::NormalAniType::None);
    EXPECT_EQ(button->getNumberOfRunningActions(), 0);
    tap(kCenter);
    EXPECT_EQ(clicks_, 1);
}

TEST_F(ButtonTest, AStyledTitleIsMadeOnlyOnce) {
    QoButton* button = addButton(QoButton::ClickAniType::None);
    button->setTitleSystemFont("Go", "Any", 20, kGray);
    button->setTitle("Stop", "", 30, kBlack);
    const Label* title = button->getTitleControl();
    // The second call finds a title already there, so its text is not taken over.
    EXPECT_EQ(title->getString(), "Go");
    // This is the middle of the 100 by 100 content size in the button's own space, which its scale
    // of 0.5 does not change.
    EXPECT_EQ(title->getPosition(), Vec2(50, 50));
    button->setTitle("");
    EXPECT_FALSE(title->isVisible());
}

}
}
