/*
 * Lets the player ice the donut with bags from a scrolling shelf. A touch on a bag starts
 * composing the painting every frame. Once the bag is pulled out, a copy of it follows the finger
 * and rubs the mask open at its nozzle; letting go composes once more and sends the copy back. A
 * change of cream, or the end of the step, flattens what shows onto the sheet of earlier creams.
 * The handlers draw on the sheets and mask that initCanvas makes, so bagsTouchable_ holds the bags
 * back until the shelf reports.
 */
#include "app/steps/P918DonutCream.h"

#include <algorithm>

#include "ZuFramework/toolkit/QoCanvas.h"
#include "app/characters/NubaUtils.h"
#include "app/core/Common.h"
#include "app/core/GameManager.h"
#include "app/core/Pictures.h"
#include "app/desserts/DonutLayer.h"
#include "app/steps/kit/Endings.h"
#include "app/steps/kit/Props.h"
#include "engine/actions/Actions.h"
#include "engine/core/Text.h"
#include "engine/render/Renderer.h"
#include "engine/scene/RenderTexture.h"

namespace pellora {
namespace {

constexpr float kSpaceAboveBags = 40;
constexpr float kTiltDegrees = -60;
constexpr float kTiltSeconds = 0.2f;
constexpr float kReturnSeconds = 0.2f;
constexpr float kCelebrationSeconds = 1;
constexpr char kSqueezeSound[] = "P006:sfx_22";
constexpr char kComposeKey[] = "visitNode";
constexpr float kPenSize = 5;

}

P918::P918(QoLayerJson* layout, DessertBase* dessert)
    : DonutStep(layout, dessert), shelf_(this, "itemLayer"), creamPlace_(dessert->getLayout()->getSubNode("cream")) {
    moveCupToNextStep(dessert, layout->getSubNode("donut_Node"), false);
    initWithGameInfo();
    shelf_->setScrollFirstLastSpace(kSpaceAboveBags, 0);
}

void P918::initWithGameInfo() {
    for (QoSprite* bag : props::findNumbered(sceneLayout_, "item%d")) {
        props::wire(bag,
                    props::handlersOf(this, &P918::onCreamTouchAble, &P918::onCreamWillMoveTo, &P918::onCreamTouchEnd));
        bag->setTouchSwallowsTouches(false);
    }
}

void P918::onEnterTransitionDidFinish() {
    DonutStep::onEnterTransitionDidFinish();
    playOwnSound("P006:vo_06");
    shelf_.comeIn(
        "shelfIn", [this] { initCanvas(); }, [this] { bagsTouchable_ = true; });
    Common::sound.play("P006:sfx_21");
}

void P918::stepFinishStart(const Callback& done) {
    celebrateAt(sceneLayout_->getSubNode("disk"));
    // The last cream is still on its own sheet, so it has to be merged before the save or the file
    // would lack it. Composing stops before that emptied sheet leaves the scene.
    reCreateCanvas();
    earlierCreams_->saveToFile(DonutLayer::kCreamFile);
    unschedule(kComposeKey);
    currentCream_->removeFromParent();
    after(kCelebrationSeconds, [this, done] { DonutStep::stepFinishStart(done); });
}

std::string P918::getCreamPicture() const {
    return pictures::donutCream(shape_, cream_);
}

bool P918::onCreamTouchAble(QoSprite* bag, QoTouchEvent& event) {
    if (!bagsTouchable_ || shelf_->isScrollPaused() || !shelf_.isTouchOn(bag, event)) return false;
    bag->setScale(bag->getSavedScale() * props::kLiftGrowth);
    // One bag at a time: no other can be claimed until this one is back on the shelf.
    bagsTouchable_ = false;
    hasPainted_ = false;
    schedule(kComposeKey, 0, std::bind_front(&P918::visitNode, this));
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

    mask_->beginContinuousLine(true);
    // The cream number changes first, because reCreateCanvas loads the picture for the new one,
    // while the sheet it merges still shows the old. With cream 1 in use, a bag tagged 3 gives 1
    // != 3 and a fresh mask; taking bag 3 again gives 3 != 3, false, and the painting goes on in
    // the same mask.
    if (std::exchange(cream_, bag->getTag()) != bag->getTag()) reCreateCanvas();
}

void P918::paintWith(QoSprite* held, const QoTouchEvent& event) {
    props::keepAtFinger(held, event);
    if (!Common::sound.isPlaying(kSqueezeSound)) playOwnSound(kSqueezeSound);

    const bool onDonut = paintAt(NubaUtils::getPositionWorld(held->requireChild("penNode")));
    // The flag is set only by a dab on the painting, so strokes beside it count for nothing, and
    // the cream is noted once per holding.
    if (!onDonut || std::exchange(hasPainted_, true)) return;
    showNextBtn();
    addUsedCreamNo(cream_);
}

void P918::onCreamTouchEnd(QoSprite* bag, QoTouchEvent& /*event*/) {
    bag->restoreSavedScale();
    // The last dab may have come in this very frame, before its composition.
    visitNode(0);
    unschedule(kComposeKey);
    QoSprite* held = props::releaseCopy(bag);
    // Without a copy the bag never left the shelf, so there is no sound, line or flight to end.
    if (!held) {
        bagsTouchable_ = true;
        return;
    }
    Common::sound.stop(kSqueezeSound);
    mask_->endContinuousLine(true);
    held->setScale(bag->getSavedScale());
    props::returnCopy(held, bag, whileOnStage([this] { bagsTouchable_ = true; }), kReturnSeconds);
    shelf_.resumeAndSettle();
}

void P918::addUsedCreamNo(int cream) {
    // Keeps the creams in order of first use, without repeats.
    IdList& used = miniGame().p918CreamList;
    if (std::ranges::find(used, cream) == used.end()) used.push_back(cream);
    recipeCheckCurrentStep();
}

// ---- The painting

void P918::initCanvas() {
    earlierCreams_ = addSheet(1);
    currentCream_ = addSheet(2);
    const Size size = creamPlace_->getContentSize();
    mask_ = QoCanvas::create(size.width, size.height);
    mask_->clear(1, 1, 1, 1);
    QoPen* eraser = QoPen::create("pen/solid_16.png");
    eraser->setPenEraserMode(true);
    eraser->setPenSize(kPenSize);
    mask_->setPen(eraser);
    mask_->getRender()->getTexture()->setAntiAliasTexParameters();
    // Where the mask is whole, it takes away the cream under it.
    mask_->getCanvasSprite()->setBlendFunc(kBlendErase);
    wholeCream_ = Sprite::create(getCreamPicture());
    visitNode(0);
}

RenderTexture* P918::addSheet(int zOffset) const {
    const Size size = creamPlace_->getContentSize();
    auto* sheet = make<RenderTexture>(static_cast<int>(size.width), static_cast<int>(size.height));
    sheet->setPosition(creamPlace_->getPosition());
    sheet->getTexture()->setAntiAliasTexParameters();
    creamPlace_->getParent()->addChild(sheet, creamPlace_->getLocalZOrder() + zOffset);
    return sheet;
}

void P918::visitNode(float /*dt*/) {
    currentCream_->beginWithClear();
    // The cream goes down first and the mask second, since the mask can only erase what is already
    // there. The sprite is drawn about its middle, hence the shift by half the canvas.
    wholeCream_->visit(Renderer::instance(), Affine{.origin = mask_->getCanvasSize().center()});
    mask_->getRender()->visit(Renderer::instance(), {});
    currentCream_->end();
}

void P918::reCreateCanvas() {
    // Begun without clearing, unlike the composition in visitNode, so the creams already there
    // stay under the new one.
    earlierCreams_->begin();
    currentCream_->getSprite()->visit(Renderer::instance(), Affine{.origin = mask_->getCanvasSize().center()});
    earlierCreams_->end();
    currentCream_->clear();
    mask_->clear(1, 1, 1, 1);
    wholeCream_ = Sprite::create(getCreamPicture());
}

bool P918::paintAt(Vec2 world) {
    const Vec2 point = creamPlace_->convertToNodeSpace(world);
    // Points outside are drawn too, which keeps the line unbroken when the nozzle leaves the
    // painting and comes back.
    mask_->beginDraw();
    mask_->drawPoint(point);
    mask_->endDraw();
    return Rect::of({0, 0}, mask_->getCanvasSize()).contains(point);
}
}
