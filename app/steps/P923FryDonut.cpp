/*
 * Fries the donut as a chain in which each finished clip, action or drop enables the next prop:
 * bottle, cook button, raw donut, spatula, then the button again. From the spatula on, update
 * steps a physics world held by pan_, and the fried picture copies the raw donut's place and turn
 * while it fades in. The pan also serves as the state of the cooker, since it is null until the
 * spatula has come in. Callbacks that end an action are wrapped in whileOnStage.
 */
#include "app/steps/P923FryDonut.h"

#include "ZuFramework/toolkit/GLESDebugDraw.h"
#include "ZuFramework/toolkit/QoButton.h"
#include "ZuFramework/toolkit/QoSkeletonAnimation.h"
#include "app/characters/NubaUtils.h"
#include "app/core/Common.h"
#include "app/core/Pictures.h"
#include "app/desserts/DonutLayer.h"
#include "app/steps/FryingPan.h"
#include "app/steps/kit/Endings.h"
#include "app/steps/kit/Props.h"
#include "engine/actions/Actions.h"
#include "engine/scene/ParticleSystem.h"

namespace pellora {
namespace {

constexpr float kFryingSeconds = 5;
constexpr float kDropSeconds = 0.2f;

constexpr float kBottleReturnSeconds = 0.1f;
constexpr float kBottleTiltSeconds = 0.5f;
constexpr float kBottleRightSeconds = 0.3f;
constexpr float kBottleLeaveSeconds = 0.5f;
constexpr float kBottleAwayX = 1500;
constexpr int kLastDropsZOrder = 222;

constexpr float kSpatulaReach = 650;
constexpr float kSpatulaLeaveSeconds = 1;
constexpr float kSpatulaAwayX = 1600;

constexpr float kCelebrationSeconds = 1;
constexpr float kRecentreSeconds = 0.1f;
constexpr float kLandingDelay = 0.75f;

constexpr char kHeatSound[] = "P006:sfx_16";
constexpr char kSizzleSound[] = "P006:sfx_18";
constexpr char kDishSound[] = "P005:sfx_02";
constexpr char kLandingSound[] = "P003:sfx_03";

}

P923::P923(QoLayerJson* layout, DessertBase* dessert)
    : DonutStep(layout, dessert),
      bottle_(layout->getSubSprite("oilbottle")),
      raw_(layout->getSubSprite("donutshape")),
      fried_(layout->getSubSprite("dount")),
      spatula_(layout->getSubSprite("slice")),
      cookButton_(layout->getSubButton("cooker_button")) {
    initWithGameInfo();
    fried_->setOpacity(0);
    // This is the spot the fried donut returns to before it is served, wherever the spatula has
    // pushed it.
    fried_->saveCurrentPosition();

    props::prepare(bottle_, {.began = std::bind_front(&P923::onOilTouchAble, this),
                             .moved = &P923::onOilWillMoveTo,
                             .ended = std::bind_front(&P923::onOilTouchEnd, this)});
    props::prepare(raw_, {.began = &P923::onDonutTouchAble,
                          .moved = &P923::onDonutWillMoveTo,
                          .ended = std::bind_front(&P923::onDonutTouchEnd, this)});
    cookButton_->setOnClick([this](Node*, QoTouchEvent&) { onCookBtnClick(); });
    setCookButtonOffered(false);
}

// Defined here because the header only declares FryingPan and GLESDebugDraw, and unique_ptr needs
// the whole types to delete them. Members go in reverse order, so the pan and its world are
// destroyed before the debug drawer the world points to.
P923::~P923() = default;

void P923::initWithGameInfo() {
    showRawDonut();
    fried_->loadSpriteTexture(pictures::friedDonut(shape_, batter_));
}

void P923::onEnterTransitionDidFinish() {
    DonutStep::onEnterTransitionDidFinish();
    playOwnSound("P006:vo_05");
    oilIn();
}

bool P923::isOverPan(const QoSprite* prop) const {
    // Any overlap of the two rectangles counts; the prop need not be wholly over the pan.
    return prop->getContentRectInWorld().intersects(sceneLayout_->getSubLayer("collider")->getContentRectInWorld());
}

// ---- The oil

void P923::oilIn() {
    Common::sound.play("P006:sfx_13");
    playFramesThen("oilIn", [this] { bottle_->setEnabled(true, true); });
}

bool P923::onOilTouchAble(QoSprite* /*bottle*/, QoTouchEvent& /*event*/) {
    sceneLayout_->getSubNode("oilbottle_shadow")->setVisible(false);
    return true;
}

bool P923::onOilWillMoveTo(QoSprite* /*bottle*/, QoTouchEvent& /*event*/) {
    return true;
}

void P923::onOilTouchEnd(QoSprite* bottle, QoTouchEvent& /*event*/) {
    if (!isOverPan(bottle)) {
        return props::slideHome(bottle, kBottleReturnSeconds, whileOnStage([this] {
                                    sceneLayout_->getSubNode("oilbottle_shadow")->setVisible(true);
                                }));
    }
    // The marker gives both the place and the tilt for pouring. Touches are off from here on, so
    // the bottle cannot be pulled away from its own action.
    const Node* marker = sceneLayout_->getSubNode("oilbottlepos");
    bottle->setEnabled(false, true);
    bottle->runAction(act::sequence({act::moveTo(kDropSeconds, bottle->getPositionFromNode(marker)),
                                     act::rotateTo(kBottleTiltSeconds, marker->getRotation()),
                                     act::call(whileOnStage([this] { pouroil(); }))}));
}

void P923::pouroil() {
    // Held weakly, as the particles may be gone by the time the clip ends; the callback checks
    // before using them.
    const WeakPtr<ParticleSystem> stream =
        NubaUtils::playParticleInNode(sceneLayout_->getSubNode("oilparticlepos"), "particles/oil.plist");
    playOwnSound("P006:sfx_14");
    playFramesThen("pouroil", [this, stream] {
        if (stream) {
            NubaUtils::layerChange(stream.get(), sceneLayout_->getSubNode("oilbottleLayer"), kLastDropsZOrder);
            stream->stopSystem();
        }
        bottle_->runAction(act::sequence({act::rotateTo(kBottleRightSeconds, 0),
                                          act::moveTo(kBottleLeaveSeconds, {kBottleAwayX, bottle_->getPositionY()}),
                                          act::call(whileOnStage([this] { setCookButtonOffered(true); }))}));
    });
}

// ---- The cooker

void P923::setCookButtonOffered(bool offered) {
    cookButton_->setEnabled(offered, true);
    offered ? playFingerTip() : stopFingerTip();
}

void P923::playFingerTip() {
    sceneLayout_->getSubSkeleton("finger")->setVisible(true);
}

void P923::stopFingerTip() {
    sceneLayout_->getSubSkeleton("finger")->setVisible(false);
}

void P923::onCookBtnClick() {
    Common::sound.play("P006:sfx_15");
    setCookButtonOffered(false);
    // The button is offered twice, after the oil and after the browning. At the first click pan_
    // is still null, so the cooker goes on; initBox2d fills it before the second, which therefore
    // switches off and serves. Creating the pan any earlier would turn the first click into
    // serving.
    const bool switchingOn = !pan_;
    cookButton_->setIsSelected(switchingOn);
    requireSkeleton(*sceneLayout_, "oilSk").playAnimation(switchingOn ? "aniIdle2" : "aniIdle", true);
    if (switchingOn) return heatOil();
    serveOntoDish();
}

void P923::heatOil() {
    mist_ = NubaUtils::playParticle(sceneLayout_->getSubNode("oil"), "particles/oilmist.plist");
    dishIn();
    playOwnSound(kHeatSound);
}

void P923::serveOntoDish() {
    if (mist_) mist_->stopSystem();
    Common::sound.stop(kHeatSound);
    Common::sound.stop(kSizzleSound);
    celebrateAt(sceneLayout_->getSubNode("cookerLayer"));
    setNextBtnCanTouch(false);

    const auto toss = [this] {
        Common::sound.play(kDishSound);
        playFramesThen("dountInDish", [this] { stepFinish(); });
        Common::sound.play(kLandingSound, 0, kLandingDelay);
    };
    // The donut waits out the celebration for 1 s, then slides to its saved place in 0.1 s, and
    // only then does the clip start. The landing sound is put off 0.75 s into that clip.
    fried_->runAction(
        act::sequence({act::delay(kCelebrationSeconds), act::moveTo(kRecentreSeconds, fried_->getSavedPosition()),
                       act::call(whileOnStage(toss))}));
}

// ---- The raw donut

void P923::dishIn() {
    Common::sound.play(kDishSound);
    playFramesThen("dishIn", [this] {
        raw_->saveCurrentPosition();  // its home is where the clip left it
        raw_->setEnabled(true, true);
    });
}

bool P923::onDonutTouchAble(QoSprite* /*raw*/, QoTouchEvent& /*event*/) {
    Common::sound.play("Common:01");
    return true;
}

bool P923::onDonutWillMoveTo(QoSprite* /*raw*/, QoTouchEvent& /*event*/) {
    return true;
}

void P923::onDonutTouchEnd(QoSprite* raw, QoTouchEvent& /*event*/) {
    if (!isOverPan(raw)) return props::slideHome(raw, kDropSeconds, [] { Common::sound.play(kLandingSound); });

    raw->setEnabled(false, true);
    // The raw donut joins the fried one's parent, so that the position aimed at below, and those
    // update copies later, mean the same spot for both.
    NubaUtils::layerChange(raw, fried_->getParent());
    playOwnSound(kSizzleSound);
    raw->runAction(act::sequence(
        {act::moveTo(kDropSeconds, fried_->getPosition()), act::call(whileOnStage([this] { sliceIn(); }))}));
}

// ---- The spatula

void P923::sliceIn() {
    playFramesThen("sliceIn", [this] { initBox2d(); });
}

void P923::initBox2d() {
    pan_ = std::make_unique<FryingPan>(fried_->getPositionWorld(), raw_, shape_, spatula_);
    if (DEBUG_APP) {
        debugDraw_ = std::make_unique<GLESDebugDraw>(FryingPan::kPointsPerMetre);
        debugDraw_->SetFlags(b2Draw::e_shapeBit);
        pan_->getWorld().SetDebugDraw(debugDraw_.get());
    }
    props::wire(spatula_,
                props::handlersOf(this, &P923::onSliceTouchAble, &P923::onSliceWillMoveTo, &P923::onSliceTouchEnd));
    spatula_->setMoveAbleRect(Rect::of(visibleOrigin_, {winSize_.width, kSpatulaReach}));
    // Comes last, since update uses pan_ without checking it.
    scheduleUpdate();
}

bool P923::onSliceTouchAble(QoSprite* /*spatula*/, QoTouchEvent& event) {
    pan_->holdSpatula(event.touch.location);
    // Browning starts with the first grip of the spatula and is not paused by letting go, as
    // nothing sets this back to false.
    frying_ = true;
    Common::sound.play("P006:sfx_19");
    return true;
}

bool P923::onSliceWillMoveTo(QoSprite* spatula, QoTouchEvent& event) {
    // Pulls with the finger outside the allowed area are ignored. The touch itself never moves the
    // sprite; the finger is only handed to the pan.
    if (spatula->getMoveAbleRect().contains(spatula->getParent()->convertToNodeSpace(event.touch.location)))
        pan_->pullSpatula(event.touch.location);
    return false;
}

void P923::onSliceTouchEnd(QoSprite* /*spatula*/, QoTouchEvent& /*event*/) {
    pan_->releaseSpatula();
}

void P923::update(float dt) {
    pan_->step(dt);
    if (!frying_) return;

    // The cap makes the last ratio exactly 1, so the opacity cannot run past kOpaque: 4.99 s plus
    // a frame of 0.02 s counts as 5, not 5.01. At 2.5 s the fried picture is half opaque.
    friedSeconds_ = std::min(friedSeconds_ + dt, kFryingSeconds);
    fried_->setPosition(raw_->getPosition());
    fried_->setRotation(raw_->getRotation());
    fried_->setOpacity(static_cast<std::uint8_t>(friedSeconds_ / kFryingSeconds * kOpaque));
    if (friedSeconds_ >= kFryingSeconds) onBrowned();
}

void P923::onBrowned() {
    // Stopping the updates keeps this from running again on the next frame, and freezes the donut
    // where it is. The raw one can be hidden now that the fried one covers it fully.
    unscheduleUpdate();
    setCookButtonOffered(true);
    raw_->setVisible(false);
    // A finger may still be on the spatula when the time is up, so its touch is ended before the
    // spatula leaves.
    if (spatula_->isTouching()) spatula_->cancelThisTouch();
    spatula_->setEnabled(false, true);
    spatula_->runActionMoveTo(kSpatulaLeaveSeconds, {kSpatulaAwayX, spatula_->getPositionY()});
}

void P923::visit(Renderer& renderer, const Affine& parentToWorld) {
    // The children are drawn first, so the physics shapes lie on top of them.
    DonutStep::visit(renderer, parentToWorld);
    if (isGameDebug() && debugDraw_) debugDraw_->draw(&pan_->getWorld(), renderer, parentToWorld);
}

}
