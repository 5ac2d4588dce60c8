// The player carries the dessert to the customer's mouth, and the customer watches, bites and sips.
#include <algorithm>
#include <cmath>
#include <memory>

#include "ZuFramework/toolkit/QoSprite.h"
#include "app/characters/ModelBase.h"
#include "app/core/Common.h"
#include "app/core/Pictures.h"
#include "app/desserts/DessertBase.h"
#include "app/desserts/P909.h"
#include "engine/actions/Actions.h"
#include "engine/skeleton/Skeleton.h"

namespace pellora {
namespace {

// The customer's animations.
constexpr char kOpenMouth[] = "aniEat";
constexpr char kWaitOpenMouthed[] = "aniEat1";
constexpr char kChew[] = "aniEat2";
constexpr char kCloseMouth[] = "aniEat3";
constexpr char kSip[] = "aniDrink2";
constexpr char kSwallow[] = "aniDrink3";
constexpr char kIdle[] = "aniIdle";
constexpr char kMouthBox[] = "eatBox";

/// Where the dessert in hand hangs from its grip, the place that is bitten, so that the finger hides none of it.
constexpr Vec2 kBelowFinger{0, -40};
/// How far beside the place where the top of what is left meets the mouth the mouth still bites, in the scene's
/// points: it bobs as she breathes and chews.
constexpr float kBiteBeside = 20;
/// A finger that rests this close to the hint's end, in world points, feeds her as if it were there: a child's finger
/// is not a pointer. Further away, it feeds her nothing, so that nothing is bitten as the dessert passes her face.
constexpr float kFeedingReach = 30;
/// How long what is left takes to glide to the mouth, the last points to it or up to it after a bite.
constexpr float kGlideSeconds = 0.15f;
/// Closer than this, in its parent's points, what is left is where it is going.
constexpr float kArrived = 0.5f;
constexpr float kPickUpSeconds = 0.1f;
constexpr float kPutBackSeconds = 0.2f;
/// How far the empty dish goes down from her mouth before it goes back to the table, in its place's points.
constexpr Vec2 kEmptyDishDrop{0, -200};
constexpr char kDrinkCheck[] = "checkCanDrink";
constexpr float kDrinkCheckSeconds = 0.1f;

/// The eyes turn furthest towards a finger this far away or more.
constexpr float kFullGazeDistance = 150;
constexpr float kGaze = 20;
constexpr float kAlienGaze = 4;

constexpr int kHandTipTag = 778;
constexpr int kHandTipZOrder = 999;
constexpr Vec2 kHandAboveFoot{0, 100};
/// Where the hand's picture draws its fingertip, from its top left corner.
constexpr Vec2 kFingertip{15, -20};
constexpr float kHandFadeSeconds = 0.1f;
constexpr float kHandMoveSeconds = 1;
constexpr float kHandPauseSeconds = 5;

}

bool P909::onDessertTouchAble(Node* /*node*/, QoTouchEvent& event) {
    return pickUp(event.touch.location);
}

bool P909::onDessertWillMoveTo(Node* /*node*/, QoTouchEvent& event) {
    carry(event, &P909::offerBite);
    return false;
}

void P909::onDessertTouchEnd(Node* /*node*/, QoTouchEvent& /*event*/) {
    putBack();
}

bool P909::onJuiceTouchAble(Node* /*node*/, QoTouchEvent& event) {
    if (!pickUp(event.touch.location)) return false;
    schedule(kDrinkCheck, kDrinkCheckSeconds, [this](float dt) { checkCanDrink(dt); });
    return true;
}

bool P909::onJuiceWillMoveTo(Node* /*node*/, QoTouchEvent& event) {
    carry(event, &P909::offerSip);
    return false;
}

void P909::onJuiceTouchEnd(Node* /*node*/, QoTouchEvent& /*event*/) {
    putDownGlass();
}

void P909::putDownGlass() {
    unschedule(kDrinkCheck);
    putBack();
}

bool P909::pickUp(Vec2 finger) {
    if (!onTable_ || !dessertLayer_->canEat()) return false;
    onTable_ = false;
    isEating_ = true;

    customer_->playAnimation(kOpenMouth);
    touchInCustomer_ = customer_->convertToNodeSpace(finger);
    mouthAtRest_ = getMouthAtRest();
    dessertLayer_->hideShadow();
    hangByWhatIsLeft();
    dessertLayer_->runAction(act::moveTo(kPickUpSeconds, getCarryingPosition(finger)));
    stopHandTip();
    Common::sound.play("Common:01");
    return true;
}

// The dessert is placed before the mouth is tested, so that a finger that stops where the dessert meets the mouth is
// answered there, and not where the move before it left the dessert.
void P909::carry(QoTouchEvent& event, void (P909::*offer)()) {
    touchInCustomer_ = customer_->convertToNodeSpace(event.touch.location);
    if (!dessertLayer_->canEat()) {
        dessertLayer_->endThisTouch(event.touch);
        return;
    }
    const Vec2 feeding = getFeedingPoint(event.touch.location);
    if (feeding == event.touch.location) {
        dessertLayer_->stopAllActions();
        dessertLayer_->setPosition(getCarryingPosition(feeding));
        (this->*offer)();
    } else {
        glideTo(getCarryingPosition(feeding), offer);
    }
}

bool P909::isByTheHintsEnd(Vec2 finger) const {
    return glm::distance(finger, customer_->convertToWorldSpace(mouthAtRest_)) <= kFeedingReach;
}

Vec2 P909::getFeedingPoint(Vec2 finger) const {
    return isByTheHintsEnd(finger) ? customer_->convertToWorldSpace(mouthAtRest_) : finger;
}

void P909::glideTo(Vec2 place, void (P909::*offer)()) {
    dessertLayer_->stopAllActions();
    const auto arrived = [this, offer] {
        if (offer) (this->*offer)();
    };
    if (glm::distance(place, dessertLayer_->getPosition()) < kArrived) {
        dessertLayer_->setPosition(place);
        arrived();
        return;
    }
    dessertLayer_->runAction(act::sequence({act::moveTo(kGlideSeconds, place), act::call(arrived)}));
}

void P909::offerBite() {
    if (customer_->getPlayingAnimationName() != kChew && checkIsInMouth()) bite();
}

void P909::bite() {
    dessertLayer_->eat();
    Common::sound.play("Common:22");
    customer_->say("eat");
    customer_->playAnimation(kChew);
    if (dessertLayer_->canEat()) {
        bringUpWhatIsLeft();
        return;
    }
    // What is left of an empty dish, an ice pop's stick, would hide her face while she celebrates.
    dessertLayer_->cancelThisTouch();
    putBack();
}

// Each bite takes the top a bite lower: what is left comes up to her mouth again while she chews.
void P909::bringUpWhatIsLeft() {
    hangByWhatIsLeft();
    glideTo(getCarryingPosition(getFeedingPoint(customer_->convertToWorldSpace(touchInCustomer_))), nullptr);
}

// The bite zone reaches from where the dessert hangs, the top of what is left, up to the finger, and no further than
// `kBiteBeside` beside them: the mouth bites only where what is left meets it, and not as its side passes the face.
void P909::hangByWhatIsLeft() {
    QoLayerJson* layout = dessertLayer_->getLayout();
    const Vec2 grip = dessertLayer_->findGrip();
    grip_ = dessertPosNode_->convertToNodeSpace(layout->convertToWorldSpace(grip)) - dessertLayer_->getPosition();
    const float scale = layout->getScaleInNode(sceneLayout_).x;
    const Vec2 finger = dessertPosNode_->convertToWorldSpace(dessertLayer_->getPosition() + grip_ - kBelowFinger);
    dessertLayer_->fitBiteZone(grip, layout->convertToNodeSpace(finger), kBiteBeside / scale);
}

void P909::offerSip() {
    const bool sipping = customer_->getPlayingAnimationName() == kSip;
    const bool atMouth = checkIsInMouth();
    if (sipping && !atMouth) {
        dessertLayer_->stopEat();
        customer_->playAnimation(kOpenMouth);
    } else if (!sipping && atMouth) {
        dessertLayer_->eat();
        customer_->playAnimation(kSip, true);
    }
}

void P909::checkCanDrink(float /*dt*/) {
    if (dessertLayer_->canEat() || !isEating_) return;
    dessertLayer_->cancelThisTouch();
    putDownGlass();
}

void P909::putBack() {
    if (!std::exchange(isEating_, false)) return;

    const std::string playing = customer_->getPlayingAnimationName();
    if (playing == kOpenMouth || playing == kWaitOpenMouthed) customer_->playAnimation(kCloseMouth);
    if (playing == kSip) customer_->playAnimation(kSwallow);
    dessertLayer_->stopEat();

    const auto land = [this] {
        Common::sound.play("Common:17");
        playHandTip(kHandPauseSeconds);
        onTable_ = true;
        dessertLayer_->showShadow();
    };
    // After a very short tap it is still on its way to the finger.
    dessertLayer_->stopAllActions();
    if (dessertLayer_->canEat()) {
        dessertLayer_->runAction(act::sequence({act::moveTo(kPutBackSeconds, {0, 0}), act::call(land)}));
        return;
    }
    // The empty dish leaves from her mouth: it goes down first, or it would pass over her face on its way to the table.
    dessertLayer_->runAction(act::sequence(
        {act::moveBy(kPutBackSeconds / 2, kEmptyDishDrop), act::moveTo(kPutBackSeconds / 2, {0, 0}), act::call(land)}));
}

Vec2 P909::getCarryingPosition(Vec2 finger) const {
    return dessertPosNode_->convertToNodeSpace(finger) + kBelowFinger - grip_;
}

Vec2 P909::getMouthInWorld() const {
    return customer_->convertToWorldSpace(customer_->findSlot(kMouthBox)->bone->getWorldPosition());
}

// The customer may still jump for joy when the first hint shows; it sits still again by the time the hand arrives.
Vec2 P909::getMouthAtRest() const {
    const std::shared_ptr<const SkeletonData>& rig = customer_->getSkeleton().getData();
    Skeleton sitting(rig);
    if (const Animation* idle = rig->findAnimation(kIdle)) idle->apply(sitting, 0, 1);
    sitting.updateWorldTransforms();
    return sitting.findSlot(kMouthBox)->bone->getWorldPosition();
}

// What is left meets the mouth only where the hint leads the finger.
bool P909::checkIsInMouth() const {
    return isByTheHintsEnd(customer_->convertToWorldSpace(touchInCustomer_)) &&
           dessertLayer_->getLayout()->getSubLayer("eatHitLayer")->getContentRectInWorld().contains(getMouthInWorld());
}

void P909::onCustomerAnimationComplete() {
    const std::string completed = customer_->getPlayingAnimationName();
    if (completed == "aniHappy") {
        customer_->playAnimation(kIdle, true);
    } else if (completed == kOpenMouth || completed == kWaitOpenMouthed) {
        // The mouth moves as it opens, and may come to what is left after the finger has come to rest.
        if (isEating_) isDrink_ ? offerSip() : offerBite();
        if (completed == kOpenMouth && customer_->getPlayingAnimationName() == kOpenMouth)
            customer_->playAnimation(kWaitOpenMouthed, true);
    } else if (completed == kChew || completed == kCloseMouth || completed == kSwallow) {
        if (isEating_ && dessertLayer_->canEat()) {
            customer_->playAnimation(kOpenMouth);
            // A finger that holds still sends no moves, and the child who holds the dessert there is still feeding.
            if (completed == kChew) offerBite();
            return;
        }
        customer_->playAnimation(kIdle, true);
        if (!dessertLayer_->canEat()) showEffect();
    }
}

void P909::moveEye() {
    if (!isEating_ || customer_->getPlayingAnimationName() != kWaitOpenMouthed) return;
    const float furthest = customer_->getModelName() == ModelName::Alien ? kAlienGaze : kGaze;
    for (const auto& [bone, rest] : eyes_) {
        const Vec2 toFinger = touchInCustomer_ - bone->getWorldPosition();
        const Vec2 gaze = toFinger * (furthest / std::max(glm::length(toFinger), kFullGazeDistance));
        // An eye stands upright in a socket that is turned by a quarter.
        const float cosine = std::cos(toRadians(bone->rotation));
        const float sine = std::sin(toRadians(bone->rotation));
        bone->position = rest + Vec2{-(gaze.x * cosine + gaze.y * sine), gaze.x * sine + gaze.y * cosine};
    }
}

void P909::playHandTip(float delay) {
    if (!handTip_) {
        handTip_ = QoSprite::create(pictures::kHintHand);
        const Size hand = handTip_->getContentSize();
        handTip_->setAnchorPoint({kFingertip.x / hand.width, 1 + kFingertip.y / hand.height});
        handTip_->setName("handTip");
        sceneLayout_->addChild(handTip_, kHandTipZOrder);
    }
    stopHandTip();
    if (!dessertLayer_->canEat()) return;

    const Vec2 start = dessertLayer_->getPositionInNode(sceneLayout_) + kHandAboveFoot;
    const Vec2 mouth = sceneLayout_->convertToNodeSpace(customer_->convertToWorldSpace(getMouthAtRest()));
    handTip_->setOpacity(0);
    handTip_->setPosition(start);
    const auto showTheWay = [this, start, mouth] {
        Action* once = act::sequence({act::show(), act::fadeIn(kHandFadeSeconds), act::moveTo(kHandMoveSeconds, mouth),
                                      act::fadeOut(kHandFadeSeconds), act::hide(), act::place(start),
                                      act::delay(kHandPauseSeconds)});
        handTip_->runAction(act::forever(once), kHandTipTag);
    };
    handTip_->runAction(act::after(delay, showTheWay), kHandTipTag);
}

void P909::stopHandTip() {
    handTip_->stopAllActionsByTag(kHandTipTag);
    handTip_->setVisible(false);
}

}
