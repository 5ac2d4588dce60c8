/*
 * Wires up the shelf items and the dessert's slots, and records what ends up in them. The shelf
 * item and the slot sprite stay in place during a touch: a copy follows the finger or jumps, and
 * on landing the slot shows the picture and the copy removes itself. Taps and drags from the shelf
 * meet in sendToSlot, which shares flyInto with the return of a decoration dropped back on the
 * dessert. touchable_ admits one gesture at a time, and flying_ keeps it off until the copy has
 * landed. Changes to a slot's content go through setDecoInfo to the record and the recipe check.
 */
#include "app/steps/P905Decoration.h"

#include "ZuFramework/services/Templates.h"
#include "app/characters/NubaUtils.h"
#include "app/core/Common.h"
#include "app/core/GameManager.h"
#include "app/core/Pictures.h"
#include "app/desserts/DessertBase.h"
#include "app/steps/kit/Endings.h"
#include "app/steps/kit/Props.h"
#include "engine/actions/Actions.h"
#include "engine/core/Text.h"

namespace pellora {
namespace {

constexpr int kShelfPlaces = 12;
constexpr float kShelfFirstSpace = 120;
// Slots 1 to 3 get the drag-off handlers. A decoration in a higher slot, where the dessert has
// one, can be replaced but not pulled off.
constexpr int kRemovableSlots = 3;
constexpr int kTakenOffZOrder = 9999;

constexpr float kJumpStartScale = 0.4f;
constexpr float kJumpHeight = 200;
constexpr float kFlightSeconds = 0.5f;
constexpr float kMissedFadeSeconds = 0.3f;
constexpr float kTakenOffFadeSeconds = 0.2f;
constexpr float kCelebrationSeconds = 1;

// The table key joins the game number and the item's tag, so game 2 with tag 5 looks up "2:5".
const DecoTemplate& getRowOf(const QoSprite* item) {
    return requireRow<DecoTemplate>(format("%d:%d", toInt(miniGame().gameNumber), item->getTag()));
}

std::string getPicture(const DecoTemplate& row) {
    return pictures::decoration(row.name);
}

}

P905::P905(QoLayerJson* layout, DessertBase* dessert) : StepBase(dessert, layout), shelf_(this) {
    init();
}

void P905::init() {
    shelf_->setScrollFirstLastSpace(kShelfFirstSpace, 0);
    initDecoWithGameInfo();
    moveCupToNextStep(dessert_, sceneLayout_->getSubNode("dessert_pos"), true);
}

void P905::initDecoWithGameInfo() {
    for (QoSprite* item : props::findNumbered(sceneLayout_, "deco%d", kShelfPlaces)) initShelfItem(item);
    for (int number = 1; number <= kRemovableSlots; ++number) initSlot(number);
}

void P905::initShelfItem(QoSprite* item) {
    const DecoTemplate& row = getRowOf(item);
    // The row's type is a slot number. An item without a slot on this dessert is hidden and gets
    // no handlers, which is why onDecoClick and sendToSlot can use findSlot without a null check.
    if (!findSlot(row.type)) {
        item->setVisible(false);
        return;
    }
    item->loadSpriteTexture(format("game/deco/icon/icon_deco%d.png", row.name));
    props::wire(item, props::handlersOf(this, &P905::onDecoTouchAble, &P905::onDecoWillMoveTo, &P905::onDecoTouchEnd));
    item->setOnClick([this, item](Node*, QoTouchEvent&) { onDecoClick(item); });
    item->setTouchSwallowsTouches(false);
}

void P905::initSlot(int number) {
    QoSprite* slot = findSlot(number);
    if (!slot) return;
    props::wire(slot, {.began = std::bind_front(&P905::onDecoOutTouchAble, this),
                       .moved = std::bind_front(&P905::onDecoOutWillMoveTo, this),
                       .ended = [this, number](QoSprite* taken, QoTouchEvent&) { onDecoOutTouchEnd(taken, number); }});
}

QoSprite* P905::findSlot(int number) const {
    return number <= kDecoSlotCount ? dessert_->getLayout()->findSubNode<QoSprite>(format("deco%d", number)) : nullptr;
}

void P905::onEnterTransitionDidFinish() {
    StepBase::onEnterTransitionDidFinish();
    shelfIn();
}

void P905::shelfIn() {
    const auto invite = [this] {
        playOwnSound("P003:vo_deco");
        showNextBtn();
    };
    shelf_.comeIn("shelfIn", invite, [this] { touchable_ = true; });
    Common::sound.play("P003:sfx_20");
}

// The end waits for its stages in turn: one second of celebration, the shelf's way out and, if
// eating comes next, the presentation of the dessert.
void P905::stepFinishStart(const Callback& done) {
    celebrateAt(dessert_);
    const auto end = [this, done] { leave(done); };
    after(kCelebrationSeconds, [this, end] {
        Common::sound.play("P003:sfx_20");
        shelf_.goOut("shelfOut",
                     [this, end] { miniGame().isEatingNext() ? presentDessert(this, dessert_, end) : end(); });
    });
}

// ---- Items on the shelf

bool P905::onDecoTouchAble(QoSprite* item, QoTouchEvent& event) {
    const QoLayer* touchArea = item->requireChild<QoLayer>("decohit");
    if (!touchable_ || shelf_->isScrollPaused() || !shelf_.isTouchOn(touchArea, event)) return false;
    item->setScale(item->getSavedScale() * props::kLiftGrowth);
    // Locked from the moment of touch, so a second finger cannot lift another item meanwhile.
    touchable_ = false;
    return true;
}

void P905::onDecoClick(QoSprite* item) {
    Common::sound.play("Common:touch");
    const DecoTemplate& row = getRowOf(item);
    auto* copy = static_cast<QoSprite*>(item->cloneToNode(findSlot(row.type)->getParent(), props::kHeldCopyZOrder));
    copy->removeAllChildren();
    copy->setScale(kJumpStartScale);
    sendToSlot(copy, row, kJumpHeight);
}

bool P905::onDecoWillMoveTo(QoSprite* item, QoTouchEvent& event) {
    if (QoSprite* held = props::getCopy(item)) {
        props::keepAtFinger(held, event);
    } else if (Shelf::isPullingOut(event)) {
        Common::sound.play("Common:touch");
        // From here on the touch is a drag. Left as a click, its release could also set off
        // onDecoClick and send a second copy.
        item->setIsClick(false);
        shelf_->pauseScroll();
        props::takeCopy(item, sceneLayout_, event)->removeAllChildren();
    }
    return false;
}

void P905::onDecoTouchEnd(QoSprite* item, QoTouchEvent& /*event*/) {
    item->restoreSavedScale();
    if (QoSprite* held = props::releaseCopy(item)) {
        held->setScale(item->getSavedScale());
        if (isOverDessert(held)) {
            sendToSlot(held, getRowOf(item), 0);
        } else {
            held->runAction(act::fadeAway(kMissedFadeSeconds));
            shelf_.resumeAndSettle();
        }
    }
    // If this gesture has started a flight, the lock stays on and the landing lifts it.
    touchable_ = !flying_;
}

void P905::sendToSlot(QoSprite* copy, const DecoTemplate& row, float jumpHeight) {
    QoSprite* slot = findSlot(row.type);
    copy->loadSpriteTexture(getPicture(row));
    // The row is captured by value, so the landing works on its own copy. When input has been
    // locked in the meantime, the slot and the record stay as they were.
    flyInto(copy, slot, jumpHeight, [this, slot, row] {
        if (!isInputLocked()) fillSlot(slot, row);
    });
}

void P905::fillSlot(QoSprite* slot, const DecoTemplate& row) {
    NubaUtils::playParticle(slot, "particles/correctsmall.plist");
    // A slot has one sprite, so a decoration already there is replaced by the new picture, and its
    // id in the record by the new id.
    slot->loadSpriteTexture(getPicture(row));
    slot->setVisible(true);
    shelf_.resumeAndSettle();
    setDecoInfo(row.type, row.name);
}

// ---- Decorations on the dessert

bool P905::onDecoOutTouchAble(QoSprite* slot, QoTouchEvent& event) {
    if (!touchable_) return false;
    QoSprite* held = props::takeCopy(slot, sceneLayout_, event, {}, kTakenOffZOrder);
    held->removeAllChildren();
    // The copy hangs in the layout and not in the slot's parent, so its size comes from the slot's
    // scale as seen from the layout.
    held->setScale(slot->getScaleInNode(sceneLayout_).x * props::kLiftGrowth);
    slot->setVisible(false);
    Common::sound.play("Common:touch");
    touchable_ = false;
    return true;
}

bool P905::onDecoOutWillMoveTo(QoSprite* slot, QoTouchEvent& event) {
    props::keepAtFinger(props::getCopy(slot), event);
    return false;
}

void P905::onDecoOutTouchEnd(QoSprite* slot, int number) {
    QoSprite* held = props::releaseCopy(slot);
    if (isOverDessert(held)) {
        // Dropped on the dessert again, it returns to its own slot. The record still holds it, so
        // nothing is written.
        flyInto(held, slot, 0, [slot] { slot->setVisible(true); });
        return;
    }
    held->setScale(slot->getScaleInNode(sceneLayout_).x);
    held->setEnabled(false, true);
    held->runAction(act::fadeAway(kTakenOffFadeSeconds));
    setDecoInfo(number, kNotChosen);
    touchable_ = true;
}

// ---- Both

bool P905::isOverDessert(const QoSprite* copy) const {
    return dessert_->getDecoBoxLayer()->getContentRectInWorld().contains(copy->getPositionWorld());
}

void P905::flyInto(QoSprite* copy, QoSprite* slot, float jumpHeight, Callback landed) {
    flying_ = true;
    Action* flight = act::spawn({act::jumpTo(kFlightSeconds, copy->getPositionFromNode(slot), jumpHeight),
                                 act::scaleTo(kFlightSeconds, slot->getScaleInNode(copy->getParent())),
                                 act::rotateTo(kFlightSeconds, slot->getRotation())});
    // The flags are cleared before landed runs, and the copy removes itself only afterwards, so
    // the slot's picture is up before the flying one goes.
    const auto land = [this, landed = std::move(landed)] {
        flying_ = false;
        touchable_ = true;
        landed();
    };
    copy->runAction(act::sequence({flight, act::call(whileOnStage(land)), act::removeSelf()}));
}

void P905::setDecoInfo(int slot, int decoration) {
    // Slots count from 1 and the record from 0: slot 3 is stored at index 2. Passing slot 0 would
    // write before the start.
    miniGame().p905DecoIDs[slot - 1] = decoration;
    recipeCheckCurrentStep();
}

}
