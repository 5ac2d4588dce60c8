/*
 * Turns finger movement into grains on the dessert. Taking a bottle clears bottlesTouchable_,
 * which works as a lock until the bottle is back on the shelf; meanwhile a copy is held at the
 * finger. Each move updates the copy's tilt and, once it is fully tilted, may throw a grain. A
 * grain that lands on the mask's coloured part joins the dessert's layer, the saved record and the
 * list of placed grains; others fade away.
 */
#include "app/steps/P904Powder.h"

#include "app/characters/NubaUtils.h"
#include "app/core/Common.h"
#include "app/core/GameManager.h"
#include "app/desserts/DessertBase.h"
#include "app/steps/kit/Endings.h"
#include "app/steps/kit/Props.h"
#include "engine/actions/Actions.h"
#include "engine/core/Text.h"

namespace pellora {
namespace {

/// How many pictures the grains of each bottle have.
constexpr int kGrainKinds[props::kFlavourCount] = {1, 1, 1, 1, 1, 1, 2, 6};
constexpr int kGrainZOrder = 170;
constexpr int kMovesPerGrain = 3;
constexpr float kGrainJumpHeight = 20;
constexpr float kGrainFadeSeconds = 0.3f;

// The pouring test looks 30 to the left of the finger: a finger at x 500 is tested at 470.
constexpr Vec2 kPourTestOffset{-30, 0};
constexpr float kTiltDegrees = -135;
constexpr float kTiltSeconds = 0.2f;
constexpr float kSwingDegrees = 5;
// Separate tags let the code ask whether a tilt or a swing is running on the bottle.
constexpr int kTiltTag = 100;
constexpr int kSwingTag = 102;

constexpr float kSoundTickSeconds = 0.3f;
constexpr float kHintRestartSeconds = 1;
constexpr float kCelebrationSeconds = 1;

// Bottles count from 1. Bottle 3 has one picture, "powder3.png"; bottle 7 has two, so it gives
// "powder7_1.png" or "powder7_2.png". A bottle outside the table's range must not be passed.
std::string chooseGrainPicture(int bottle) {
    const int kinds = kGrainKinds[bottle - 1];
    if (kinds == 1) return format("game/step_powder/powder%d.png", bottle);
    return format("game/step_powder/powder%d_%d.png", bottle, Random::shared().between(1, kinds));
}

void fadeAway(Node* grain) {
    // Null is possible because the placed grains are held by weak pointers.
    if (grain) grain->runAction(act::fadeAway(kGrainFadeSeconds));
}

}

P904::P904(QoLayerJson* layout, DessertBase* dessert, int catchUpTag)
    : StepBase(dessert, layout),
      shelf_(this),
      catchUpTag_(catchUpTag),
      hint_(this, "powderhint", RepeatingHint::kPowder),
      pouringSound_(this, {"P001:sfx_14"}, kSoundTickSeconds) {
    init();
}

void P904::init() {
    shelf_->pauseScroll();
    initPowderWithGameInfo();
    moveCupToNextStep(dessert_, sceneLayout_->getSubNode("icecream_pos"), true);
}

void P904::initPowderWithGameInfo() {
    for (QoSprite* bottle : props::findNumbered(sceneLayout_, "bottle%d")) {
        props::wire(bottle, props::handlersOf(this, &P904::onPowderTouchAble, &P904::onPowderWillMoveTo,
                                              &P904::onPowderTouchEnd));
        // The bottle lets touches pass on to the nodes beneath it as well.
        bottle->setTouchSwallowsTouches(false);
    }
}

void P904::onEnterTransitionDidFinish() {
    StepBase::onEnterTransitionDidFinish();
    shelfIn();
    playOwnSound("P001:vo_04");
}

void P904::shelfIn() {
    // Bottles stay locked until the shelf has arrived.
    bottlesTouchable_ = false;
    shelf_.comeIn("shelfIn", {}, [this] {
        bottlesTouchable_ = true;
        hint_.startNow();
        showNextBtn();
    });
    Common::sound.play("P001:sfx_12");
}

void P904::stepFinishStart(const Callback& done) {
    celebrateAt(dessert_);
    stopBottleHint();
    pouringSound_.stop();

    const auto end = [this, done] { leave(done); };
    after(kCelebrationSeconds, [this, end] {
        shelf_.goOut("shelfOut", [this, end] {
            // If eating does not come next, the step simply leaves. Otherwise the donut version
            // plays the finale and the others present the dessert, and each is given the same
            // closing callback.
            if (!miniGame().isEatingNext()) {
                end();
            } else if (getGameNumber() == GameNumber::DonutPowder) {
                playFinale(this, end);
            } else {
                presentDessert(this, dessert_, end);
            }
        });
    });
}

// ---- The bottles

bool P904::onPowderTouchAble(QoSprite* bottle, QoTouchEvent& event) {
    if (!claimBottle(bottle, event)) return false;
    takeBottleOut(bottle, event);
    return true;
}

// The lock is taken only after both tests pass, so a refused touch changes nothing.
bool P904::claimBottle(QoSprite* bottle, const QoTouchEvent& event) {
    if (!bottlesTouchable_ || !shelf_.isTouchOn(bottle, event)) return false;
    bottlesTouchable_ = false;
    setShadowVisible(bottle, false);
    stopBottleHint();
    Common::sound.play("Common:01");
    return true;
}

void P904::takeBottleOut(QoSprite* bottle, const QoTouchEvent& event) {
    QoSprite* held = props::takeCopy(bottle, sceneLayout_, event, {}, props::kHeldCopyZOrder, catchUpTag_);
    held->setScale(bottle->getSavedScale() * kHeldGrowth);
    // The grains take their picture and their bottle count from the copy's tag.
    held->setTag(bottle->getTag());
    bottle->setVisible(false);
    shelf_->pauseScroll();
    // A new copy starts upright. With tilted_ left true from the last bottle, setTilted would see
    // no change and leave this one upright over the dessert.
    tilted_ = false;
}

bool P904::onPowderWillMoveTo(QoSprite* bottle, QoTouchEvent& event) {
    QoSprite* held = props::getCopy(bottle);
    props::keepAtFinger(held, event, {}, catchUpTag_);

    const Rect pourArea = dessert_->getLayout()->getSubLayer("powderHit")->getContentRectInWorld();
    setTilted(held, pourArea.contains(event.touch.location + kPourTestOffset));
    // No grain leaves while the bottle is still turning, which takes 0.2 s after each change of
    // tilt.
    if (tilted_ && !held->getActionByTag(kTiltTag)) {
        playSwingAnim(held);
        PlayPowderAnim(held);
        pouringSound_.noteMotion();
    }
    return false;
}

void P904::setTilted(QoSprite* held, bool tilted) {
    // Only a change gets past here; restarting the turn on every move would keep it from ending.
    if (std::exchange(tilted_, tilted) == tilted) return;
    // Ends a swing in progress, which would fight the new tilt over the rotation.
    held->stopAllActions();
    held->runAction(act::rotateTo(kTiltSeconds, tilted ? kTiltDegrees : 0), kTiltTag);
}

void P904::playSwingAnim(QoSprite* held) {
    // One swing at a time, as a second would take a half-swung angle for its rest. From -135
    // degrees it goes to -140, then -130, and back to -135 in 0.4 s.
    if (held->getActionByTag(kSwingTag)) return;
    const float rest = held->getRotation();
    held->runAction(act::sequence({act::rotateTo(0.1f, rest - kSwingDegrees), act::rotateTo(0.2f, rest + kSwingDegrees),
                                   act::rotateTo(0.1f, rest)}),
                    kSwingTag);
}

void P904::onPowderTouchEnd(QoSprite* bottle, QoTouchEvent& /*event*/) {
    QoSprite* held = props::releaseCopy(bottle);
    held->setScale(bottle->getSavedScale());
    props::returnCopy(held, bottle, whileOnStage([this, bottle] { onBottleBack(bottle); }));
    showBottleHintSoon();
    pouringSound_.stop();
}

void P904::onBottleBack(QoSprite* bottle) {
    setShadowVisible(bottle, true);
    bottlesTouchable_ = true;
}

void P904::showBottleHintSoon() {
    after(kHintRestartSeconds, [this] {
        // Asked after the delay: no hint if a bottle has been taken meanwhile, a grain has already
        // landed or the input is locked.
        if (bottlesTouchable_ && placedGrains_.empty() && !isInputLocked()) showBottleHint();
    });
}

void P904::setShadowVisible(const QoSprite* bottle, bool visible) {
    sceneLayout_->getSubNode(format("shadow%d", bottle->getTag()))->setVisible(visible);
}

// ---- The grains

Vec2 P904::getOpening(QoSprite* held) {
    return NubaUtils::getPositionWorld(held->requireChild("powderpoint"));
}

Rect P904::getMaskRect() const {
    return dessert_->getLayout()->getSubSprite("powdermask")->getContentRectInWorld();
}

// About one move in three gets past the first test. The target lies 30 to 60 left of the opening
// at a random height of the mask. If the opening is at x 460 and the mask starts at 420, targets
// run from 400 to 430, and those left of 420 are dropped. A target must also lie below the
// opening.
void P904::PlayPowderAnim(QoSprite* held) {
    Random& random = Random::shared();
    if (random.between(1, kMovesPerGrain) != 1) return;

    const Vec2 opening = getOpening(held);
    const Rect mask = getMaskRect();
    const Vec2 target{opening.x - random.between(30.f, 60.f), random.between(mask.y, mask.top())};
    if (mask.contains(target) && target.y < opening.y) throwGrain(held, target, kGrainJumpHeight);
}

void P904::throwGrain(QoSprite* held, Vec2 target, float jumpHeight) {
    const std::string picture = chooseGrainPicture(held->getTag());
    QoSprite* grain = QoSprite::create(picture);
    // The name carries the picture into the record, where savePowderAndBottleInfo reads it.
    grain->setName(picture);
    grain->setTag(held->getTag());
    grain->setPosition(sceneLayout_->convertToNodeSpace(getOpening(held)));
    sceneLayout_->addChild(grain, kGrainZOrder);

    Random& random = Random::shared();
    const float seconds = random.between(0.3f, 0.7f);
    Action* flight = act::spawn({act::jumpTo(seconds, sceneLayout_->convertToNodeSpace(target), jumpHeight),
                                 act::scaleTo(seconds, random.between(0.8f, 1.2f)),
                                 act::rotateTo(seconds, random.between(-180.f, 180.f))});
    grain->runAction(act::sequence({flight, act::call(whileOnStage([this, grain] { landGrain(grain); }))}));
}

void P904::landGrain(QoSprite* grain) {
    const QoLayerJson* parts = dessert_->getLayout();
    // The rectangle test before the throw was only rough; here the mask's own pixels decide. A
    // grain still in flight when the input is locked is not recorded.
    if (isInputLocked() ||
        !NubaUtils::isClickSpriteHaveColor(parts->getSubNode("powdermask"), grain->getPositionWorld())) {
        fadeAway(grain);
        return;
    }
    // The move comes before saving, so the recorded position is relative to the dessert's powder
    // layer, not to this step's layout.
    NubaUtils::layerChange(grain, parts->getSubNode("powderLayer"));
    savePowderAndBottleInfo(grain);
    savePowderList(grain);
}

void P904::savePowderAndBottleInfo(const QoSprite* grain) {
    // Tags start at 1 and the array at 0. The count must rise before getUsedBottles is called
    // below, or a bottle's first grain would leave it out.
    ++bottleUseCounts_.at(grain->getTag() - 1);

    std::vector<sP904Info>& grains = miniGame().p904PowderInfo;
    grains.push_back(
        {grain->getName(), grain->getPositionX(), grain->getPositionY(), grain->getRotation(), grain->getScale()});
    gameManager().setMiniP904UsedBottles(getUsedBottles());
    // The new grain is already in, so at 301 the oldest entry goes.
    if (grains.size() > kMaxGrains) grains.erase(grains.begin());
    recipeCheckCurrentStep();
}

// Counts of 0, 2, 0, 0, 0, 1, 0, 0 give bottles 2 and 6.
IdList P904::getUsedBottles() const {
    IdList bottles;
    for (int number = 1; number <= std::ssize(bottleUseCounts_); ++number) {
        if (bottleUseCounts_[number - 1] > 0) bottles.push_back(number);
    }
    return bottles;
}

// Keeps what is on show within the same limit as the record: the 301st grain makes the oldest
// fade. The list does not own the grains.
void P904::savePowderList(QoSprite* grain) {
    placedGrains_.emplace_back(grain);
    if (placedGrains_.size() <= kMaxGrains) return;
    fadeAway(placedGrains_.front());
    placedGrains_.pop_front();
}

}
