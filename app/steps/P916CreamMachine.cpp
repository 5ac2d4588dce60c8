/*
 * Tops the cupcake in three stages that loadStep starts: the cupcake comes in, the creams are
 * offered, and the topped cupcake is handed back. Between the stages control waits for the player,
 * first for a drop on the machine and then for a button. Touch is enabled just for the part in
 * play, the cupcake in stage one and the buttons in stage two. On its way cupcake_ changes parents
 * several times, from its place to the layout, the machine's chamber and at last the step's
 * parent, so its scale and position are converted at each change. The admiring pause at the end
 * calls onFinishedCallback.
 */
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

// The layout needs a node for each number, "creambutton01" to "creambutton06".
constexpr int kCreamCount = 6;
/// From the finger, in the space of the cupcake's place.
constexpr Vec2 kCarryOffset{-100, 100};
constexpr float kHandedBackScale = 0.5f;
constexpr float kButtonIdleSeconds = 5;
// Lets onButtonClick stop the idle loop without touching other actions of the step.
constexpr int kButtonIdleTag = 901;
constexpr float kAdmireSeconds = 1;

}

void P916::asyncLoadSceneResource() {
    preloadLayout(kLayoutFile);
}

// The layout is loaded first, since the three calls after it look up nodes there.
P916::P916(DessertBase* dessert) : StepBase(dessert), cupcake_(static_cast<CupCakeLayer*>(dessert)) {
    initSceneJson(kLayoutFile);
    initDessert();
    initPhotoList();
    initEvent();
}

void P916::initDessert() {
    moveCupToNextStep(cupcake_, sceneLayout_->getSubNode("cupcake_pos"), true);
}

void P916::initPhotoList() {
    for (int cream = 1; cream <= kCreamCount; ++cream) {
        // Each button carries a cupcake of the same goods as the player's, so it previews the real
        // result and not just the cream.
        CupCakeLayer* preview = CupCakeLayer::create(miniGame().p901GoodsID);
        preview->showCream(cream, false);
        sceneLayout_->getSubNode(format("creambutton%02d", cream))->requireChild<Node>("cream01")->addChild(preview);
    }
}

void P916::initEvent() {
    cupcake_->noClickMoveEffect();
    cupcake_->saveCurrentProperties();
    // Disabled until "cupcakeIn" has ended; the buttons below likewise wait for offerCreams.
    cupcake_->setEnabled(false, true);
    cupcake_->setOnTouchAble(std::bind_front(&P916::onTouchDessertBegan, this));
    cupcake_->setOnWillMoveTo(std::bind_front(&P916::onTouchDessertMoved, this));
    cupcake_->setOnTouchEnded(std::bind_front(&P916::onTouchDessertEnded, this));
    for (int cream = 1; cream <= kCreamCount; ++cream) {
        auto* button = sceneLayout_->getSubNode(format("creambutton%02d", cream))->requireChild<QoSprite>("button");
        button->saveCurrentProperties();
        button->setEnabled(false, true);
        button->setOnClick(std::bind_front(&P916::onButtonClick, this));
        buttons_.push_back(button);
    }
}

void P916::onEnterTransitionDidFinish() {
    StepBase::onEnterTransitionDidFinish();
    loadStep(1);
    playOwnSound("P005:vo_03");
}

void P916::loadStep(int step) {
    switch (step) {
        case 1: return bringInCupcake();
        case 2: return offerCreams();
        case 3: return handCupcakeBack();
        default: break;
    }
}

void P916::bringInCupcake() {
    Common::sound.play(kSlideSound);
    playThen("cakemachineIn", [this] {
        Common::sound.play(kShutterSound);
        playThen("cupcakeIn", [this] {
            cupcake_->setEnabled(true, true);
            // Saved after the entrance has ended, replacing what initEvent saved. A missed drop
            // returns to this position and scale.
            cupcake_->saveCurrentProperties();
        });
    });
}

void P916::offerCreams() {
    playThen("cupcakeOut", [this] {
        HyUtils::setEventEnable(buttons_, true);
        const auto idle = [this] { playThen("buttonIdle"); };
        // The nudge plays at once and then every 5 seconds until a button is clicked.
        runAction(act::forever(act::sequence({act::call(idle), act::delay(kButtonIdleSeconds)})), kButtonIdleTag);
        // The lamp is found again under the name "red2" when the machine has done its work.
        lightLamp(sceneLayout_, sceneLayout_->getSubNode("red"), "game/step_cakemachine/red2.png", "red2");
        Common::sound.play("P005:sfx_16");
    });
}

void P916::handCupcakeBack() {
    playThen("cupcakeIn", [this] {
        // It goes to the scene's layout, since this step's own will be gone.
        cupcake_->setScale(cupcake_->getScaleInNode(getParent()).x);
        NubaUtils::layerChange(cupcake_, getParent(), props::kRestZOrder);
        const auto back = whileOnStage([this] {
            lockInput();
            setNextBtnCanTouch(false);
            celebrateAt(cupcake_);
            after(kAdmireSeconds, [this] { onFinishedCallback(); });
        });
        // The target is worked out after the change of parent, because it must be in the new
        // parent's space.
        playAnimate(cupcake_, ActionType::ToTarget, nullptr,
                    cupcake_->getPositionFromNode(sceneLayout_->getSubNode("cupcake_pos")), kHandedBackScale,
                    props::kRestZOrder, back);
    });
    Common::sound.play("P005:sfx_14");
    Common::sound.play(kShutterSound);
    Common::sound.stop(kMotorSound);
}

// Moves and scales the node over the same seconds, then runs `land`. Home ignores `target` and
// `scale` in favour of the saved values, and is the one type that enables the node again. The node
// must be a QoBase, as its saved properties and enabled state are used.
void P916::playAnimate(Node* node, ActionType type, const QoTouchEvent* /*event*/, Vec2 target, float scale, int zOrder,
                       Callback done) {
    auto* prop = dynamic_cast<QoBase*>(node);
    // A pick-up may still be growing the cupcake; left running, that action would compete with the
    // new scaling.
    node->stopAllActions();
    prop->setEnabled(false);
    const bool home = type == ActionType::Home;
    const float seconds = InteractiveAnimation::move(node, home ? ZuAniTypeMove::Quick : ZuAniTypeMove::Medium,
                                                     home ? prop->getSavedPosition() : target);
    const auto land = [this, node, prop, type, zOrder, done = std::move(done)] {
        switch (type) {
            // Home calls `done` itself and returns, so the call after the switch serves the other
            // two types and `done` runs once.
            case ActionType::Home:
                node->setLocalZOrder(zOrder + props::kRestZOrder);
                prop->setEnabled(true);
                if (done) done();
                cupcake_->showShadow();
                Common::sound.play("Common:15");
                return;
            case ActionType::IntoMachine: cupcake_->showShadow(); break;
            case ActionType::ToTarget: node->setLocalZOrder(zOrder + props::kRestZOrder); break;
        }
        if (done) done();
    };
    node->runAction(act::sequence({act::scaleTo(seconds, home ? prop->getSavedScale() : scale), act::call(land)}));
}

bool P916::onTouchDessertBegan(Node* /*node*/, QoTouchEvent& event) {
    // A touch counts on the cup alone, not on the rest of the cupcake layer.
    if (!cupcake_->getCup()->containsTouchLocation(event.touch)) return false;
    cupcake_->stopAllActions();
    const Vec2 finger = HyUtils::getPointInNodeParent(cupcake_, event.touch.location);
    // With the finger at (400, 300) in the parent's space the cupcake goes to (300, 400), clear of
    // the finger.
    const float seconds = InteractiveAnimation::move(cupcake_, ZuAniTypeMove::Snap, finger + kCarryOffset);
    cupcake_->setLocalZOrder(props::kLiftedZOrder);
    cupcake_->runAction(act::scaleTo(seconds, props::kLiftGrowth));
    cupcake_->hideShadow();
    Common::sound.play("Common:01");
    return true;
}

bool P916::onTouchDessertMoved(Node* /*node*/, QoTouchEvent& /*event*/) {
    // True lets the cupcake itself follow the finger; no other code here moves it during the drag.
    return true;
}

void P916::onTouchDessertEnded(Node* /*node*/, QoTouchEvent& event) {
    if (!HyUtils::isDroppedOn(sceneLayout_->getSubBase("cakemachine03"), cupcake_))
        return playAnimate(cupcake_, ActionType::Home, &event, {}, 1, 0, {});

    Node* chamber = sceneLayout_->getSubNode("cake");
    // Read before layerChange, while the old parent is still the parent: the cupcake takes over
    // that node's scale as its own.
    cupcake_->setScale(cupcake_->getParent()->getScale());
    NubaUtils::layerChange(cupcake_, sceneLayout_, props::kRestZOrder);
    // The flight takes place in the layout's space, and the cupcake becomes the chamber's child on
    // landing. From then on it moves with the chamber.
    const auto inside = [this, chamber] {
        cupcake_->setScale(props::kLiftGrowth);
        NubaUtils::layerChange(cupcake_, chamber);
        loadStep(2);
        Common::sound.play("P004:sfx_02");
    };
    playAnimate(cupcake_, ActionType::IntoMachine, &event, cupcake_->getPositionFromNode(chamber),
                cupcake_->getScaleFromNode(chamber).x, 0, inside);
}

void P916::onButtonClick(Node* button, QoTouchEvent& /*event*/) {
    // Comes first so that one cream can be chosen and the machine runs once.
    HyUtils::setEventEnable(buttons_, false);
    playThen("machineOn", [this] {
        sceneLayout_->requireChild<Node>("red2")->removeFromParent();
        lightLamp(sceneLayout_, sceneLayout_->getSubNode("green"), "game/step_cakemachine/green2.png", "green2");
        loadStep(3);
    });
    // The prefix has 11 characters, so "creambutton03" leaves "03", which reads as 3.
    const int cream = std::stoi(button->getParent()->getName().substr(std::string_view("creambutton").size()));
    cupcake_->showCream(cream, true);
    // Recorded before the recipe check, so that the check runs with this choice in place.
    gameManager().setMiniP916CreamID(cream);
    recipeCheckCurrentStep();
    stopActionByTag(kButtonIdleTag);
    playOwnSound("P005:sfx_11");
    playOwnSound(kMotorSound);
}

void P916::stepFinishStart(const Callback& done) {
    Common::sound.play(kSlideSound);
    // If this is false the step leaves at once. Otherwise both animations start together and
    // leaving waits for "fridgeOut" alone.
    if (!isDessertOutScreen()) return leave(done);
    playThen("machineOut");
    playThen("fridgeOut", [this, done] { leave(done); });
}

}
