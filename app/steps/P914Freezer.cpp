/*
 * Runs the freezing step as a chain in which each method starts the next from the callback of its
 * animation or timer. After the transition the mould gets its stick, the fridge slides in and
 * opens, and offerMould hands over to the player. A drop on the fridge leads through closeFridge,
 * ice, openFridge and unmould to stepFinish, while any other drop flies the mould home and offers
 * it again. mouldReady_ admits one drag per offer, and input stays locked from closeFridge on.
 */
#include "app/steps/P914Freezer.h"

#include "ZuFramework/toolkit/QoSkeletonAnimation.h"
#include "app/characters/NubaUtils.h"
#include "app/core/Common.h"
#include "app/core/GameManager.h"
#include "app/core/Pictures.h"
#include "app/desserts/DessertBase.h"
#include "app/steps/kit/Props.h"
#include "engine/actions/Actions.h"
#include "engine/scene/ProgressNode.h"

namespace pellora {
namespace {

/// From the mould's foot to where it is held.
constexpr Vec2 kGrip{0, 150};
constexpr float kReturnSeconds = 0.5f;

constexpr int kHandZOrder = 9999;
// Divides a distance into seconds: a way of 600 units takes the hand 2 seconds.
constexpr float kHandSpeed = 300;
constexpr float kHandFadeSeconds = 0.5f;
constexpr float kHandRestSeconds = 3;

constexpr float kFreezeSeconds = 4;
constexpr float kFrozenPercentage = 25;
constexpr float kUnmouldSeconds = 1.5f;
constexpr float kAdmireSeconds = 1;

constexpr char kDoorOpenSound[] = "P001:sfx_03";
constexpr char kFreezeSound[] = "P004:sfx_03";

}

P914::P914(QoLayerJson* layout, DessertBase* dessert) : StepBase(dessert, layout) {
    QoSprite* cup = dessert->getLayout()->getSubSprite("cupA");
    cup->setTouchOnPictureOnly(true);
    // The cup sprite receives the touches, but the handlers move dessert_, so the whole mould
    // travels with it.
    props::wire(cup, props::handlersOf(this, &P914::onCupTouchAble, &P914::onCupWillMoveTo, &P914::onCupTouchEnd));
    initProgressBar();
}

void P914::initProgressBar() {
    QoSprite* column = sceneLayout_->getSubSprite("thermometerB");
    // The bar takes over the column's picture, place, scale and z-order, and the column is hidden
    // so that the two don't overlap. It starts full, and ice() lowers it.
    thermometer_ = ProgressNode::createBar(*column, {0, 0}, {0, 1});
    thermometer_->setPosition(column->getPosition());
    thermometer_->setScaleXY(column->getScaleXY());
    thermometer_->setPercentage(100);
    column->setVisible(false);
    column->getParent()->addChild(thermometer_, column->getLocalZOrder());
    sceneLayout_->getSubNode("thermometerMask")->setVisible(false);
}

void P914::moveMouldTo(const char* place, Callback done) {
    after(moveCupToNextStep(dessert_, sceneLayout_->getSubNode(place), true), std::move(done));
}

void P914::playDoor(const char* animation, Callback done) {
    // The timer runs for the animation's own duration, so `done` comes when the door has stopped
    // moving.
    after(requireSkeleton(*sceneLayout_, "fridgeDoor").playAnimation(animation)->getDuration(), std::move(done));
}

// ---- Into the fridge

void P914::onEnterTransitionDidFinish() {
    StepBase::onEnterTransitionDidFinish();
    moveMouldTo("icepop", [this] {
        Common::sound.play("P004:sfx_07");
        after(dessert_->showStick(), [this] { fridgeIn(); });
    });
}

void P914::fridgeIn() {
    playOwnSound("P001:sfx_02");
    playFramesThen("fridgeIn", [this] {
        Common::sound.play(kDoorOpenSound);
        playDoor("aniOpen", [this] {
            playOwnSound("P004:vo_01");
            offerMould();
        });
    });
}

// Reached both when the door first opens and after a missed drop. The hand is set up before
// mouldReady_ lets a touch in, because onCupTouchAble calls stopHandTip, which needs hand_ to
// exist.
void P914::offerMould() {
    dessert_->showShadow();
    playHandTip();
    mouldReady_ = true;
}

void P914::playHandTip() {
    if (!hintOn_) return;
    if (!hand_) {
        hand_ = QoSprite::create(pictures::kHintHand);
        hand_->setAnchorPoint({0, 1});
        sceneLayout_->addChild(hand_, kHandZOrder);
    }
    // Ends the previous endless loop first; without this a second offer would run two loops on the
    // same hand.
    stopHandTip();

    const auto gripAt = [this](const char* place) {
        return NubaUtils::getPositionInNode(sceneLayout_->getSubNode(place), sceneLayout_) + kGrip;
    };
    const Vec2 from = gripAt("icepop");
    const Vec2 to = gripAt("icepop_pos");
    // The hand is made transparent while still hidden, so it fades in instead of flashing up. Over
    // 600 units one pass lasts 0.5 + 2 + 0.5 = 3 seconds; three passes follow each rest of 3
    // seconds.
    Action* showTheWay = act::sequence({act::place(from), act::fadeOut(0), act::show(), act::fadeIn(kHandFadeSeconds),
                                        act::moveTo(glm::distance(from, to) / kHandSpeed, to),
                                        act::fadeOut(kHandFadeSeconds), act::hide()});
    hand_->runAction(act::forever(act::sequence({act::delay(kHandRestSeconds), act::repeat(showTheWay, 3)})));
}

void P914::stopHandTip() {
    hand_->stopAllActions();
    hand_->setVisible(false);
}

bool P914::onCupTouchAble(QoSprite* /*cup*/, QoTouchEvent& event) {
    if (!mouldReady_) return false;
    // Closed until offerMould runs again, so the mould can't be caught while it flies home.
    mouldReady_ = false;
    props::snapToFinger(dessert_, event, -kGrip);
    dessert_->hideShadow();
    stopHandTip();
    return true;
}

bool P914::onCupWillMoveTo(QoSprite* /*cup*/, QoTouchEvent& event) {
    props::keepAtFinger(dessert_, event, -kGrip);
    return false;
}

void P914::onCupTouchEnd(QoSprite* cup, QoTouchEvent& /*event*/) {
    dessert_->stopAllActions();
    // An overlap of the two rectangles is enough; neither the finger nor the whole cup has to be
    // inside the fridge.
    if (cup->getContentRectInWorld().intersects(sceneLayout_->getSubBase("fridge01")->getContentRectInWorld())) {
        hintOn_ = false;
        stopHandTip();
        return moveMouldTo("icepop_pos", [this] { closeFridge(); });
    }
    // The mould rests at its parent's origin, so {0, 0} is home whichever place it was last moved
    // to.
    dessert_->runAction(
        act::sequence({act::moveTo(kReturnSeconds, {0, 0}), act::call(whileOnStage([this] { offerMould(); }))}));
}

// ---- Freezing

void P914::closeFridge() {
    lockInput();
    Common::sound.play("P004:sfx_02");
    dessert_->showShadow();
    playFramesThen("fridgeClose");
    Common::sound.play("P001:sfx_15", 0, 0.5f, false, nullptr, 1);
    playDoor("aniClose", [this] { playFramesThen("thermometerIn", [this] { ice(); }); });
}

// The end of "iceShow" opens the fridge, not the thermometer's 4 seconds, so changing one length
// doesn't shift the other. p914Frozen is set as freezing starts, not when the step ends.
void P914::ice() {
    thermometer_->runAction(act::progressTo(kFreezeSeconds, kFrozenPercentage));
    dessert_->frozenIcepop();
    miniGame().p914Frozen = true;
    playOwnSound(kFreezeSound);
    playFramesThen("iceShow", [this] { openFridge(); });
}

void P914::openFridge() {
    Common::sound.stop(kFreezeSound);
    playFramesThen("iceHide");
    playFramesThen("thermometerOut");
    Common::sound.play(kDoorOpenSound);
    playDoor("aniOpen", [this] {
        dessert_->hideShadow();
        moveMouldTo("icepop_end", [this] { unmould(); });
    });
}

void P914::unmould() {
    dessert_->takeoffCup();
    setNextBtnCanTouch(false);
    // The step ends 1.5 seconds after the cup comes off under a recipe, and 1.5 + 1 = 2.5 seconds
    // after it otherwise.
    after(kUnmouldSeconds, [this] {
        NubaUtils::playParticleInNode(this, "particles/correctbig.plist", winSize_.center());
        // The recipe board's verdict is a pause of its own.
        if (miniGame().isFollowRecipe) return stepFinish();
        after(kAdmireSeconds, [this] { stepFinish(); });
    });
}

void P914::stepFinish() {
    onFinishedCallback();
}

void P914::stepFinishStart(const Callback& done) {
    // The layout is swapped for the ice pop's base in the splash's own callback, and leave waits
    // for the whole length that playWhiteSplash answers.
    const float seconds = playWhiteSplash([this] {
        sceneLayout_->setVisible(false);
        dessert_->showIcePopBase();
    });
    after(seconds, [this, done] { leave(done); });
}

}
