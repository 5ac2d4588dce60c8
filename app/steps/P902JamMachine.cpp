#include "app/steps/P902JamMachine.h"

#include "app/characters/HyHintNode.h"
#include "app/characters/HyUtils.h"
#include "app/characters/NubaUtils.h"
#include "app/core/Common.h"
#include "app/desserts/DessertBase.h"
#include "app/steps/kit/Endings.h"
#include "app/steps/kit/GlassPour.h"
#include "engine/actions/Actions.h"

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
    initSceneJson("game/json/step_p902_jammachine.json");
    hint_ = HyHintNode::addTo(this, [this] { hint_->playClickHandTipsAni(button_->getPositionWorld(), "aniClick"); });
    hint_->initClickHand();

    glass_ = sceneLayout_->getSubNode("glass1");
    HyUtils::hideChildNode(glass_);
    moveCupToNextStep(dessert, sceneLayout_->getSubNode("icecream_pos"), false);

    fridge_.emplace(
        this, [this](QoSprite* bowl) { props::showCopyInstead(bowl, sceneLayout_); },
        [this](QoSprite* bowl) { dropBowl(bowl); });
    button_ = sceneLayout_->getSubSprite("button");
    button_->noClickMoveEffect()->setEnabled(false, true);
    button_->setOnClick([this](Node*, QoTouchEvent&) { pressButton(); });
}

void P902::onEnterTransitionDidFinish() {
    StepBase::onEnterTransitionDidFinish();
    playThen("machineIn");
    playThen("fridgeIn", [this] {
        fridge_->open();
        showNextBtn();
    });
    Common::sound.play("P001:sfx_02");
    playOwnSound(kVoice);
}

void P902::dropBowl(QoSprite* bowl) {
    if (!HyUtils::isDroppedOn(sceneLayout_->getSubLayer("collider"), bowl)) {
        return props::flyHome(bowl, [this, bowl] {
            props::showPropAgain(bowl);
            if (jam_ == 0 && !isInputLocked()) fridge_->showBowlHint();
        });
    }
    jam_ = bowl->getTag();
    fridge_->setEnabled(false);
    fridge_->stopBowlHint();
    setNextBtnCanTouch(false);
    pourIntoGlass(sceneLayout_, bowl, kGlassNumber, sceneLayout_->getSubNode("jammachB"), [this] { offerButton(); });
}

void P902::offerButton() {
    button_->setEnabled(true, true);
    hint_->enabled("ClickButton", true);
    setNextBtnCanTouch(true);
}

void P902::pressButton() {
    button_->setEnabled(false, true);
    hint_->disabled();
    makeJam();
    Common::sound.play("P001:sfx_09");
    playOwnSound(kMotorSound);
}

void P902::makeJam() {
    setNextBtnCanTouch(false);
    playThen("jamShake", [this] {
        playSuccessMark(this);
        Common::sound.stop(kMotorSound);
    });
    emptyGlass();
    dessert_->showJam(jam_);
    recipeCheckCurrentStep();

    Node* jam = dessert_->getMakeJam();
    jam->setVisible(true);
    jam->setOpacity(0);
    jam->runAction(act::sequence({act::delay(kJamDelay), act::fadeIn(kJamFadeSeconds)}));
    sceneLayout_->getSubSprite("juicerswater")->setColor(DessertBase::getJuiceMixColor({jam_}));
    Common::sound.play("P001:sfx_10");
}

void P902::emptyGlass() {
    const Vec2 drain{glass_->getContentSize().width / 2, kDrainY};
    for (Node* piece : glass_->getChildren()) {
        const float seconds = HyUtils::getRelativityTime(piece->getPosition(), drain, kDrainSpeed);
        piece->runAction(act::sequence({act::moveTo(seconds, drain), act::removeSelf()}));
    }
}

void P902::stepFinishStart(const Callback& done) {
    if (!isDessertOutScreen()) {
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
