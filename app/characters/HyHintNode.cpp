/*
 * Adds up idle time frame by frame and calls the module's tip when it reaches a threshold, 3 s
 * unless a longer animation has raised it. The tip can answer with one of the play methods, which
 * move the hand or the finger. A play method first clears away what was showing, so a new hint
 * replaces the old one. The hand comes from initHand and the finger from initClickHand, which have
 * to run before their hints can show.
 */
#include "app/characters/HyHintNode.h"

#include <algorithm>
#include <limits>

#include "ZuFramework/toolkit/QoActions.h"
#include "ZuFramework/toolkit/QoSkeletonAnimation.h"
#include "ZuFramework/toolkit/QoSprite.h"
#include "ZuFramework/utils/QoUtils.h"
#include "app/core/Pictures.h"
#include "engine/actions/Actions.h"
#include "engine/core/Clock.h"

namespace pellora {
namespace {

constexpr int kZOrder = 1000;
// These tags let isPlayingAction find the two kinds of hint it counts; a hint that runs once
// carries none.
constexpr int kRepeatingHandTag = 10025;
constexpr int kDelayedHandTag = 10026;

constexpr float kHandFade = 0.2f;
constexpr float kHandTravel = 1;
constexpr float kHandRest = 3;
constexpr float kFingerFade = 0.3f;
constexpr float kFingerPause = 2;
/// From the fingertip to the skeleton's origin.
constexpr Vec2 kFingerOffset{40, -40};

// The hand is made transparent before it is shown, so that it does not flash up at full opacity
// ahead of the fade.
Action* appear() {
    return act::sequence({act::fadeOut(0), act::show(), act::fadeIn(kHandFade)});
}

}

HyHintNode* HyHintNode::addTo(Node* module, Callback gameTips) {
    auto* hint = make<HyHintNode>();
    hint->setGamTip(std::move(gameTips));
    hint->initHand(pictures::kHintHand);
    module->addChild(hint, kZOrder);
    return hint;
}

void HyHintNode::initHand(const std::string& file) {
    hand_ = QoSprite::create(file);
    // Puts this corner of the picture, not its middle, on the points that a hint is given.
    hand_->setAnchorPoint({0, 1});
    hand_->setVisible(false);
    addChild(hand_, kZOrder);
}

void HyHintNode::initClickHand() {
    // A hint that the child can play without.
    finger_ = QoSkeletonAnimation::createWithFile("game/skeleton/finger/finger");
    if (!finger_) return;
    finger_->setVisible(false);
    addChild(finger_, kZOrder);
}

void HyHintNode::enabled(std::string step, bool startNow, std::string key) {
    setTipStep(std::move(step));
    setTipKey(std::move(key));
    setIsTips(true);
    startNow ? startTips() : resetUnHandleTime();
}

void HyHintNode::disabled() {
    setIsTips(false);
    // Also drops a tip that startTips has asked for, which would come even with the counting off.
    resetUnHandleTime();
    stopHandleTips();
    stopClickHandTipsAni();
}

void HyHintNode::resetUnHandleTime() {
    idleThreshold_ = kIdleSeconds;
    idleTime_ = 0;
}

void HyHintNode::startTips() {
    // Infinity passes whatever threshold is set, and does so even while no idle time is being
    // counted.
    idleTime_ = std::numeric_limits<float>::infinity();
}

void HyHintNode::update(float dt) {
    if (countsIdleTime_) idleTime_ += dt;
    if (idleTime_ + kTimeTolerance < idleThreshold_) return;
    // Has to come before the tip: the tip may raise the threshold through playHandleBezierAni, and
    // a later reset would undo that.
    resetUnHandleTime();
    // A copy is called, so that the tip may put another in its place with setGamTip while it runs.
    if (const Callback tip = gameTips_) tip();
}

void HyHintNode::playHandleTipsAni(Vec2 from, Vec2 to, bool repeat, float delay) {
    stopHandleTips();
    // Holds copies of the points, as it may run after this method has returned. One round takes
    // 0.2 + 1 + 0.2 + 3 = 4.4 s, the rest at its end included.
    const auto start = [=, this] {
        Action* once = act::sequence({act::place(from), appear(), act::moveTo(kHandTravel, to), act::fadeOut(kHandFade),
                                      act::hide(), act::delay(kHandRest)});
        repeat ? hand_->runAction(act::forever(once), kRepeatingHandTag) : hand_->runAction(once);
    };
    if (delay <= 0) return start();
    hand_->runAction(act::after(delay, start), kDelayedHandTag);
}

void HyHintNode::playHandleTipsAniEx(Vec2 from, Vec2 to) {
    stopHandleTips();
    Action* toAndFro = act::forever(act::sequence({act::moveTo(kHandTravel, to), act::moveTo(kHandTravel, from)}));
    // The fade-in stands outside the endless part, so the hand appears once and then stays visible
    // on its way, 1 s for each leg.
    hand_->runAction(act::sequence({act::place(from), appear(), toAndFro}), kRepeatingHandTag);
}

void HyHintNode::playHandleBezierAni(const std::string& file, int /*ignored*/, float segmentDuration, bool closed) {
    stopHandleTips();
    std::vector<Action*> steps{appear()};
    for (const auto& curve : QoUtils::readBezierActionPlist(file, segmentDuration, closed)) {
        steps.insert(steps.end(), curve.begin(), curve.end());
    }
    steps.push_back(act::fadeOut(kHandFade));
    // Keeps the next tip from cutting this animation short: if it lasts 5 s, the tip waits for 5 +
    // 3 = 8 idle seconds. The next resetUnHandleTime brings the threshold back to 3 s.
    idleThreshold_ = hand_->runAction(act::sequence(steps))->getDuration() + kIdleSeconds;
}

void HyHintNode::stopHandleTips() {
    if (!hand_) return;
    hand_->stopAllActions();
    hand_->setPosition({0, 0});
    hand_->setVisible(false);
}

bool HyHintNode::isPlayingAction() const {
    return hand_ && (hand_->getActionByTag(kRepeatingHandTag) || hand_->getActionByTag(kDelayedHandTag));
}

void HyHintNode::playClickHandTipsAni(Vec2 position, const std::string& animation) {
    // Leaves the idle counting off until it is switched on again, even if there is no finger to
    // show.
    disabled();
    if (!finger_) return;
    const auto fadeInTapping = [this, animation] {
        finger_->runActionFadeIn(kFingerFade);
        finger_->playAnimation(animation, true);
    };
    const auto fadeOut = [this] { finger_->runActionFadeOut(kFingerFade); };
    finger_->setPosition(position + kFingerOffset);
    finger_->setVisible(true);
    fadeInTapping();
    // Each wait starts when the fade before it has ended: 4.6 s a round.
    finger_->runAction(act::forever(act::sequence({act::after(kFingerPause, fadeOut), act::delay(kFingerFade),
                                                   act::after(kFingerPause, fadeInTapping), act::delay(kFingerFade)})));
}

void HyHintNode::stopClickHandTipsAni() {
    if (!finger_) return;
    finger_->stopAllAnimation();
    finger_->stopAllActions();
    finger_->setVisible(false);
}

float HyHintNode::dropGoods(const std::vector<Node*>& nodes, const Callback& started, const Callback& landed,
                            Callback finished, float delay) {
    constexpr Vec2 kBounce{0, 20};
    constexpr float kAfterLast = 0.01f;
    float longest = 0;
    for (Node* node : nodes) {
        auto* sprite = dynamic_cast<QoSprite*>(node);
        // Sprites earlier in the list are already falling by now, but neither `started` nor
        // `finished` is called.
        if (!sprite) return -1;
        const Vec2 home = sprite->getSavedPosition();
        Action* fall = act::sequence({act::show(), act::delay(delay), QoActionDelayTimeRandom::create(0.1f, 0.4f),
                                      act::moveTo(0.3f, home), act::call(landed), act::moveTo(0.1f, home + kBounce),
                                      act::moveTo(0.1f, home)});
        // The random waits differ from sprite to sprite, so the longest fall decides when
        // `finished` comes. With no nodes it stays 0, and `finished` comes after 0.01 s.
        longest = std::max(longest, sprite->runAction(fall)->getDuration());
        sprite->restoreSavedRotation();
    }
    if (finished) scheduleOnce("dropGoodsEnd", longest + kAfterLast, std::move(finished));
    if (started) started();
    return longest + kAfterLast;
}

}
