/*
 * Plays the rows of a scene's step table. gotoNextStep finds the row for the game manager's
 * current module, and buildStep creates its step and keeps it in currentStep_. The Next button or
 * the step's own finished callback then leads to gotoNextStart, which clears currentStep_, locks
 * the input, has the recipe checked and runs the closing callbacks that end in gotoNextScene. The
 * hinted variant runs the same path with extra hooks around it.
 */
#include "app/scenes/DessertScene.h"

#include <algorithm>

#include "ZuFramework/toolkit/QoButton.h"
#include "app/characters/HyHintNode.h"
#include "app/core/GameManager.h"
#include "app/core/Preload.h"
#include "app/core/StepBase.h"
#include "app/desserts/DessertBase.h"
#include "app/desserts/Desserts.h"
#include "app/desserts/RecipeHint.h"
#include "app/steps/P902JamMachine.h"
#include "app/steps/P903PutFruit.h"
#include "app/steps/P904Powder.h"
#include "app/steps/P905Decoration.h"

namespace pellora {
namespace {

constexpr int kEmptyCupZOrder = 999;

// Falls back to cup 1 while nothing is chosen. Preloading and initDessert both ask here, so they
// agree on the cup.
int getChosenCup() {
    return miniGame().p901GoodsID == kNotChosen ? 1 : miniGame().p901GoodsID;
}

}

DessertScene::DessertScene(Setup setup) : setup_(std::move(setup)) {}

DessertScene::Step DessertScene::jamStep() {
    return {.module = GameNumber::Jam, .create = stepOf<P902>, .endsByItself = true, .dessertStays = true};
}

DessertScene::Step DessertScene::fruitToppingStep() {
    return {.module = GameNumber::FruitTopping, .create = stepOf<P903>, .afterBgChange = true};
}

DessertScene::Step DessertScene::powderStep(const char* subLayout) {
    return {.module = GameNumber::Powder,
            .create = stepOf<P904>,
            .subLayout = subLayout,
            .afterBgChange = true,
            .zOrder = 160};
}

DessertScene::Step DessertScene::decorationStep() {
    return {
        .module = GameNumber::Decoration, .create = stepOf<P905>, .subLayout = "step_p905_deco", .afterBgChange = true};
}

void DessertScene::preloadChosenCup(GameNumber dessert) {
    preloadLayout(DessertBase::getLayoutFile(dessert, getChosenCup()));
}

// The order matters: initDessert adds to the layout that initStage loads, and building a step
// hands over both the dessert and the recipe hint.
void DessertScene::init() {
    initStage();
    initDessert();
    initRecipe();
    gotoNextStep();
}

void DessertScene::initStage() {
    PBase::init();
    initSceneJson(setup_.layout);
    initNextButton();
}

void DessertScene::initDessert() {
    dessert_ = createDessert(setup_.dessert, getChosenCup());
    if (setup_.hosting == Hosting::InLayout) return sceneLayout_->addChild(dessert_);
    sceneLayout_->addChild(dessert_, kEmptyCupZOrder);
    dessert_->showCupOnly();
}

void DessertScene::onEnterTransitionDidFinish() {
    PBase::onEnterTransitionDidFinish();
    playBgIdleAni();
}

// Rows are found by module, not by position. A module without a row builds nothing, though the
// retry button is enabled by then.
void DessertScene::gotoNextStep() {
    retryButton_->setEnabled(true, true);
    const auto row = std::ranges::find(setup_.steps, miniGame().currentModule, &Step::module);
    if (row == setup_.steps.end()) return;
    if (!row->afterBgChange) return buildStep(*row);
    // The iterator stays valid during the wait because setup_.steps is not changed after
    // construction.
    after(changeBg(), [this, row] { buildStep(*row); });
}

void DessertScene::buildStep(const Step& row) {
    // The step is played on its layout: one whose file was cut or is missing leaves nothing to play.
    QoLayerJson* subLayout = row.subLayout ? &requireSubLayout(*sceneLayout_, row.subLayout) : nullptr;
    if (subLayout && row.showsSubLayout) subLayout->setVisible(true);

    StepBase* step = row.create(subLayout, dessert_);
    // A factory may return null. Then currentStep_ is not set, and gotoNextStart has nothing to
    // end.
    if (!step) return;
    currentStep_ = step;
    step->setDessertOutScreen(!row.dessertStays);
    if (row.endsByItself) step->setFinishedCallback(whileOnStage([this] { gotoNextStart(); }));
    step->setRecipe(recipeHint_);
    // Over the layout the step becomes a child of the scene itself, and the row's zOrder is not
    // used.
    if (setup_.hosting == Hosting::OverLayout) return addChild(step);

    // A step centres itself in the window, so its space must be the window's, not that of the centred layout.
    step->setPosition(sceneLayout_->convertToNodeSpace({0, 0}));
    sceneLayout_->addChild(step, row.zOrder);
}

void DessertScene::onNextButtonClick(Node* node, QoTouchEvent& event) {
    PBase::onNextButtonClick(node, event);
    gotoNextStart();
}

void DessertScene::gotoNextStart() {
    // Taking the step out of currentStep_ makes a second call return at once, for example when
    // Next is pressed as the step reports its end. The local reference, copied into the callback
    // below, keeps the step alive until its ending has run.
    const RefPtr<StepBase> step = std::exchange(currentStep_, nullptr);
    if (!step) return;
    hideNextButton();
    retryButton_->setEnabled(false, true);
    StepBase::setNextBtnCanTouch(false);
    step->lockInput();
    recipeCheckCurrentStep();
    finishCurrentStep(whileOnStage([this, step] { step->stepFinishStart(whileOnStage([this] { gotoNextScene(); })); }));
}

// Repeats the base sequence instead of calling it, so that the hooks fit in between: initData
// resets the counter before the first step is requested, and initEvent and initKeyBoard follow it.
void HintedDessertScene::init() {
    initStage();
    initHyData();
    initData();
    initDessert();
    initRecipe();
    gotoNextStep();
    initEvent();
    initKeyBoard();
}

void HintedDessertScene::initHyData() {
    hintNode_ = HyHintNode::addTo(this, whileOnStage([this] { gameTips(); }));
}

void HintedDessertScene::onEnterTransitionDidFinish() {
    DessertScene::onEnterTransitionDidFinish();
    loadStep(1);
}

void HintedDessertScene::loadStep(int step) {
    // Not every kitchen has something to set going.
    if (step == 1 && sceneLayout_->hasAnimation("milkIn")) sceneLayout_->playAnimation("milkIn", false, true);
}

}
