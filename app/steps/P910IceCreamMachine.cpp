/*
 * Runs the making of ice-cream balls, from the pouring of the milk to the full cup. `loadStep`
 * brings in machine, milk and fridge in turn; after that the scene goes round in a loop of bowls,
 * crank and ball until the dessert is full. `fruits_` links the parts of a round: each dropped
 * bowl adds its tag, its size names the glass, `makeIceCream` turns it into the flavours of the
 * ball, and `onBallLanded` empties it. Fridge and crank are locked and released around each pour
 * and turn, so that no second action cuts into a running one.
 */
#include "app/steps/P910IceCreamMachine.h"

#include <cmath>

#include "ZuFramework/toolkit/QoActions.h"
#include "app/characters/HyHintNode.h"
#include "app/characters/HyUtils.h"
#include "app/characters/NubaUtils.h"
#include "app/core/Common.h"
#include "app/core/GameManager.h"
#include "app/core/Preload.h"
#include "app/desserts/IcecreamLayer.h"
#include "app/desserts/RecipeHint.h"
#include "app/steps/kit/Endings.h"
#include "app/steps/kit/GlassPour.h"
#include "engine/actions/Actions.h"
#include "engine/core/Text.h"

namespace pellora {
namespace {

constexpr char kPourSound[] = "P003:sfx_07";
constexpr char kMotorSound[] = "P001:sfx_07";
constexpr char kPutMilk[] = "PutMilk";
constexpr char kTurnHandle[] = "TurnHandle";
constexpr int kArrowTag = 4803;
constexpr int kShakeTag = 4804;

constexpr int kDessertZOrder = 160;
// Also the number of flavours in a ball and of the layout's nodes "glass1" to "glass3".
constexpr int kGlassCount = 3;
constexpr float kStraightenSeconds = 0.2f;
constexpr float kOutroDelay = 0.5f;

// Degrees clockwise from straight above the crank's pivot.
constexpr float kTurnDoneAngle = 55;
// Where the crank comes to rest by itself once the finger has brought it to `kTurnDoneAngle`.
constexpr float kPulledAngle = 100;
// Beyond this, or left of straight up, the finger loses the crank.
constexpr float kSlipAngle = 110;
// Degrees per second when the crank moves without the finger.
constexpr float kCrankSpeed = 120;
constexpr float kCrankResetSeconds = 0.3f;

// Shared by the sinking glasses and the waiting ball, so the ball comes out just as the glasses
// are emptied.
constexpr float kChurnSeconds = 1;
constexpr Vec2 kGlassSink{0, -100};
constexpr float kNewBallScale = 0.6f;
constexpr Vec2 kWayOut{0, -160};
constexpr float kWayOutSeconds = 0.32f;
constexpr float kBallSpeed = 500;

}

void P910::asyncLoadSceneResource() {
    preloadLayout(kLayoutFile);
}

P910::P910(DessertBase* dessert) : StepBase(dessert) {
    init();
}

// The order matters: each part looks nodes up in the layout, and `initDessert` needs the
// `machine_` that `initData` finds.
void P910::init() {
    initSceneJson(kLayoutFile);
    initHyData();
    initData();
    initDessert();
    initEvent();
}

void P910::initHyData() {
    hint_ = HyHintNode::addTo(this, [this] { gameTips(); });
}

void P910::initData() {
    machine_ = sceneLayout_->getSubNode("icemachine");
    inside_ = machine_->requireChild("icemachB");
}

void P910::initDessert() {
    Node* place = sceneLayout_->getSubNode("icecream_pos");
    // As a child of the machine the dessert goes along with it; `stepFinishStart` takes it out
    // again. The marker's position is copied without conversion, so it has to be given in the
    // machine's space. The marker has then served its purpose.
    NubaUtils::layerChange(dessert_, machine_, kDessertZOrder);
    dessert_->setPosition(place->getPosition());
    dessert_->setScale(place->getScale());
    place->removeFromParent();
}

void P910::initEvent() {
    milk_ = props::prepare(
        sceneLayout_->getSubSprite("milk"),
        props::handlersOf(this, &P910::onTouchMilkBegan, &P910::onTouchMilkMoved, &P910::onTouchMilkEnded));
    fridge_.emplace(this,
                    props::handlersOf(this, &P910::onTouchBowlBegan, &P910::onTouchBowlMoved, &P910::onTouchBowlEnded),
                    RepeatingHint::kIceCreamMachine);
    crank_ = props::prepare(
        sceneLayout_->getSubSprite("icemachS"),
        props::handlersOf(this, &P910::onTouchIcemachBegan, &P910::onTouchIcemachMoved, &P910::onTouchIcemachEnded));
}

IcecreamLayer* P910::getIcecream() const {
    // The cast is unchecked and relies on the step being created with an `IcecreamLayer`.
    return static_cast<IcecreamLayer*>(dessert_.get());
}

bool P910::isOverMachine(const QoSprite* prop) const {
    return HyUtils::isDroppedOn(sceneLayout_->getSubLayer("collider"), prop);
}

void P910::gameTips() {
    if (hint_->equal(kPutMilk)) {
        const QoSprite* stream = sceneLayout_->getSubSprite("milkAni");
        const Vec2 target = stream->getPositionWorld() - Vec2{0, stream->getContentSize().height / 2};
        hint_->playHandleTipsAni(milk_->getPositionWorld(), target, true);
    } else if (hint_->equal(kTurnHandle)) {
        // The arrow loops until the crank is touched, so one start is enough and the hint is
        // switched off. The tag keeps a second loop from being laid over the first.
        if (!sceneLayout_->getActionByTag(kArrowTag)) sceneLayout_->loopOnly("arrow")->setTag(kArrowTag);
        hint_->disabled();
    }
}

void P910::playAnimate(QoSprite* prop, ActionType type, const QoTouchEvent& event, Vec2 target, float angle,
                       const Callback& end) {
    // A pour has a fixed sequel and ignores `end`; the other two types ignore `target` and
    // `angle`. Their values equal those of the kit, so `type` can be passed on as it is.
    switch (type) {
        case PourMilk: return props::tiltAt(prop, target, angle, [this] { milkWaterAni(); });
        case PourFruit: return props::tiltAt(prop, target, angle, [this, prop] { dropFruitAni(prop); });
        default: return props::carry(prop, type, event, end);
    }
}

void P910::onEnterTransitionDidFinish() {
    StepBase::onEnterTransitionDidFinish();
    loadStep(1);
    playOwnSound("P001:vo_01");
}

void P910::loadStep(int step) {
    switch (step) {
        case 1:
            playThen("icemachineIn", [this] {
                Common::sound.play("Common:10");
                playThen("milkIn", [this] {
                    milk_->saveCurrentProperties();  // its home is where the clip left it
                    milk_->setEnabled(true, true);
                    hint_->enabled(kPutMilk, true);
                });
            });
            Common::sound.play("P001:sfx_01");
            break;
        case 2:
            Common::sound.play("P001:sfx_02");
            playThen("fridgeIn", [this] {
                // A step may be without a recipe hint.
                if (recipeHint_) recipeHint_->showHintAgain();
                fridge_->open();
            });
            break;
        case 3:
            fridge_->setEnabled(false);
            makeIceCream();
            break;
        case 4: onBallLanded(); break;
        default: break;
    }
}

// ---- The milk

bool P910::onTouchMilkBegan(QoSprite* milk, QoTouchEvent& event) {
    playAnimate(milk, PickUp, event);
    hint_->disabled();
    sceneLayout_->getSubNode("shadow_1")->setVisible(false);
    Common::sound.play("Common:01");
    return true;
}

bool P910::onTouchMilkMoved(QoSprite* /*milk*/, QoTouchEvent& /*event*/) {
    return true;
}

void P910::onTouchMilkEnded(QoSprite* milk, QoTouchEvent& event) {
    if (!isOverMachine(milk)) {
        // Hint and shadow return only when the milk has landed at home.
        return playAnimate(milk, GoBack, event, {}, 0, [this] {
            hint_->enabled(kPutMilk, false);
            sceneLayout_->getSubNode("shadow_1")->setVisible(true);
            Common::sound.play("Common:15");
        });
    }
    const Node* place = sceneLayout_->getSubNode("milkAniPos");
    playAnimate(milk, PourMilk, event, milk->getPositionFromNode(place), place->getRotation());
    miniGame().p910MilkID = 1;
    recipeCheckCurrentStep();
}

void P910::milkWaterAni() {
    playOwnSound(kPourSound);
    playThen("milkAni", [this] {
        // Started after the milk has been turned upright, so that the clip does not carry it off
        // tilted. The fridge comes when that clip is over.
        const auto takeAway = [this] { playThen("milkOut", [this] { loadStep(2); }); };
        milk_->runAction(
            act::sequence({act::rotateTo(kStraightenSeconds, milk_->getSavedRotation()), act::call(takeAway)}));
        Common::sound.stop(kPourSound);
    });
}

// ---- The fruit

bool P910::onTouchBowlBegan(QoSprite* bowl, QoTouchEvent& event) {
    props::showCopyInstead(bowl, sceneLayout_);
    playAnimate(bowl, PickUp, event);
    hint_->disabled();
    return true;
}

bool P910::onTouchBowlMoved(QoSprite* /*bowl*/, QoTouchEvent& event) {
    event.setIsClick(false);
    return true;
}

void P910::onTouchBowlEnded(QoSprite* bowl, QoTouchEvent& event) {
    if (!isOverMachine(bowl)) {
        return playAnimate(bowl, GoBack, event, {}, 0, [this, bowl] {
            props::showPropAgain(bowl);
            // With fruit in a glass the crank is a choice as well, so the bowls are no longer
            // pointed out.
            if (fruits_.empty()) fridge_->showBowlHint();
        });
    }
    // The bowl is not yet counted here, hence the plus one: with one fruit in, the second bowl
    // goes to "bowlPos2_1".
    const Node* place = machine_->requireChild(format("bowlPos%d_1", static_cast<int>(fruits_.size()) + 1));
    playAnimate(bowl, PourFruit, event, bowl->getPositionFromNode(place), place->getRotation());
    // Neither another bowl nor the crank may be used during the pour. `onFruitPoured` lifts the
    // locks.
    fridge_->setEnabled(false);
    fridge_->stopBowlHint();
    crank_->setEnabled(false, true);
    fruits_.push_back(bowl->getTag());
}

void P910::dropFruitAni(QoSprite* bowl) {
    // Runs after the tilt, when the tag has been added, so the size is already the number of the
    // glass: 2 for the second bowl.
    pourIntoGlass(sceneLayout_, bowl, static_cast<int>(fruits_.size()), inside_, [this] { onFruitPoured(); });
}

void P910::onFruitPoured() {
    // After the third fruit the fridge stays shut and the crank is hinted at. The crank itself is
    // released after each bowl, since one fruit is enough for a ball.
    std::ssize(fruits_) < kGlassCount ? fridge_->setEnabled(true) : hint_->enabled(kTurnHandle, true);
    crank_->setEnabled(true, true);
}

// ---- The crank

bool P910::onTouchIcemachBegan(QoSprite* crank, QoTouchEvent& /*event*/) {
    // Not by disabling it: the end of the swing would then undo the lock of a pour that has begun meanwhile.
    const bool isSwingingBack = crank->getNumberOfRunningActions() > 0;
    if (isSwingingBack) return false;
    hint_->disabled();
    sceneLayout_->rewindAndStopByTag(kArrowTag);
    return true;
}

bool P910::onTouchIcemachMoved(QoSprite* crank, QoTouchEvent& event) {
    const Vec2 arm = event.touch.location - crank->getPositionWorld();
    // Turns the counter-clockwise angle from the x axis into a clockwise one from straight up. A
    // finger right above the pivot gives 90 - 90 = 0, one to its right 90 - 0 = 90, and one up to
    // the left 90 - 135 = -45, which counts as slipped.
    const float angle = 90 - toDegrees(std::atan2(arm.y, arm.x));
    if (angle < 0 || angle > kSlipAngle) {
        crank->endThisTouch(event.touch);
    } else if (angle > crank->getSavedRotation()) {
        // Compared with the resting angle and not the present one, so the crank follows the finger
        // back as well, but not past its rest.
        crank->setRotation(angle);
        if (angle >= kTurnDoneAngle) completeTurn();
    }
    return false;
}

void P910::onTouchIcemachEnded(QoSprite* crank, QoTouchEvent& /*event*/) {
    // A turn given up too early swings back at the crank's usual speed.
    crank->runAction(act::rotateTo(getCrankSwingSeconds(), crank->getSavedRotation()));
    hint_->enabled(kTurnHandle, false);
}

// The pull is heard when the crank has reached its stop. No bowl may be taken on the way there.
void P910::completeTurn() {
    fridge_->setEnabled(false);
    crank_->setEnabled(false, true);
    crank_->cancelThisTouch();
    crank_->runAction(act::sequence({act::rotateTo(getCrankSwingSeconds(), kPulledAngle), act::call([this] {
                                         loadStep(3);
                                         Common::sound.play("P001:sfx_06");
                                     })}));
}

float P910::getCrankSwingSeconds() const {
    // From 36 degrees past its rest this gives 36 / 120 = 0.3 s. It is not negative, as dragging
    // sets no angle below the saved one.
    return (crank_->getRotation() - crank_->getSavedRotation()) / kCrankSpeed;
}

// ---- The ball

void P910::makeIceCream() {
    IcecreamLayer* icecream = getIcecream();
    Node* ball = icecream->getMakeBall();
    IdList flavours = fruits_;
    // The last fruit fills the glasses left empty: {4} becomes {4, 4, 4} and {2, 5} becomes {2, 5,
    // 5}. `back` needs at least one fruit, and the crank is released only after a bowl has been
    // poured. `fruits_` itself is left unchanged until the ball lands.
    flavours.resize(kGlassCount, fruits_.back());
    icecream->addFruitInfo(flavours);
    icecream->saveFruitInfo();
    recipeCheckCurrentStep();
    icecream->makeIcecream(ball, false);

    sceneLayout_->loopOnly("iceShake")->setTag(kShakeTag);
    playOwnSound(kMotorSound);
    emptyGlasses();
    dispenseBall(ball, [this] {
        sceneLayout_->rewindAndStopByTag(kShakeTag);
        Common::sound.play("P001:sfx_08");
        Common::sound.stop(kMotorSound);
    });
}

void P910::emptyGlasses() {
    for (int number = 1; number <= kGlassCount; ++number) {
        Node* glass = sceneLayout_->getSubNode(format("glass%d", number));
        // The glass sinks, loses its contents out of view and jumps back up empty. The position to
        // return to is read now, before the glass moves.
        glass->runAction(
            act::sequence({act::moveBy(kChurnSeconds, kGlassSink),
                           act::call([glass] { HyUtils::hideChildNode(glass); }), act::place(glass->getPosition())}));
    }
}

void P910::dispenseBall(Node* ball, Callback comesOut) {
    const Vec2 start = NubaUtils::getPositionInNode(sceneLayout_->getSubNode("icemachX"), inside_);
    const Vec2 exit = start + kWayOut;
    // The fall is timed in the space of the ball's parent, where the ball's own position is given;
    // the two points could not be compared otherwise.
    const Vec2 exitInCup = HyUtils::getPointInNodeParent(ball, inside_->convertToWorldSpace(exit));
    const float fall = HyUtils::getRelativityTime(exitInCup, ball->getPosition(), kBallSpeed);

    // A copy makes the journey, as it has to start inside the machine. The ball proper is shown at
    // the end of it, in its place in the cup.
    Node* copy = QoBase::convertToQoBase(ball)->cloneToNode(inside_)->nodeInstance();
    copy->setVisible(true);
    copy->setPosition(start);
    // Outside the dessert the copy must carry the dessert's scale itself. With a dessert at 0.5 it
    // starts at 0.3 and grows to 0.5 on the way out. In the cup the parent scales it, so
    // `enterCup` sets it to 1.
    copy->setScale(dessert_->getScale() * kNewBallScale);
    const auto enterCup = [copy, ball] {
        NubaUtils::layerChange(copy, ball->getParent());
        copy->setScale(1);
    };
    // The real ball is shown before the copy is removed, so there is no gap between the two.
    copy->runAction(act::sequence(
        {act::after(kChurnSeconds, std::move(comesOut)),
         act::spawn({act::moveTo(kWayOutSeconds, exit), act::scaleTo(kWayOutSeconds, dessert_->getScale())}),
         act::call(enterCup), act::moveTo(fall, ball->getPosition()), QoActionShow::create(ball),
         act::call(whileOnStage([this] { loadStep(4); })), act::removeSelf()}));
}

void P910::onBallLanded() {
    // Makes the next bowl go to the first glass again. The crank stays locked until that bowl is
    // poured.
    fruits_.clear();
    crank_->runAction(act::rotateTo(kCrankResetSeconds, crank_->getSavedRotation()));
    // With a full cup the fridge stays locked, and no new round begins.
    if (dessert_->isFull()) return playSuccessMark(this);
    fridge_->setEnabled(true);
    fridge_->showBowlHint();
}

void P910::stepFinishStart(const Callback& done) {
    fridge_->stopBowlHint();
    after(kOutroDelay, [this, done] {
        playThen("icemachineOut");
        playThen("fridgeOut", [this, done] {
            // The dessert must leave the machine before `leave`, as it has been the machine's
            // child since `initDessert`.
            NubaUtils::layerChange(dessert_, getParent());
            leave(done);
        });
    });
}

}
