/*
 * Runs the timed endings of the mini-games. Every wait is a fixed delay on the stage, so `done`
 * follows the clock and not the end of the particles. The endings chain through those callbacks:
 * presentDessert leads into playFinale, and playSuccessMark goes through celebrateInMiddle to the
 * step's onFinishedCallback.
 */
#include "app/steps/kit/Endings.h"

#include "app/characters/NubaUtils.h"
#include "app/characters/ParticleEffectEx.h"
#include "app/core/Common.h"
#include "app/core/StepBase.h"
#include "app/desserts/DessertBase.h"
#include "engine/actions/Actions.h"
#include "engine/scene/View.h"

namespace pellora {
namespace {

constexpr char kBigBurst[] = "particles/correctbig.plist";
constexpr int kMarkZOrder = 200;
constexpr float kMarkSeconds = 1;
constexpr float kFinaleSeconds = 2;
constexpr int kPresentedZOrder = 999;
constexpr float kPresentedY = 50;
constexpr float kPresentSeconds = 0.5f;

}

void celebrateAt(const Node* node) {
    NubaUtils::playParticle(node, kBigBurst);
}

void celebrateInMiddle(Stage* stage, std::function<void()> done) {
    ParticleEffectEx* burst = ParticleEffectEx::create(kBigBurst);
    burst->setPosition(kDesignSize.center());
    stage->getSceneLayout()->addChild(burst, kMarkZOrder);
    stage->after(kMarkSeconds, std::move(done));
}

void playSuccessMark(StepBase* step) {
    // Locked before the burst, since a second passes until onFinishedCallback and a touch in
    // between would reach a step that is already over.
    step->lockInput();
    StepBase::setNextBtnCanTouch(false);
    celebrateInMiddle(step, [step] { step->onFinishedCallback(); });
}

void playFinale(Stage* stage, std::function<void()> done) {
    const Node* layout = stage->getSceneLayout();
    const Vec2 middle = layout->getParent()->convertToNodeSpace(View::instance().getWinSize().center());
    // Both points are in the space of the layout's parent, so the difference is the offset from
    // the layout: middle (480, 320) and layout (30, 0) give (450, 320).
    NubaUtils::playParticle(layout, "particles/finish.plist", middle - layout->getPosition());
    stage->after(kFinaleSeconds, std::move(done));
}

void presentDessert(Stage* stage, DessertBase* dessert, std::function<void()> done) {
    QoLayerJson* layout = stage->getSceneLayout();
    NubaUtils::layerChange(dessert, layout, kPresentedZOrder);
    const Vec2 place = layout->convertToNodeSpace({View::instance().getWinSize().width / 2, kPresentedY});
    dessert->runAction(act::moveTo(kPresentSeconds, place));
    // Waits as long as the move takes, so the finale starts as the dessert arrives.
    stage->after(kPresentSeconds, [stage, done = std::move(done)] { playFinale(stage, done); });
}

}
