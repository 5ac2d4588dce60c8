#include "app/steps/P916CreamMachine.h"

#include "ZuFramework/services/InteractiveAnimation.h"
#include "app/characters/HyUtils.h"
#include "app/characters/NubaUtils.h"
#include "app/core/Common.h"
#include "app/core/GameManager.h"
#include "app/core/Preload.h"
#include "app/desserts/CupCakeLayer.h"
#include "app/steps/kit/Endings.h"
#include "app/steps/kit/Lamp.h"
#include "app/steps/kit/Props.h"
#include "engine/actions/Actions.h"
#include "engine/core/Text.h"

namespace pellora {
namespace {

constexpr char kLayoutFile[] = "game/json/step_p916_cakemachine.json";
constexpr char kSlideSound[] = "P005:sfx_09";
constexpr char kShutterSound[] = "P005:sfx_04";
constexpr char kMotorSound[] = "P005:sfx_13";

constexpr int kCreamCount = 6;
/// From the finger, in the space of the cupcake's place.
constexpr Vec2 kCarryOffset{-100, 100};
constexpr float kHandedBackScale = 0.5f;
constexpr int kHandedBackZOrder = 280;
constexpr float kButtonIdleSeconds = 5;
constexpr int kButtonIdleTag = 901;
constexpr float kAdmireSeconds = 1;

}

void P916::asyncLoadSceneResource() {
    preloadLayout(kLayoutFile);
}

P916::P916(DessertBase* dessert) : StepBase(dessert), cupcake_(static_cast<CupCakeLayer*>(dessert)) {
    initSceneJson(kLayoutFile);
    initCupcake();
    initButtons();
}

void P916::initCupcake() {
    moveCupToNextStep(cupcake_, sceneLayout_->getSubNode("cupcake_pos"), true);
    cupcake_->noClickMoveEffect();
    cupcake_->setEnabled(false, true);
    cupcake_->setMoveAble(true);
    cupcake_->setOnTouchAble([this](Node*, QoTouchEvent& event) { return takeCupcake(event); });
    cupcake_->setOnTouchEnded([this](Node*, QoTouchEvent&) {
        HyUtils::isDroppedOn(sceneLayout_->getSubBase("cakemachine03"), cupcake_) ? putCupcakeIn() : sendCupcakeHome();
    });
}

void P916::initButtons() {
    for (int cream = 1; cream <= kCreamCount; ++cream) {
        Node* holder = sceneLayout_->getSubNode(format("creambutton%02d", cream));
        CupCakeLayer* preview = CupCakeLayer::create(miniGame().p901GoodsID);
        preview->showCream(cream, false);
        holder->requireChild<Node>("cream01")->addChild(preview);

        auto* button = holder->requireChild<QoSprite>("button");
        button->setEnabled(false, true);
        button->setOnClick([this, cream](Node*, QoTouchEvent&) { pipeCream(cream); });
        buttons_.push_back(button);
    }
}

void P916::onEnterTransitionDidFinish() {
    StepBase::onEnterTransitionDidFinish();
    Common::sound.play(kSlideSound);
    playThen("cakemachineIn", [this] {
        Common::sound.play(kShutterSound);
        playThen("cupcakeIn", [this] {
            cupcake_->setEnabled(true, true);
            cupcake_->saveCurrentProperties();
        });
    });
    playOwnSound("P005:vo_03");
}

bool P916::takeCupcake(const QoTouchEvent& event) {
    if (!cupcake_->getCup()->containsTouchLocation(event.touch)) return false;
    cupcake_->stopAllActions();
    const Vec2 finger = HyUtils::getPointInNodeParent(cupcake_, event.touch.location);
    const float seconds = InteractiveAnimation::move(cupcake_, ZuAniTypeMove::Snap, finger + kCarryOffset);
    cupcake_->runAction(act::scaleTo(seconds, props::kLiftGrowth));
    cupcake_->hideShadow();
    Common::sound.play("Common:01");
    return true;
}

void P916::sendCupcakeHome() {
    cupcake_->stopAllActions();
    cupcake_->setEnabled(false);
    const float seconds = InteractiveAnimation::move(cupcake_, ZuAniTypeMove::Quick, cupcake_->getSavedPosition());
    const auto land = [this] {
        cupcake_->setEnabled(true);
        cupcake_->showShadow();
        Common::sound.play("Common:15");
    };
    cupcake_->runAction(act::sequence({act::scaleTo(seconds, cupcake_->getSavedScale()), act::call(land)}));
}

void P916::flyCupcakeTo(const Node* place, float scale, Callback done) {
    cupcake_->stopAllActions();
    cupcake_->setEnabled(false);
    const float seconds =
        InteractiveAnimation::move(cupcake_, ZuAniTypeMove::Medium, cupcake_->getPositionFromNode(place));
    cupcake_->runAction(act::sequence({act::scaleTo(seconds, scale), act::call(std::move(done))}));
}

void P916::putCupcakeIn() {
    Node* chamber = sceneLayout_->getSubNode("cake");
    cupcake_->setScale(cupcake_->getParent()->getScale());
    NubaUtils::layerChange(cupcake_, sceneLayout_, props::kRestZOrder);
    flyCupcakeTo(chamber, cupcake_->getScaleFromNode(chamber).x, [this, chamber] {
        cupcake_->showShadow();
        cupcake_->setScale(props::kLiftGrowth);
        NubaUtils::layerChange(cupcake_, chamber);
        playThen("cupcakeOut", [this] { offerCreams(); });
        Common::sound.play("P004:sfx_02");
    });
}

void P916::offerCreams() {
    HyUtils::setEventEnable(buttons_, true);
    runAction(
        act::forever(act::sequence({act::call([this] { playThen("buttonIdle"); }), act::delay(kButtonIdleSeconds)})),
        kButtonIdleTag);
    lightLamp(sceneLayout_, sceneLayout_->getSubNode("red"), "game/step_cakemachine/red2.png", "red2");
    Common::sound.play("P005:sfx_16");
}

void P916::pipeCream(int cream) {
    HyUtils::setEventEnable(buttons_, false);
    playThen("machineOn", [this] {
        sceneLayout_->requireChild<Node>("red2")->removeFromParent();
        lightLamp(sceneLayout_, sceneLayout_->getSubNode("green"), "game/step_cakemachine/green2.png", "green2");
        playThen("cupcakeIn", [this] { handCupcakeBack(); });
        Common::sound.play("P005:sfx_14");
        Common::sound.play(kShutterSound);
        Common::sound.stop(kMotorSound);
    });
    cupcake_->showCream(cream, true);
    gameManager().setMiniP916CreamID(cream);
    recipeCheckCurrentStep();
    stopActionByTag(kButtonIdleTag);
    playOwnSound("P005:sfx_11");
    playOwnSound(kMotorSound);
}

// It goes to the scene's layout, since this step's own will be gone.
void P916::handCupcakeBack() {
    cupcake_->setScale(cupcake_->getScaleInNode(getParent()).x);
    NubaUtils::layerChange(cupcake_, getParent(), kHandedBackZOrder);
    flyCupcakeTo(sceneLayout_->getSubNode("cupcake_pos"), kHandedBackScale, whileOnStage([this] {
                     lockInput();
                     setNextBtnCanTouch(false);
                     celebrateAt(cupcake_);
                     after(kAdmireSeconds, [this] { onFinishedCallback(); });
                 }));
}

void P916::stepFinishStart(const Callback& done) {
    Common::sound.play(kSlideSound);
    if (!isDessertOutScreen()) return leave(done);
    playThen("machineOut");
    playThen("fridgeOut", [this, done] { leave(done); });
}

}
