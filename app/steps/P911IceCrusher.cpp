/*
 * Runs the crusher step as a chain of callbacks, with propsEnabled_ and crankEnabled_ deciding
 * what the player may touch at each point. The entrance unlocks the ice cup; dropping it on the
 * machine leads through pourIce to shelfIn. From there a loop runs: a bottle is dropped, pourSyrup
 * notes its flavour, cranking adds up degrees until makePortion, and offerSyrups opens the shelf
 * again unless the ice is full. Cup and bottles are dragged as copies while the hidden original
 * marks the place to return to.
 */
#include "app/steps/P911IceCrusher.h"

#include "ZuFramework/toolkit/QoSkeletonAnimation.h"
#include "app/characters/NubaUtils.h"
#include "app/core/Common.h"
#include "app/core/GameManager.h"
#include "app/core/Pictures.h"
#include "app/desserts/IceLayer.h"
#include "app/desserts/RecipeHint.h"
#include "app/steps/kit/Endings.h"
#include "app/steps/kit/Props.h"
#include "app/steps/kit/TipBubble.h"
#include "engine/actions/Actions.h"
#include "engine/core/Text.h"
#include "engine/scene/ParticleSystem.h"

namespace pellora {
namespace {

constexpr int kHandZOrder = 200;
constexpr float kBottleGrowth = 1.1f;
constexpr float kToCrusherSeconds = 0.3f;
constexpr Vec2 kEmptyCupExit{-1000, 0};
constexpr float kEmptyCupExitSeconds = 0.5f;

// Three full turns of 360 degrees.
constexpr float kDegreesPerPortion = 1080;
constexpr float kDegreesPerShake = 5;
constexpr float kSoundTickSeconds = 0.1f;
constexpr float kFlowSeconds = 1.5f;
// Longer than kFlowSeconds, so the flow has been rewound for half a second before the bottles open
// again.
constexpr float kNextSyrupSeconds = 2;
constexpr float kOutroDelay = 1;

// All three tags are looked up on sceneLayout_, so they have to differ, or stopping one animation
// would hit another.
constexpr int kFlowTag = 200;
constexpr int kShakeTag = 201;
constexpr int kCircleHintTag = 300;

/// To `offset` from the marker, at its angle and the prop's own scale.
Action* flightTo(const Node* marker, Vec2 offset, const QoSprite* copy, const QoSprite* prop) {
    // The three actions run side by side, so the flight takes 0.3 seconds in all, not 0.9.
    return act::spawn({act::moveTo(kToCrusherSeconds, copy->getPositionFromNode(marker) + offset),
                       act::scaleTo(kToCrusherSeconds, prop->getSavedScale()),
                       act::rotateTo(kToCrusherSeconds, marker->getRotation())});
}

/// Clockwise from the right of the pivot.
float getFingerAngle(const QoSprite* crank, const QoTouchEvent& event) {
    // atan2 counts anticlockwise, so the sign is flipped to suit the crank's rotation. A finger
    // straight below the pivot gives atan2 = -90 and so 90 here: going there from the right is a
    // quarter turn forward.
    const Vec2 arm = event.touch.location - crank->getPositionWorld();
    return -toDegrees(std::atan2(arm.y, arm.x));
}

}

P911* P911::create(QoLayerJson* layout, DessertBase* dessert) {
    // The cast also yields null for a null dessert, so callers have to be ready for a null step.
    auto* ice = dynamic_cast<IceLayer*>(dessert);
    return ice ? make<P911>(layout, ice) : nullptr;
}

P911::P911(QoLayerJson* layout, IceLayer* ice)
    : StepBase(ice, layout),
      ice_(ice),
      shelf_(this),
      syrupHint_(this, "juiceHint", RepeatingHint::kIceCrusher),
      crushingSound_(this, {"P002:sfx_04", "P002:sfx_05"}, kSoundTickSeconds) {
    init();
}

void P911::init() {
    shelf_->pauseScroll();
    initTouchEvent();
    initTipHand();
    moveCupToNextStep(ice_, sceneLayout_->getSubNode("ice_pos"), true);
}

void P911::initTipHand() {
    hintHand_ = QoSprite::create(pictures::kHintHand);
    hintHand_->setVisible(false);
    addChild(hintHand_, kHandZOrder);
}

void P911::initTouchEvent() {
    for (QoSprite* bottle : props::findNumbered(sceneLayout_, "bottle%d")) {
        props::wire(bottle, props::handlersOf(this, &P911::onBottleTouchAble, &P911::onBottleWillMoveTo,
                                              &P911::onBottleTouchEnd));
        // A touch on a bottle also goes on to whatever lies beneath it, instead of ending at the
        // bottle.
        bottle->setTouchSwallowsTouches(false);
    }
    props::wire(sceneLayout_->getSubSprite("icecup"),
                props::handlersOf(this, &P911::onCupTouchAble, &P911::onCupWillMoveTo, &P911::onCupTouchEnd));
    props::wire(
        sceneLayout_->getSubSprite("crusher_circle"),
        props::handlersOf(this, &P911::onMachineTouchAble, &P911::onMachineWillMoveTo, &P911::onMachineTouchEnd));
}

void P911::onEnterTransitionDidFinish() {
    StepBase::onEnterTransitionDidFinish();
    crusherIn();
    iceIn();
    playOwnSound("P002:vo_01");
}

void P911::crusherIn() {
    playFramesThen("crusherIn");
    Common::sound.play("P002:sfx_02");
}

void P911::crusherOut() {
    playFramesThen("crusherOut");
}

void P911::iceIn() {
    playFramesThen("iceIn", [this] {
        // The cup stays locked until it has arrived, so it can't be copied while it is still
        // sliding in.
        propsEnabled_ = true;
        playTipAnim();
    });
}

// Locks the props before the delay, so that no new drag can start during the outro.
void P911::stepFinishStart(const Callback& done) {
    propsEnabled_ = false;
    stopJuiceHint();
    after(kOutroDelay, [this, done] {
        // Crusher and shelf leave together, but only the end of the shelf's exit is waited for.
        crusherOut();
        shelf_.goOut("juiceOut", [this, done] {
            // Removing the step may drop the last reference to it, and leave() below still runs on
            // this object.
            const RefPtr<Node> keepAlive = this;
            // Away first: leaving stops whatever still runs on the host's layout, which the next module shares.
            removeFromParent();
            leave(done);
        });
    });
}

// Goes by the finger's point, not by the outline of the dragged copy: a bottle that merely
// overlaps the machine doesn't count.
bool P911::isOverCrusher(const QoTouchEvent& event) const {
    return sceneLayout_->getSubLayer("collider")->containsTouchLocation(event.touch);
}

// The skeleton stays a child of the marker when the animation completes. Clearing it away is up to
// done, which is handed the node for that.
QoSkeletonAnimation* P911::playPour(const char* skeletonName, Node* marker, std::function<void(Node*)> done) {
    QoSkeletonAnimation* pour = &requireSkeleton(skeletonName);
    marker->addChild(pour);
    pour->playAnimation("aniOut");
    pour->setCompleteListener(whileOnStage([pour, done = std::move(done)](int, int) { done(pour); }));
    return pour;
}

// ---- The cup of ice cubes

void P911::playTipAnim() {
    // Positions are measured in world space and converted to this node's space, as the hand is its
    // child. With a hand of 80 by 100 and a crusher centred on x 400 with its top at 600, the
    // target is (440, 550) in the world.
    const Rect crusher = sceneLayout_->getSubSprite("crusher")->getContentRectInWorld();
    const Size hand = hintHand_->getContentScaleSize();
    const Vec2 from = convertToNodeSpace(sceneLayout_->getSubSprite("icecup")->getContentRectInWorld().center());
    const Vec2 to = convertToNodeSpace({crusher.center().x + hand.width / 2, crusher.top() - hand.height / 2});

    hintHand_->setOpacityAndChildren(0);
    hintHand_->setPosition(from);
    hintHand_->setVisible(true);
    // The jump back to the start happens while the hand is faded out, so it isn't seen. The loop
    // runs until stopTipAnim, and a second call without that would add another loop on top.
    hintHand_->runAction(act::forever(
        act::sequence({act::delay(1), act::fadeIn(0.3f), act::moveTo(1, to), act::fadeOut(0.3f), act::place(from)})));
}

void P911::stopTipAnim() {
    hintHand_->stopAllActions();
    hintHand_->setVisible(false);
}

bool P911::onCupTouchAble(QoSprite* cup, QoTouchEvent& event) {
    if (!propsEnabled_) return false;
    props::takeCopy(cup, sceneLayout_, event)->requireChild("shadow")->setVisible(false);
    cup->setVisible(false);
    stopTipAnim();
    Common::sound.play("Common:01");
    return true;
}

bool P911::onCupWillMoveTo(QoSprite* cup, QoTouchEvent& event) {
    props::keepAtFinger(props::getCopy(cup), event);
    return false;
}

void P911::onCupTouchEnd(QoSprite* cup, QoTouchEvent& event) {
    QoSprite* copy = props::releaseCopy(cup);
    if (isOverCrusher(event)) {
        // Pouring begins before the copy is removed, so the skeleton is there to take its place.
        // The original cup stays hidden from here on.
        copy->runAction(act::sequence({flightTo(sceneLayout_->getSubNode("iceAni_pos"), {}, copy, cup),
                                       act::call(whileOnStage([this] { pourIce(); })), act::removeSelf()}));
        return;
    }
    Common::sound.play("Common:moveback");
    props::returnCopy(copy, cup, whileOnStage([this] {
                          playTipAnim();
                          Common::sound.play("Common:17");
                      }));
}

void P911::pourIce() {
    playOwnSound("P002:sfx_01");
    playPour(kIceSkeleton, sceneLayout_->getSubNode("iceAni_pos"), [this](Node* emptyCup) {
        // Taken off the marker first, so that the exit of 1000 to the left is measured in the
        // layout's coordinates and not along the marker's own axes.
        NubaUtils::layerChange(emptyCup, sceneLayout_);
        emptyCup->runAction(act::sequence({act::moveBy(kEmptyCupExitSeconds, kEmptyCupExit), act::removeSelf()}));
        Common::sound.play("Common:10");
        after(kEmptyCupExitSeconds, [this] {
            savePourIceInfo();
            shelfIn();
        });
    });
}

void P911::savePourIceInfo() {
    // Written before the check, as in saveIceInfo, so that the check runs with the poured ice
    // already on record.
    miniGame().p911IcePoured = 1;
    recipeCheckCurrentStep();
}

// ---- The syrups

void P911::shelfIn() {
    // Still on since the cup arrived. It goes off here, or a bottle could be grabbed while the
    // shelf is moving.
    propsEnabled_ = false;
    const auto remind = [this] {
        if (recipeHint_) recipeHint_->showHintAgain();
    };
    shelf_.comeIn("juiceIn", remind, [this] {
        propsEnabled_ = true;
        syrupHint_.startNow();
    });
}

// Undoes the lock set in onBottleTouchAble. Reached after a bottle missed the crusher and after a
// portion that left room for more.
void P911::offerSyrups() {
    propsEnabled_ = true;
    showJuiceHint();
}

bool P911::onBottleTouchAble(QoSprite* bottle, QoTouchEvent& event) {
    if (!propsEnabled_ || !shelf_.isTouchOn(bottle, event)) return false;
    props::takeCopy(bottle, sceneLayout_, event)->setScale(bottle->getSavedScale() * kBottleGrowth);
    bottle->setVisible(false);
    getShadowOf(bottle)->setVisible(false);
    // Allows one bottle at a time. The flag stays off through the pour, the return and the
    // cranking, until offerSyrups.
    propsEnabled_ = false;
    showTipBubble(sceneLayout_->getSubNode("iceBubble"));
    stopJuiceHint();
    Common::sound.play("Common:01");
    return true;
}

bool P911::onBottleWillMoveTo(QoSprite* bottle, QoTouchEvent& event) {
    props::keepAtFinger(props::getCopy(bottle), event);
    return false;
}

void P911::onBottleTouchEnd(QoSprite* bottle, QoTouchEvent& event) {
    stopTipBubble(sceneLayout_->getSubNode("iceBubble"));
    QoSprite* copy = props::releaseCopy(bottle);
    if (!isOverCrusher(event)) {
        returnBottle(bottle, copy, [this] { offerSyrups(); });
        return;
    }
    // The flight sets the copy's own position, so half its height is added to stand its foot on
    // the marker: a copy 200 high goes 100 above it.
    const Vec2 footToMiddle{0, copy->getContentScaleSize().height / 2};
    // Unlike the cup's copy, this one isn't removed: pourSyrup hides it and then sends it back to
    // the shelf.
    copy->runAction(act::sequence({flightTo(sceneLayout_->getSubNode("icejuice_pos"), footToMiddle, copy, bottle),
                                   act::call(whileOnStage([this, bottle, copy] { pourSyrup(bottle, copy); }))}));
}

void P911::pourSyrup(QoSprite* bottle, QoSprite* copy) {
    const auto poured = [this, bottle, copy](Node* pour) {
        flavour_ = bottle->getTag();
        // Removal is left to an action because this runs inside the skeleton's own completion
        // callback, where destroying it at once would pull it away from under its caller.
        pour->runAction(act::sequence({act::hide(), act::removeSelf()}));
        copy->setVisible(true);
        returnBottle(bottle, copy, [this] {
            // The crank opens only when the bottle is back, and the bottles are still locked then,
            // so the two can't be used at once.
            crankEnabled_ = true;
            showCircleHint();
        });
    };
    copy->setVisible(false);
    QoSkeletonAnimation* pour = playPour(kSyrupSkeleton, sceneLayout_->getSubNode("icejuice_pos"), poured);
    // The bottle's tag ties its assets together: tag 3 means skin "03", node "shadow3" and, as
    // flavour_, the particle file "p002ice3".
    pour->setSkin(format("%02d", bottle->getTag()));
    pour->setScale(bottle->getScale());
    playOwnSound("P002:sfx_03");
}

void P911::returnBottle(QoSprite* bottle, QoSprite* copy, Callback done) {
    props::returnCopy(copy, bottle, whileOnStage([this, bottle, done = std::move(done)] {
                          getShadowOf(bottle)->setVisible(true);
                          done();
                      }));
}

Node* P911::getShadowOf(const QoSprite* bottle) const {
    return sceneLayout_->getSubNode(format("shadow%d", bottle->getTag()));
}

// ---- The crank

bool P911::onMachineTouchAble(QoSprite* crank, QoTouchEvent& event) {
    // Taken afresh at each touch, so lifting the finger and putting it down elsewhere on the crank
    // doesn't count as a turn.
    if (crankEnabled_) lastAngle_ = getFingerAngle(crank, event);
    return crankEnabled_;
}

bool P911::onMachineWillMoveTo(QoSprite* crank, QoTouchEvent& event) {
    stopCircleHint();
    // Asked again on each move, as makePortion can lock the crank in the middle of a drag; the
    // rest of that drag then does nothing.
    if (!crankEnabled_) return false;

    const float angle = getFingerAngle(crank, event);
    // The finger's angle jumps between 180 and -180 at the left of the pivot. A step from 175 to
    // -175 is a raw difference of -350, but has to count as a turn of 10.
    const float turn = NubaUtils::getRealDegree180(angle - std::exchange(lastAngle_, angle));
    crank->setRotation(crank->getRotation() + turn);
    crushingSound_.noteMotion();
    if ((shakeSum_ += std::abs(turn)) > kDegreesPerShake) crusherShake();
    // The sum outlasts a lifted finger. It must pass the limit, not just reach it: 1075 plus a
    // turn of 10 makes the portion, and makePortion drops the 5 left over.
    if ((turnSum_ += std::abs(turn)) > kDegreesPerPortion) makePortion();
    return false;
}

void P911::onMachineTouchEnd(QoSprite* /*crank*/, QoTouchEvent& /*event*/) {
    crushingSound_.stop();
}

void P911::crusherShake() {
    shakeSum_ = 0;
    // A shake still running is left to finish, so quick turning doesn't stack several on the
    // layout.
    if (!sceneLayout_->getActionByTag(kShakeTag)) playFramesThen("crusherShake")->setTag(kShakeTag);
}

void P911::makePortion() {
    turnSum_ = 0;
    crankEnabled_ = false;
    playIceFlowOut();
    // Has to come before saveIceInfo and isFull, which both ask the ice about the layers it holds.
    ice_->makeIce(flavour_);
    saveIceInfo();

    // With a full cup nothing is unlocked again: crank and bottles both stay off while the success
    // mark plays.
    if (ice_->isFull()) {
        after(kFlowSeconds, [this] { playSuccessMark(this); });
    } else {
        after(kNextSyrupSeconds, [this] { offerSyrups(); });
    }
}

void P911::saveIceInfo() {
    gameManager().setMiniP911IceInfo(ice_->getMadeFlavours());
    recipeCheckCurrentStep();
}

void P911::playIceFlowOut() {
    sceneLayout_->loopFrames("iceOut")->setTag(kFlowTag);
    after(kFlowSeconds, [this] { sceneLayout_->rewindAndStopByTag(kFlowTag); });
    ParticleSystem* flakes = ParticleSystem::create(format("particles/p002ice%d.plist", flavour_));
    flakes->setPosition({0, 0});
    sceneLayout_->getSubNode("particlenode")->addChild(flakes);
    playOwnSound("P002:sfx_06");
}

void P911::showCircleHint() {
    Node* arrow = sceneLayout_->getSubNode("arrow");
    arrow->setOpacity(0);
    arrow->setVisible(true);
    sceneLayout_->loopFrames("circleHint")->setTag(kCircleHintTag);
}

// Called on each move of the crank, so mostly when no hint is running.
void P911::stopCircleHint() {
    sceneLayout_->getSubNode("arrow")->setVisible(false);
    sceneLayout_->stopActionByTag(kCircleHintTag);
}

}
