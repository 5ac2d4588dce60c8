// The player carries the dessert to the customer's mouth, and the customer watches, bites and sips.
#include <algorithm>
#include <cmath>

#include "ZuFramework/toolkit/QoSprite.h"
#include "app/characters/ModelBase.h"
#include "app/core/Common.h"
#include "app/core/Pictures.h"
#include "app/desserts/DessertBase.h"
#include "app/desserts/P909.h"
#include "engine/actions/Actions.h"

namespace pellora {
namespace {

// The customer's animations.
constexpr char kOpenMouth[] = "aniEat";
constexpr char kWaitOpenMouthed[] = "aniEat1";
constexpr char kChew[] = "aniEat2";
constexpr char kCloseMouth[] = "aniEat3";
constexpr char kSip[] = "aniDrink2";
constexpr char kSwallow[] = "aniDrink3";

constexpr Vec2 kBelowFinger{0, -40};
constexpr float kPickUpSeconds = 0.1f;
constexpr float kPutBackSeconds = 0.2f;
constexpr char kDrinkCheck[] = "checkCanDrink";
constexpr float kDrinkCheckSeconds = 0.1f;

/// The eyes turn furthest towards a finger this far away or more.
constexpr float kFullGazeDistance = 150;
constexpr float kGaze = 20;
constexpr float kAlienGaze = 4;

constexpr int kHandTipTag = 778;
constexpr int kHandTipZOrder = 999;
constexpr Vec2 kHandAboveFoot{0, 100};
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
    dessertLayer_->hideShadow();
    dessertLayer_->runAction(act::moveTo(kPickUpSeconds, getCarryingPosition(finger)));
    stopHandTip();
    Common::sound.play("Common:01");
    return true;
}

void P909::carry(QoTouchEvent& event, bool (P909::*offer)()) {
    touchInCustomer_ = customer_->convertToNodeSpace(event.touch.location);
    if (!(this->*offer)()) {
        dessertLayer_->endThisTouch(event.touch);
        return;
    }
    dessertLayer_->stopAllActions();
    dessertLayer_->setPosition(getCarryingPosition(event.touch.location));
}

bool P909::offerBite() {
    if (!dessertLayer_->canEat()) return false;
    if (customer_->getPlayingAnimationName() != kChew && checkIsInMouth()) {
        dessertLayer_->eat();
        Common::sound.play("Common:22");
        customer_->say("eat");
        customer_->playAnimation(kChew);
    }
    return true;
}

bool P909::offerSip() {
    const bool sipping = customer_->getPlayingAnimationName() == kSip;
    const bool atMouth = checkIsInMouth();
    if (sipping && !atMouth) {
        dessertLayer_->stopEat();
        customer_->playAnimation(kOpenMouth);
        return true;
    }
    if (!dessertLayer_->canEat()) return false;
    if (!sipping && atMouth) {
        dessertLayer_->eat();
        customer_->playAnimation(kSip, true);
    }
    return true;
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
    dessertLayer_->runAction(act::sequence({act::moveTo(kPutBackSeconds, {0, 0}), act::call(land)}));
}

Vec2 P909::getCarryingPosition(Vec2 finger) const {
    return dessertPosNode_->convertToNodeSpace(finger) + kBelowFinger;
}

Vec2 P909::getMouthInWorld() const {
    return customer_->convertToWorldSpace(customer_->findSlot("eatBox")->bone->getWorldPosition());
}

bool P909::checkIsInMouth() const {
    return dessertLayer_->getLayout()->getSubLayer("eatHitLayer")->getContentRectInWorld().contains(getMouthInWorld());
}

void P909::onCustomerAnimationComplete() {
    const std::string completed = customer_->getPlayingAnimationName();
    if (completed == "aniHappy") {
        customer_->playAnimation("aniIdle", true);
    } else if (completed == kOpenMouth) {
        customer_->playAnimation(kWaitOpenMouthed, true);
    } else if (completed == kChew || completed == kCloseMouth || completed == kSwallow) {
        if (isEating_ && dessertLayer_->canEat()) {
            customer_->playAnimation(kOpenMouth);
            return;
        }
        customer_->playAnimation("aniIdle", true);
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
        handTip_->setAnchorPoint({0, 1});
        handTip_->setName("handTip");
        sceneLayout_->addChild(handTip_, kHandTipZOrder);
    }
    stopHandTip();
    if (!dessertLayer_->canEat()) return;

    const Vec2 start = dessertLayer_->getPositionInNode(sceneLayout_) + kHandAboveFoot;
    const Vec2 mouth = sceneLayout_->convertToNodeSpace(getMouthInWorld());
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
