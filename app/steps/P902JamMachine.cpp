/*
 * Runs the jam step as a chain of callbacks, with loadStep as the switchboard. The constructor
 * loads the layout and wires fridge and button; the end of the scene transition enters step 1. A
 * bowl dropped on the machine is tilted and poured, which leads to step 2 and a live button;
 * pressing that makes the jam, and the end of the shaking enters step 3. The tag of the dropped
 * bowl waits in jam_ until the jam is made, and 0 there means that no bowl has been used yet.
 */
#include "app/steps/P902JamMachine.h"

#include "app/characters/HyHintNode.h"
#include "app/characters/HyUtils.h"
#include "app/characters/NubaUtils.h"
#include "app/core/Common.h"
#include "app/desserts/DessertBase.h"
#include "app/steps/kit/Endings.h"
#include "app/steps/kit/GlassPour.h"
#include "engine/actions/Actions.h"
#include "engine/core/Text.h"

namespace pellora {
namespace {

constexpr char kVoice[] = "P001:vo_02";
constexpr char kMotorSound[] = "P001:sfx_07";

constexpr int kGlassNumber = 1;
constexpr float kDrainY = -10;
constexpr float kDrainSpeed = 200;
constexpr float kJamDelay = 0.8f;
constexpr float kJamFadeSeconds = 1;

}

P902::P902(DessertBase* dessert) : StepBase(dessert) {
    init();
}

// The layout must come first, because the later calls look their nodes up in sceneLayout_.
void P902::init() {
    initSceneJson("game/json/step_p902_jammachine.json");
    initHyData();
    initData();
    initDessert();
    initEvent();
}

void P902::initHyData() {
    hint_ = HyHintNode::addTo(this, [this] { gameTips(); });
    hint_->initClickHand();
}

void P902::initData() {
    setGameStep(0);
    machine_ = sceneLayout_->getSubNode("jammachine");
    glass_ = sceneLayout_->getSubNode(format("glass%d", kGlassNumber));
    HyUtils::hideChildNode(glass_);
}

void P902::initDessert() {
    moveCupToNextStep(dessert_, sceneLayout_->getSubNode("icecream_pos"), false);
}

void P902::initEvent() {
    fridge_.emplace(this,
                    props::handlersOf(this, &P902::onTouchBowlBegan, &P902::onTouchBowlMoved, &P902::onTouchBowlEnded),
                    RepeatingHint::kJam);
    button_ = sceneLayout_->getSubSprite("button");
    // The button is dead until step 2, so it cannot be pressed while jam_ is still 0.
    button_->noClickMoveEffect()->setEnabled(false, true);
    button_->setOnClick([this](Node*, QoTouchEvent&) { onButtonClick(); });
}

void P902::onEnterTransitionDidFinish() {
    StepBase::onEnterTransitionDidFinish();
    loadStep(1);
    playOwnSound(kVoice);
}

void P902::loadStep(int step) {
    switch (step) {
        case 1:
            playThen("machineIn");
            playThen("fridgeIn", [this] {
                fridge_->open();
                showNextBtn();
            });
            Common::sound.play("P001:sfx_02");
            break;
        case 2:
            button_->setEnabled(true, true);
            // gameTips compares against this same name, so the two must change together.
            hint_->enabled("ClickButton", true);
            break;
        case 3: playSuccessMark(this); break;
        default: break;
    }
}

void P902::gameTips() {
    if (hint_->equal("ClickButton")) hint_->playClickHandTipsAni(button_->getPositionWorld(), "aniClick");
}

bool P902::onTouchBowlBegan(QoSprite* bowl, QoTouchEvent& event) {
    props::showCopyInstead(bowl, sceneLayout_);
    playAnimate(bowl, PickUp, event);
    hint_->disabled();
    return true;
}

bool P902::onTouchBowlMoved(QoSprite* /*bowl*/, QoTouchEvent& event) {
    event.setIsClick(false);
    return true;
}

void P902::onTouchBowlEnded(QoSprite* bowl, QoTouchEvent& event) {
    if (!HyUtils::isDroppedOn(sceneLayout_->getSubLayer("collider"), bowl)) {
        return playAnimate(bowl, GoBack, event, {}, 0, [this, bowl] {
            props::showPropAgain(bowl);
            // Checked when the bowl is back, not when it is let go, since another bowl may have
            // been dropped or the input locked meanwhile.
            if (jam_ == 0 && !isInputLocked()) fridge_->showBowlHint();
        });
    }
    // With glass number 1 this is "bowlPos1_1". The place belongs to the machine, so its position
    // is converted for the bowl.
    const Node* place = machine_->requireChild(format("bowlPos%d_1", kGlassNumber));
    playAnimate(bowl, DropIntoMachine, event, bowl->getPositionFromNode(place), place->getRotation());
    // One bowl is enough: shutting the fridge here keeps a second one from replacing jam_ during
    // the pour.
    fridge_->setEnabled(false);
    fridge_->stopBowlHint();
    jam_ = bowl->getTag();
}

void P902::playAnimate(QoSprite* bowl, ActionType type, const QoTouchEvent& event, Vec2 target, float angle,
                       const Callback& end) {
    switch (type) {
        case DropIntoMachine:
            // Next stays blocked until dropFruitAni's pour has finished. This branch uses neither
            // event nor end.
            setNextBtnCanTouch(false);
            return props::tiltAt(bowl, target, angle, [this, bowl] { dropFruitAni(bowl); });
        default: return props::carry(bowl, type, event, end);
    }
}

void P902::dropFruitAni(QoSprite* bowl) {
    pourIntoGlass(sceneLayout_, bowl, kGlassNumber, machine_->requireChild("jammachB"), [this] {
        loadStep(2);
        setNextBtnCanTouch(true);
    });
}

void P902::onButtonClick() {
    button_->setEnabled(false, true);
    hint_->disabled();
    makeJam();
    Common::sound.play("P001:sfx_09");
    playOwnSound(kMotorSound);
}

void P902::makeJam() {
    setNextBtnCanTouch(false);
    playThen("jamShake", [this] {
        loadStep(3);
        Common::sound.stop(kMotorSound);
    });
    emptyGlass();
    dessert_->showJam(jam_);
    recipeCheckCurrentStep();

    // Visible but transparent, so nothing shows until the fade. It waits 0.8 s and then takes 1 s,
    // so the jam is complete 1.8 s after the press.
    Node* jam = dessert_->getMakeJam();
    jam->setVisible(true);
    jam->setOpacity(0);
    jam->runAction(act::sequence({act::delay(kJamDelay), act::fadeIn(kJamFadeSeconds)}));
    sceneLayout_->getSubSprite("juicerswater")->setColor(DessertBase::getJuiceMixColor({jam_}));
    Common::sound.play("P001:sfx_10");
}

// Each piece gets its own duration from its distance to the drain, a point 10 below the glass's
// origin and halfway across it. Removal is queued behind the move, so the list of children is not
// changed while the loop walks it.
void P902::emptyGlass() {
    const Vec2 drain{glass_->getContentSize().width / 2, kDrainY};
    for (Node* piece : glass_->getChildren()) {
        const float seconds = HyUtils::getRelativityTime(piece->getPosition(), drain, kDrainSpeed);
        piece->runAction(act::sequence({act::moveTo(seconds, drain), act::removeSelf()}));
    }
}

void P902::stepFinishStart(const Callback& done) {
    if (!isDessertOutScreen()) {
        // The scale is worked out for the new parent before the move, while the dessert still
        // hangs in its old place.
        dessert_->setScaleXY(dessert_->getScaleInNode(getParent()));
        NubaUtils::layerChange(dessert_, getParent(), props::kRestZOrder);
    }
    playThen("machineOut");
    playThen("fridgeOut", [this, done] { leave(done); });
    hint_->disabled();
    fridge_->stopBowlHint();
    Common::sound.play("P001:sfx_01");
    Common::sound.stop(kVoice);
}

}
