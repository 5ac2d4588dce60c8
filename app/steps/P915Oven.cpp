// The scene in which the cupcake is baked: it slides into the oven, and one press on the knob starts the countdown.
#include <algorithm>

#include "ZuFramework/toolkit/QoButton.h"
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

class P915 : public PBase {
public:
    static Node* createSceneNode(GameNumber param) { return build<P915>(param); }
    static void asyncLoadSceneResource() { preloadLayout(kLayoutFile); }

    GameNumber getGameNumber() const override { return GameNumber::Oven; }
    void onEnterTransitionDidFinish() override;
    void update(float dt) override;

private:
    void init() override;
    void closeDoor();
    void startBaking();
    void startHeat();
    void showCountdown();
    void finishBaking();

    RefPtr<CupCakeLayer> cupcake_;
    RefPtr<QoSprite> knob_;
    RefPtr<Node> pressedKnob_;
    RefPtr<Node> light_;
    RefPtr<Node> heat_;
    float secondsLeft_ = kBakeSeconds;
};

const PLoader loader = PLoader::of<P915>(GameNumber::Oven);

void P915::init() {
    PBase::init();
    initSceneJson(kLayoutFile);
    cupcake_ = CupCakeLayer::create(miniGame().p901GoodsID);
    sceneLayout_->getSubNode("cupcake_pos")->addChild(cupcake_);
    initRecipe();
    initNextButton();

    const auto press = [this](QoSprite*, QoTouchEvent&) {
        startBaking();
        return true;
    };
    knob_ = props::prepare(sceneLayout_->getSubSprite("power"),
                           {.began = press, .moved = [](QoSprite*, QoTouchEvent&) { return false; }});
    pressedKnob_ = sceneLayout_->getSubNode("power_down");
}

void P915::onEnterTransitionDidFinish() {
    PBase::onEnterTransitionDidFinish();
    playThen("doorOpen", [this] { playThen("cakeIn", [this] { closeDoor(); }); });
    Common::sound.play(kDoorSound);
    playOwnSound("P005:vo_02");
}

void P915::closeDoor() {
    playThen("doorClose", [this] {
        knob_->setEnabled(true, true);
        light_ = lightLamp(sceneLayout_, pressedKnob_, "game/step_oven/power03.png", "blinkSprite");
        light_->runAction(act::forever(
            act::sequence({act::delay(kBlinkSeconds), act::hide(), act::delay(kBlinkSeconds), act::show()})));
    });
    Common::sound.play("P005:sfx_16");
    Common::sound.play("P004:sfx_02");
}

void P915::startBaking() {
    knob_->setEnabled(false, true);
    pressedKnob_->setVisible(true);
    sceneLayout_->loopOnly("fan");
    cupcake_->playSwellAni();
    showCountdown();
    scheduleUpdate();
    startHeat();
    light_->removeFromParent();
    Common::sound.play("P005:sfx_06");
    playOwnSound(kFanSound);
}

void P915::startHeat() {
    const Node* place = sceneLayout_->getSubNode("heat_pos");
    heat_ = ParticleEffectEx::create("particles/heat.plist");
    heat_->setName("heat");
    heat_->setPosition(NubaUtils::getPositionInNode(place, sceneLayout_));
    sceneLayout_->addChild(heat_, place->getLocalZOrder());
}

void P915::update(float dt) {
    secondsLeft_ -= dt;
    secondsLeft_ < 0 ? finishBaking() : showCountdown();
}

void P915::showCountdown() {
    sceneLayout_->getSubLabel("time03")->setString(
        format("%02d", std::min(kCountdownStart, static_cast<int>(secondsLeft_))));
}

void P915::finishBaking() {
    unscheduleUpdate();
    retryButton_->setEnabled(false, true);
    sceneLayout_->stopAllActions();
    pressedKnob_->setVisible(false);
    playThen("doorOpen", [this] {
        recipeCheckCurrentStep();
        finishCurrentStep(whileOnStage([this] { celebrateInMiddle(this, [this] { gotoNextScene(); }); }));
    });
    heat_->removeFromParent();
    Common::sound.play("P005:sfx_07");
    Common::sound.stop(kFanSound);
    Common::sound.play(kDoorSound);
}

}
}
