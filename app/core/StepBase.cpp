/*
 * Carries a mini-game step from its entry to its removal. Entering enables the Next button, and
 * leave() locks the props, stops the sounds, calls the next module and then removes the step.
 * onExit repeats the locking for a step that is removed without leave(). The dessert and a
 * borrowed layout can live on, so cleanup avoids the dessert's own actions.
 */
#include "app/core/StepBase.h"

#include "app/characters/NubaUtils.h"
#include "app/desserts/DessertBase.h"
#include "app/desserts/RecipeHint.h"
#include "engine/actions/Actions.h"
#include "engine/scene/ColorLayer.h"

namespace pellora {
namespace {

constexpr float kCupMoveSeconds = 0.5f;
constexpr float kHalfFlashSeconds = 0.4f;
constexpr int kFlashZOrder = 9999;

void deafen(Node* node) {
    if (!node) return;
    if (QoBase* prop = QoBase::convertToQoBase(node)) {
        // The touch is cancelled before the callbacks are cleared, while the prop still has them.
        if (prop->isTouching()) prop->cancelThisTouch();
        prop->clearCallbacks();
    }
    for (Node* child : node->getChildren()) deafen(child);
}

void stopActionsBelow(Node* node, const Node* spared) {
    // Returning at the spared node also spares everything below it.
    if (!node || node == spared) return;
    node->stopAllActions();
    for (Node* child : node->getChildren()) stopActionsBelow(child, spared);
}

}

StepBase::StepBase(DessertBase* dessert, QoLayerJson* layout) : dessert_(dessert) {
    sceneLayout_ = layout;
    testKeyBoard();
}

void StepBase::onEnterTransitionDidFinish() {
    Stage::onEnterTransitionDidFinish();
    setNextBtnCanTouch(true);
}

void StepBase::onExit() {
    // The host's layout outlives the step, and so does the dessert, which by now may be the next step's.
    lockInput();
    stopActionsBelow(sceneLayout_, dessert_);
    Stage::onExit();
}

void StepBase::onFinishedCallback() {
    // Calls a local copy, which stays valid even if the callback replaces the member or removes
    // this step.
    if (const Callback finished = finishedCallback_) finished();
}

void StepBase::lockInput() {
    if (std::exchange(inputLocked_, true)) return;
    // The layout and the dessert may hang outside this step's own tree, so each is walked as a
    // root. Null ones are skipped by deafen.
    for (Node* root : std::initializer_list<Node*>{this, sceneLayout_, dessert_}) deafen(root);
}

void StepBase::leave(const Callback& done) {
    // Before the next step starts, which may use the same sounds and the same dessert.
    lockInput();
    stopOwnSounds();
    // The step is still in place while `done` runs; only afterwards does stepFinishEnd remove it.
    if (done) done();
    stepFinishEnd();
}

void StepBase::showNextBtn() {
    postEvent(kShowNextEvent);
}

void StepBase::setNextBtnCanTouch(bool touchable) {
    postEvent(kNextTouchableEvent, touchable);
}

void StepBase::setRecipe(RecipeHint* board) {
    recipeHint_ = board;
    if (board) board->reload();
}

float StepBase::moveCupToNextStep(DessertBase* dessert, Node* target, bool animate) {
    // Measured before the change of parent and set again after it, so that the animation starts
    // from the size seen so far.
    const float scale = dessert->getScaleInNode(target).x;
    NubaUtils::layerChange(dessert, target, 0);
    dessert->setScale(animate ? scale : 1);
    if (!animate) {
        dessert->setPosition({0, 0});
        return cupStartMoveDelayTime_;
    }
    dessert->runAction(
        act::sequence({act::delay(cupStartMoveDelayTime_),
                       act::spawn({act::moveTo(kCupMoveSeconds, {0, 0}), act::scaleTo(kCupMoveSeconds, 1)})}));
    // With a start delay of 0.3 this answers 0.8 seconds; the branch without animation answers 0.3
    // alone.
    return cupStartMoveDelayTime_ + kCupMoveSeconds;
}

float StepBase::playWhiteSplash(Callback done) {
    auto* flash = make<ColorLayer>(kWhite, 0);
    addChild(flash, kFlashZOrder);
    flash->runAction(
        act::sequence({act::fadeIn(kHalfFlashSeconds), act::call(std::move(done)), act::fadeAway(kHalfFlashSeconds)}));
    return 2 * kHalfFlashSeconds;
}

}
