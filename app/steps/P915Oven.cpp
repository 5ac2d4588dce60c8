// The scene in which the cupcake is baked: it slides into the oven, and one press on the knob starts the countdown.
#include <algorithm>

#include "ZuFramework/toolkit/QoButton.h"
#include "app/characters/HyHintNode.h"
#include "app/characters/NubaUtils.h"
#include "app/characters/ParticleEffectEx.h"
#include "app/core/Common.h"
#include "app/core/GameManager.h"
#include "app/core/PBase.h"
#include "app/core/PLoader.h"
#include "app/core/Preload.h"
#include "app/desserts/CupCakeLayer.h"
#include "app/steps/kit/Endings.h"
#include "app/steps/kit/Lamp.h"
#include "app/steps/kit/Props.h"
#include "engine/actions/Actions.h"
#include "engine/core/Text.h"
#include "engine/text/Label.h"

namespace pellora {
namespace {

constexpr char kLayoutFile[] = "game/json/step_p915_oven.json";
constexpr char kDoorSound[] = "P005:sfx_04";
constexpr char kFanSound[] = "P005:sfx_08";
constexpr int kCountdownStart = 5;
/// Each number shows for a second, the zero too.
constexpr float kBakeSeconds = kCountdownStart + 1;
constexpr float kBlinkSeconds = 0.5f;

// Bakes in two halves joined by the knob. Entering the scene plays door, cake and door again, and
// closeDoor then enables the knob. The press schedules update, which counts elapsed_ up until
// loadStep(7) opens the oven and ends the scene.
class P915 : public PBase {
public:
    static Node* createSceneNode(GameNumber param) { return build<P915>(param); }
    static void asyncLoadSceneResource() { preloadLayout(kLayoutFile); }

    GameNumber getGameNumber() const override { return GameNumber::Oven; }
    void onEnterTransitionDidFinish() override;
    void update(float dt) override;

private:
    void init() override;
    void initHyData();
    void initDessert();
    void initData();
    void initEvent();
    /// 1 the cake goes in, 7 it is baked; the steps between belong to the knob.
    void loadStep(int step);
    void putCakeIn();
    void closeDoor();
    void finishBaking();
    /// The oven asks for no tip: its knob blinks by itself.
    void gameTips() {}

    bool onTouchBegan(QoSprite* knob, QoTouchEvent& event);
    bool onTouchMoved(QoSprite* knob, QoTouchEvent& event);
    void onTouchEnded(QoSprite* knob, QoTouchEvent& event);

    void startHeat();
    void showCountdown();

    RefPtr<HyHintNode> hint_;
    RefPtr<CupCakeLayer> cupcake_;
    RefPtr<QoSprite> knob_;
    RefPtr<Node> pressedKnob_;
    RefPtr<Node> light_;
    RefPtr<Node> heat_;
    float elapsed_ = 0;
};

const PLoader loader = PLoader::of<P915>(GameNumber::Oven);

// The layout has to be loaded before initDessert and initEvent, which look up their nodes in it.
void P915::init() {
    PBase::init();
    initSceneJson(kLayoutFile);
    initHyData();
    initDessert();
    initRecipe();
    initData();
    initNextButton();
    initEvent();
}

void P915::initHyData() {
    hint_ = HyHintNode::addTo(this, [this] { gameTips(); });
}

void P915::initDessert() {
    // A new cupcake is built from the goods id kept in the mini game's record.
    cupcake_ = CupCakeLayer::create(miniGame().p901GoodsID);
    sceneLayout_->getSubNode("cupcake_pos")->addChild(cupcake_);
}

void P915::initData() {
    elapsed_ = 0;
}

void P915::initEvent() {
    knob_ = props::prepare(sceneLayout_->getSubSprite("power"),
                           props::handlersOf(this, &P915::onTouchBegan, &P915::onTouchMoved, &P915::onTouchEnded));
    pressedKnob_ = sceneLayout_->getSubNode("power_down");
}

void P915::onEnterTransitionDidFinish() {
    PBase::onEnterTransitionDidFinish();
    loadStep(1);
    playOwnSound("P005:vo_02");
}

void P915::loadStep(int step) {
    if (step == 1) putCakeIn();
    if (step == 7) finishBaking();
}

void P915::putCakeIn() {
    // The three animations run one after another, while the door sound below starts with the first
    // of them.
    playThen("doorOpen", [this] { playThen("cakeIn", [this] { closeDoor(); }); });
    Common::sound.play(kDoorSound);
}

void P915::closeDoor() {
    playThen("doorClose", [this] {
        // Enabled once the door is shut, so baking can't begin with the oven open. The lamp is
        // created in the same callback, so light_ is there when the press removes it.
        knob_->setEnabled(true, true);
        light_ = lightLamp(sceneLayout_, pressedKnob_, "game/step_oven/power03.png", "blinkSprite");
        // Half a second lit and half a second dark make one blink per second.
        light_->runAction(act::forever(
            act::sequence({act::delay(kBlinkSeconds), act::hide(), act::delay(kBlinkSeconds), act::show()})));
    });
    Common::sound.play("P005:sfx_16");
    Common::sound.play("P004:sfx_02");
}

void P915::finishBaking() {
    // elapsed_ stays past the limit, so one more update would load step 7 again and finish twice.
    unscheduleUpdate();
    retryButton_->setEnabled(false, true);
    // Ends what the layout still runs, such as the fan's loop, before the door animation starts;
    // placed after it, this could cut that animation short.
    sceneLayout_->stopAllActions();
    pressedKnob_->setVisible(false);
    playThen("doorOpen", [this] {
        // The recipe is checked once the door is open, and the next scene waits until the
        // celebration has called back.
        recipeCheckCurrentStep();
        finishCurrentStep(whileOnStage([this] { celebrateInMiddle(this, [this] { gotoNextScene(); }); }));
    });
    // heat_ exists here because the press that creates it is also what schedules update.
    heat_->removeFromParent();
    Common::sound.play("P005:sfx_07");
    Common::sound.stop(kFanSound);
    Common::sound.play(kDoorSound);
}

// Everything happens at touch-down, so releasing or sliding off the knob changes nothing. The knob
// is disabled first, which leaves one press per baking.
bool P915::onTouchBegan(QoSprite* knob, QoTouchEvent& /*event*/) {
    knob->setEnabled(false, true);
    pressedKnob_->setVisible(true);
    sceneLayout_->loopOnly("fan");
    cupcake_->playSwellAni();
    // Puts the starting number on the label before the first update arrives; elapsed_ is still 0.
    showCountdown();
    scheduleUpdate();
    startHeat();
    light_->removeFromParent();
    Common::sound.play("P005:sfx_06");
    playOwnSound(kFanSound);
    return true;
}

/// The knob is pressed, not dragged.
bool P915::onTouchMoved(QoSprite* /*knob*/, QoTouchEvent& /*event*/) {
    return false;
}

void P915::onTouchEnded(QoSprite* /*knob*/, QoTouchEvent& /*event*/) {}

void P915::startHeat() {
    const Node* place = sceneLayout_->getSubNode("heat_pos");
    heat_ = ParticleEffectEx::create("particles/heat.plist");
    heat_->setName("heat");
    // The particles are a child of the layout, not of "heat_pos", so the place is converted to the
    // layout's space and its z-order is copied.
    heat_->setPosition(NubaUtils::getPositionInNode(place, sceneLayout_));
    sceneLayout_->addChild(heat_, place->getLocalZOrder());
}

void P915::update(float dt) {
    elapsed_ += dt;
    // At exactly 6 seconds the difference is 0 and the label still shows the zero; the first frame
    // beyond that ends the baking.
    kBakeSeconds - elapsed_ < 0 ? loadStep(7) : showCountdown();
}

// The label never counts up, and a long frame may skip numbers.
void P915::showCountdown() {
    // At 0 seconds the cast gives 6, which is capped to "05"; at 0.5 it gives 5, at 1.5 it gives
    // 4, and at 5.5 it gives 0, shown as "00".
    sceneLayout_->getSubLabel("time03")->setString(
        format("%02d", std::min(kCountdownStart, static_cast<int>(kBakeSeconds - elapsed_))));
}

}
}
