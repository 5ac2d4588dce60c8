#include "app/steps/P918DonutCream.h"

#include <algorithm>

#include "app/characters/NubaUtils.h"
#include "app/core/Common.h"
#include "app/core/GameManager.h"
#include "app/core/Pictures.h"
#include "app/desserts/DonutLayer.h"
#include "app/steps/kit/Endings.h"
#include "app/steps/kit/Props.h"
#include "engine/actions/Actions.h"
#include "engine/core/Text.h"

namespace pellora {
namespace {

constexpr float kSpaceAboveBags = 40;
constexpr float kTiltDegrees = -60;
constexpr float kTiltSeconds = 0.2f;
constexpr float kReturnSeconds = 0.2f;
constexpr float kCelebrationSeconds = 1;
constexpr char kSqueezeSound[] = "P006:sfx_22";

}

P918::P918(QoLayerJson* layout, DessertBase* dessert)
    : DonutStep(layout, dessert),
      shelf_(this, "itemLayer"),
      painting_(dessert->getLayout()->getSubNode("cream"), getCreamPicture()) {
    moveCupToNextStep(dessert, layout->getSubNode("donut_Node"), false);
    for (QoSprite* bag : props::findNumbered(layout, "item%d")) {
        props::wire(bag, {.began = std::bind_front(&P918::onCreamTouchAble, this),
                          .moved = std::bind_front(&P918::onCreamWillMoveTo, this),
                          .ended = std::bind_front(&P918::onCreamTouchEnd, this)});
        bag->setTouchSwallowsTouches(false);
    }
    shelf_->setScrollFirstLastSpace(kSpaceAboveBags, 0);
}

void P918::onEnterTransitionDidFinish() {
    DonutStep::onEnterTransitionDidFinish();
    playOwnSound("P006:vo_06");
    shelf_.comeIn("shelfIn", {}, [this] { bagsTouchable_ = true; });
    Common::sound.play("P006:sfx_21");
}

void P918::stepFinishStart(const Callback& done) {
    celebrateAt(sceneLayout_->getSubNode("disk"));
    painting_.finish(DonutLayer::kCreamFile);
    after(kCelebrationSeconds, [this, done] { DonutStep::stepFinishStart(done); });
}

std::string P918::getCreamPicture() const {
    return pictures::donutCream(shape_, cream_);
}

bool P918::onCreamTouchAble(QoSprite* bag, QoTouchEvent& event) {
    if (!bagsTouchable_ || shelf_->isScrollPaused() || !shelf_.isTouchOn(bag, event)) return false;
    bag->setScale(bag->getSavedScale() * props::kLiftGrowth);
    bagsTouchable_ = false;
    hasPainted_ = false;
    return true;
}

bool P918::onCreamWillMoveTo(QoSprite* bag, QoTouchEvent& event) {
    if (QoSprite* held = props::getCopy(bag)) {
        paintWith(held, event);
    } else if (Shelf::isPullingOut(event)) {
        takeBagOut(bag, event);
    }
    return false;
}

void P918::takeBagOut(QoSprite* bag, QoTouchEvent& event) {
    Common::sound.play("Common:touch");
    bag->setIsClick(false);
    shelf_->pauseScroll();
    props::takeCopy(bag, sceneLayout_, event)->runAction(act::rotateTo(kTiltSeconds, kTiltDegrees));
    bag->setVisible(false);

    if (std::exchange(cream_, bag->getTag()) != bag->getTag()) painting_.changeCream(getCreamPicture());
    painting_.beginStroke();
}

void P918::paintWith(QoSprite* held, const QoTouchEvent& event) {
    props::keepAtFinger(held, event);
    if (!Common::sound.isPlaying(kSqueezeSound)) playOwnSound(kSqueezeSound);

    const bool onDonut = painting_.paintAt(NubaUtils::getPositionWorld(held->requireChild("penNode")));
    if (!onDonut || std::exchange(hasPainted_, true)) return;
    showNextBtn();
    addUsedCreamNo(cream_);
}

void P918::onCreamTouchEnd(QoSprite* bag, QoTouchEvent& /*event*/) {
    bag->restoreSavedScale();
    QoSprite* held = props::releaseCopy(bag);
    if (!held) {
        bagsTouchable_ = true;
        return;
    }
    Common::sound.stop(kSqueezeSound);
    painting_.endStroke();
    held->setScale(bag->getSavedScale());
    props::returnCopy(held, bag, whileOnStage([this] { bagsTouchable_ = true; }), kReturnSeconds);
    shelf_.resumeAndSettle();
}

void P918::addUsedCreamNo(int cream) {
    IdList& used = miniGame().p918CreamList;
    if (std::ranges::find(used, cream) == used.end()) used.push_back(cream);
    recipeCheckCurrentStep();
}

}
