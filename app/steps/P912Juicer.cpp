/*
 * Runs the juicing step around one flag, gateOpen_: lifting a bowl or bottle or pressing the
 * button closes it, and the end of that action opens it again, so actions don't overlap. Fruit
 * goes from a bowl onto the cup or into the juicer, where juicerContents_ collects it until the
 * button sends the blend to the cup; bottles pour straight in. The dessert decides through
 * canDropJuice and canDropFruit what still fits. The props themselves travel, not copies, so every
 * move ends by going back to the properties saved after the entrance.
 */
#include "app/steps/P912Juicer.h"

#include <numeric>

#include "ZuFramework/toolkit/QoButton.h"
#include "ZuFramework/toolkit/QoSkeletonAnimation.h"
#include "ZuFramework/utils/QoUtils.h"
#include "app/characters/NubaUtils.h"
#include "app/core/Common.h"
#include "app/core/GameManager.h"
#include "app/core/Pictures.h"
#include "app/desserts/DessertBase.h"
#include "app/steps/kit/Endings.h"
#include "app/steps/kit/Props.h"
#include "app/steps/kit/TipBubble.h"
#include "engine/actions/Actions.h"
#include "engine/core/Text.h"

namespace pellora {
namespace {

constexpr int kBowlCount = 3;
constexpr int kPiecesInABowl = 5;
// Counted in fruits, not pieces: one bowl takes up one place, however many pieces leap in.
constexpr std::size_t kJuicerRoom = 3;

constexpr Vec2 kAboveFinger{0, 40};
constexpr int kCarriedZOrder = 9999;
constexpr int kBehindMachineZOrder = 0;
constexpr float kMoveSeconds = 0.5f;

constexpr Vec2 kLeapIntoJuicer{-100, -150};
constexpr float kLeapHeight = 70;
constexpr float kSecondsBetweenLeaps = 0.15f;
// The pieces sink through the head into the jar and lie on its floor, a fruit on the one before, until blended.
constexpr float kSinkSeconds = 0.3f;
constexpr float kPiecesApart = 16;
constexpr float kFruitDepth = 34;

constexpr int kButtonRestMilliseconds = 500;
constexpr int kFingerZOrder = 999;
constexpr Vec2 kFingerOffset{40, -40};

constexpr char kMachineSound[] = "P003:sfx_06";
constexpr char kShakeSound[] = "P003:sfx_05";
constexpr char kPourSound[] = "P003:sfx_07";

// Numbers the flavours from 1, shuffles them and keeps the first few, so no fruit comes twice: {4,
// 1, 3, 2} with a count of 2 gives {4, 1}. A count of 0 leaves the bowls empty.
IdList drawDebugFruits() {
    const int count = Random::shared().between(0, kBowlCount);
    IdList fruits(props::kFlavourCount);
    std::iota(fruits.begin(), fruits.end(), 1);
    NubaUtils::randomShuffleVector(fruits);
    fruits.resize(count);
    return fruits;
}

// The callback is the last link of the sequence. Stopping the prop's actions on the way drops it
// too, and with it the put-down that opens the gate.
Action* glideHome(const QoSprite* prop, props::Callback done) {
    return act::sequence({act::moveTo(kMoveSeconds, prop->getSavedPosition()), act::call(std::move(done))});
}

Action* turnUpright(const QoSprite* prop) {
    return act::rotateTo(kMoveSeconds, prop->getSavedRotation());
}

/// The piece that lies at the top of the heap.
QoSprite* getTopPiece(const QoSprite* bowl) {
    return bowl->requireChild("fruits")->requireChild<QoSprite>("fruits4");
}

QoSprite* copyPiece(QoSprite* piece, Node* parent, int zOrder) {
    auto* copy = static_cast<QoSprite*>(piece->cloneToNode(parent, zOrder));
    // The tag is the fruit's number, set in initFruit, and has to go along with the copy.
    copy->setTag(piece->getTag());
    copy->setRotation(0);
    return copy;
}

}

// ---- Coming and going

P912::P912(QoLayerJson* layout, DessertBase* dessert) : StepBase(dessert, layout) {
    init();
}

void P912::init() {
    NubaUtils::layerChange(dessert_, getPart("cup_pos"));
    dessert_->setPosition({0, 0});

    // The order of these calls is the order of the hints: filled bowls first, then cola, then
    // milk.
    initFruit();
    initBottle("cola", kCola);
    initBottle("milk", kMilk);

    QoButton* button = sceneLayout_->getSubButton("juicerbutton");
    button->noClickMoveEffect();
    // The press itself does the work: the touch test starts the juicing when it is allowed, and no
    // click handler is set.
    button->setOnTouchAble([this](Node*, QoTouchEvent&) { return onJuiceBtnTouchAble(); });
    button->setMoveAble(false);
    button->setClickAble(true);
}

void P912::initFruit() {
    IdList fruits = miniGame().p906FruitInfo;
    if (fruits.empty() && isGameDebug()) fruits = drawDebugFruits();

    for (int n = 1; n <= kBowlCount; ++n) {
        QoSprite* bowl = sceneLayout_->getSubSprite(format("bowl%d", n));
        Node* heap = bowl->requireChild("fruits");
        // A bowl without a fruit is neither wired nor added to hintList_, so it can't be lifted
        // and gets no hint. With fruits {4, 2}, bowl1 holds 4, bowl2 holds 2 and bowl3 stays
        // empty.
        if (n > std::ssize(fruits)) {
            heap->setVisible(false);
            continue;
        }
        for (int i = 1; i <= kPiecesInABowl; ++i) {
            auto* piece = heap->requireChild<QoSprite>(format("fruits%d", i));
            piece->loadSpriteTexture(pictures::fruitPiece(fruits[n - 1]));
            piece->setTag(fruits[n - 1]);
        }
        hintList_.emplace_back(
            props::wire(bowl, {.began = [this](QoSprite* prop, auto& event) { return onBowlTouchAble(prop, event); },
                               .moved = [this](QoSprite* prop, auto& event) { return onBowlWillMoveTo(prop, event); },
                               .ended = [this](QoSprite* prop, auto&) { onBowlTouchEnd(prop); }}));
    }
}

// The name also leads to the bottle's other nodes, "cola_shadow" and "colaCupPos" for instance, so
// they have to be renamed together.
void P912::initBottle(const char* name, int flavour) {
    QoSprite* bottle = sceneLayout_->getSubSprite(name);
    bottle->setTag(flavour);
    hintList_.emplace_back(
        props::wire(bottle, {.began = [this](QoSprite* prop, auto& event) { return onBottleTouchAble(prop, event); },
                             .moved = [this](QoSprite* prop, auto& event) { return onBottleWillMoveTo(prop, event); },
                             .ended = [this](QoSprite* prop, auto&) { onBottleTouchEnd(prop); }}));
}

void P912::onEnterTransitionDidFinish() {
    StepBase::onEnterTransitionDidFinish();
    machineIn();
    playOwnSound("P003:vo_juicing");
}

void P912::machineIn() {
    playOwnSound(kMachineSound);
    Common::sound.play(kMachineSound, 0, 1, false, nullptr, 1);
    after(2.1f, [] { Common::sound.play("Common:24"); });

    playFramesThen("juicemachineIn", [this] {
        // Saved only when the entrance is over, since these are the places, scales and z orders
        // that later moves return to. The gate opens last, so nothing can be lifted before that.
        for (QoSprite* prop : hintList_) prop->saveCurrentProperties();
        putCupBackBehindMachine();
        openGate();
    });
}

/// Whatever is poured then falls between the cup's back and its front.
void P912::putCupBackBehindMachine() {
    cupBack_ = dessert_->getLayout()->findSubNode<QoSprite>("cupB");
    // A dessert without this part is left as it is; returnCupBack then finds null and does
    // nothing.
    if (!cupBack_) return;
    // Measured before the move and set after it, so the part keeps its size under the new parent:
    // scale 1 inside a cup shown at half size becomes 0.5 in the layout.
    const Vec2 scale = cupBack_->getScaleInNode(sceneLayout_);
    NubaUtils::layerChange(cupBack_, sceneLayout_, getPart("juicemachine")->getLocalZOrder() - 1);
    cupBack_->setScaleXY(scale);
}

void P912::returnCupBack() {
    if (!cupBack_) return;
    // The way back leads through "cupA", whose parent is the node the back part belongs to.
    Node* cup = dessert_->getLayout()->getSubNode("cupA")->getParent();
    NubaUtils::layerChange(cupBack_, cup, cupBack_->getSavedZOrder());
    cupBack_->restoreSavedScale();
    cupBack_ = nullptr;
}

void P912::stepFinishStart(const Callback& done) {
    gateOpen_ = false;
    // Has to happen before the step leaves, or the cup's back would stay behind in this layout
    // instead of going along with the dessert.
    returnCupBack();
    stopHintTipAni();
    celebrateAt(dessert_);
    after(1, [this, done] {
        playOwnSound(kMachineSound);
        playFramesThen("juicemachineOut", [this, done] { leave(done); });
    });
}

// ---- What all props share

void P912::closeGate() {
    // The next button is only unlocked when no more juice fits, so only then is there something to
    // lock here. openGate unlocks it again through checkShowNextButton.
    gateOpen_ = false;
    stopJuiceBtnTipAni();
    // The step must not end with a prop in the air.
    if (!dessert_->canDropJuice()) setNextBtnCanTouch(false);
}

void P912::openGate() {
    // A prop may land after input has been locked. The gate then stays shut, and neither the hints
    // nor the next button come back.
    if (isInputLocked()) return;
    gateOpen_ = true;
    playJuiceBtnTipAni();
    playHintTipAni();
    checkShowNextButton();
}

void P912::checkShowNextButton() {
    // Only juice counts: the player may go on without having put any fruit on the cup.
    if (dessert_->canDropJuice()) return;
    setNextBtnCanTouch(true);
    showNextBtn();
}

void P912::pickUp(QoSprite* prop, const QoTouchEvent& event) {
    closeGate();
    // Ends the swelling before the prop is in hand and sets its scale back. openGate starts the
    // hints anew after the put-down.
    stopHintTipAni();
    prop->setLocalZOrder(kCarriedZOrder);
    props::snapToFinger(prop, event, kAboveFinger);
    Common::sound.play("Common:01");
}

// Any overlap of the two rectangles is enough, so a prop can be over the cup and the machine at
// once.
bool P912::isOver(const QoSprite* prop, const char* zone) const {
    return prop->getContentRectInWorld().intersects(sceneLayout_->getSubLayer(zone)->getContentRectInWorld());
}

void P912::tiltAt(QoSprite* prop, const std::string& marker, Callback done) {
    const Node* place = getPart(marker);
    // Move and turn follow each other, so done comes after one second, twice kMoveSeconds.
    prop->runAction(act::sequence({act::moveTo(kMoveSeconds, prop->getPositionFromNode(place)),
                                   act::rotateTo(kMoveSeconds, place->getRotation()), act::call(std::move(done))}));
}

// ---- The bowls

bool P912::onBowlTouchAble(QoSprite* bowl, const QoTouchEvent& event) {
    if (!gateOpen_) return false;
    pickUp(bowl, event);
    bowl->requireChild("bowlshadow")->setVisible(false);
    // The cover opens as soon as the bowl is lifted, so each way out of onBowlTouchEnd has to see
    // that it closes.
    if (canDropToMachine()) {
        openCover();
        showTipBubble(Juicer);
    }
    if (dessert_->canDropFruit()) showTipBubble(Fruit);
    return true;
}

bool P912::onBowlWillMoveTo(QoSprite* bowl, const QoTouchEvent& event) {
    props::keepAtFinger(bowl, event, kAboveFinger);
    return false;
}

void P912::onBowlTouchEnd(QoSprite* bowl) {
    stopAllBubbleTip();
    // Ends whatever motion is left on the bowl, so it can't pull against the tilt or glide that
    // starts below.
    bowl->stopAllActions();

    const bool overCup = isOver(bowl, "cupCollideLayer");
    // A bowl touching both zones counts as over the cup.
    const bool overMachine = !overCup && isOver(bowl, "machineCollideLayer");
    if (overMachine && canDropToMachine())
        return tiltAt(bowl, "bowlMachinePos", [this, bowl] { emptyIntoMachine(bowl); });

    // On the way into the machine the cover has to stay open, and emptyIntoMachine closes it
    // later. In all other cases it closes now.
    closeCover();
    if (overCup && dessert_->canDropFruit()) return tiltAt(bowl, "bowlCupPos", [this, bowl] { emptyIntoCup(bowl); });

    const auto putDown = [this, bowl] { putBowlDown(bowl); };
    // Refused when it was dropped on a target with no room; dropped anywhere else, it simply
    // glides home. Both end in putBowlDown.
    if (overCup || overMachine) return props::refuse(bowl, putDown);
    bowl->runAction(glideHome(bowl, putDown));
}

void P912::emptyIntoCup(QoSprite* bowl) {
    const int cupZOrder = getPart("cuplayer")->getLocalZOrder();
    // The piece falls in front of the bowl but behind the cup: with the cup at z order 10, the
    // piece gets 9 and the bowl 8. The bowl comes forward again when the drop is over.
    QoSprite* piece = copyPiece(getTopPiece(bowl), sceneLayout_, cupZOrder - 1);
    bowl->setLocalZOrder(cupZOrder - 2);
    Common::sound.play(miniGame().p912JuiceList.empty() ? "P003:sfx_03" : "P003:sfx_04");
    const float seconds = dessert_->dropFruit(piece, !isInputLocked());
    recipeCheckCurrentStep();

    bowl->runAction(act::sequence({act::after(seconds, [bowl] { bowl->setLocalZOrder(kCarriedZOrder); }),
                                   turnUpright(bowl), glideHome(bowl, [this, bowl] { putBowlDown(bowl); })}));
}

void P912::emptyIntoMachine(QoSprite* bowl) {
    bowl->setLocalZOrder(kBehindMachineZOrder);
    const float seconds = dropFruitToMachine(getTopPiece(bowl));
    const auto comeForward = [this, bowl] {
        bowl->setLocalZOrder(kCarriedZOrder);
        closeCover();
    };
    bowl->runAction(act::sequence({act::delay(seconds), turnUpright(bowl), act::call(comeForward),
                                   glideHome(bowl, [this, bowl] { putBowlDown(bowl); })}));
}

void P912::putBowlDown(QoSprite* bowl) {
    bowl->restoreSavedZOrder();
    bowl->requireChild("bowlshadow")->setVisible(true);
    Common::sound.play("Common:13");
    openGate();
}

// A juicer with room isn't enough: if the cup takes no more juice, the fruit could never be poured
// out.
bool P912::canDropToMachine() const {
    return dessert_->canDropJuice() && juicerContents_.size() < kJuicerRoom;
}

float P912::dropFruitToMachine(QoSprite* piece) {
    const int count = Random::shared().between(5, 8);
    Common::sound.play("P003:sfx_02");
    const Vec2 floor = getPart("jarFloor")->getPosition();
    // Read before this fruit is added below, so the first lies at 0, the second at 34 and the
    // third at 68 above the floor.
    const float height = kFruitDepth * static_cast<float>(juicerContents_.size());
    for (int i = 0; i < count; ++i) {
        QoSprite* copy = copyPiece(piece, getPart("juicemachine"), 0);
        // Each copy is hidden until its own leap begins, or the whole handful would show at the
        // start.
        copy->setVisible(false);
        // Spreads the row evenly about the middle: five pieces lie at -32, -16, 0, 16 and 32.
        const float across = kPiecesApart * (static_cast<float>(i) - static_cast<float>(count - 1) / 2);
        const Vec2 place = floor + Vec2{across, height};
        copy->runAction(
            act::sequence({act::delay(kSecondsBetweenLeaps * static_cast<float>(i)), act::show(),
                           act::ease(act::jumpBy(kMoveSeconds, kLeapIntoJuicer, kLeapHeight), easing::kSineOut),
                           act::moveTo(kSinkSeconds, place)}));
        // Kept so that pourJuice can clear the jar once the fruit is blended.
        piecesInJar_.emplace_back(copy);
    }
    // One entry for the whole bowl, though five to eight pieces have leapt.
    juicerContents_.push_back(piece->getTag());
    // Leaves out the sinking, which the bowl's turn covers. With six pieces this gives 1.4
    // seconds, and the cover closes at 1.9, after the last piece has settled at 1.55.
    return kMoveSeconds + kSecondsBetweenLeaps * static_cast<float>(count);
}

void P912::openCover() {
    coverOpen_ = true;
    Common::sound.play("P003:sfx_18");
    playFramesThen("coverOpen");
}

void P912::closeCover() {
    // Does nothing when the cover isn't open, so onBowlTouchEnd may call it even if the juicer was
    // full and the cover stayed shut.
    if (!std::exchange(coverOpen_, false)) return;
    Common::sound.play("P003:sfx_19");
    playFramesThen("coverClose");
}

// ---- The bottles

bool P912::onBottleTouchAble(QoSprite* bottle, const QoTouchEvent& event) {
    if (!gateOpen_) return false;
    pickUp(bottle, event);
    getPart(bottle->getName() + "_shadow")->setVisible(false);
    if (dessert_->canDropJuice()) showTipBubble(Cup);
    return true;
}

bool P912::onBottleWillMoveTo(QoSprite* bottle, const QoTouchEvent& event) {
    props::keepAtFinger(bottle, event, kAboveFinger);
    return false;
}

void P912::onBottleTouchEnd(QoSprite* bottle) {
    stopTipBubble(Cup);
    bottle->stopAllActions();

    const auto putDown = [this, bottle] { putBottleDown(bottle); };
    // Only the cup matters for a bottle; over the machine it glides home as from anywhere else.
    if (!isOver(bottle, "cupCollideLayer")) {
        bottle->runAction(glideHome(bottle, putDown));
    } else if (dessert_->canDropJuice()) {
        tiltAt(bottle, bottle->getName() + "CupPos", [this, bottle] { pour(bottle); });
    } else {
        props::refuse(bottle, putDown);
    }
}

void P912::pour(QoSprite* bottle) {
    const float seconds = dessert_->dropJuice({bottle->getTag()}, !isInputLocked());
    recipeCheckCurrentStep();
    // From here the marker leads the bottle, in place of the player's finger.
    bottle->followNode(getPart(bottle->getName() + "CupPos"), {}, true, true);
    playOwnSound(kPourSound);
    // The sound ends with the juice or with the animation below, whichever is over first.
    after(seconds, [] { Common::sound.stop(kPourSound); });

    // Kept in a member because the callback needs the very action this call returns. One member
    // will do, as the gate allows one pour at a time.
    pouring_ = playFramesThen(bottle->getTag() == kMilk ? "pourMilk" : "pourCola", [this, bottle] {
        Common::sound.stop(kPourSound);
        // Let go before the saved position and rotation are put back, or the bottle would still be
        // tied to the marker.
        bottle->followNode(nullptr);
        bottle->restoreSavedPosition();
        bottle->restoreSavedRotation();
        pouring_->rewindAndStop();
        putBottleDown(bottle);
    });
}

void P912::putBottleDown(QoSprite* bottle) {
    bottle->restoreSavedZOrder();
    getPart(bottle->getName() + "_shadow")->setVisible(true);
    Common::sound.play("Common:15");
    openGate();
}

// ---- Juicing

bool P912::hasJuiceToMake() const {
    return !juicerContents_.empty() && dessert_->canDropJuice();
}

bool P912::onJuiceBtnTouchAble() {
    // The gate is asked first, so presses during another action don't reach the timer that keeps
    // clicks half a second apart.
    if (!gateOpen_ || !QoUtils::canClick("juiceBtn", kButtonRestMilliseconds) || !hasJuiceToMake()) return false;
    onJuiceBtnClick();
    return true;
}

void P912::onJuiceBtnClick() {
    closeGate();
    playOwnSound(kShakeSound);
    playFramesThen("juicerShake", [this] { pourJuice(); });
}

void P912::pourJuice() {
    Common::sound.stop(kShakeSound);
    // The colour is mixed from the contents, so this has to come before they are moved out below.
    getPart("juicerswater")->setColor(DessertBase::getJuiceMixColor(juicerContents_));
    // The list is emptied as the pieces are removed, so the next filling starts with none.
    for (const auto& each : std::exchange(piecesInJar_, {})) each->removeFromParent();
    playOwnSound(kPourSound);
    playFramesThen("waterOut", [this] {
        Common::sound.stop(kPourSound);
        openGate();
    });
    // Hands over the whole blend as one list and leaves the juicer empty, with room for three
    // fruits again. By the time the water animation ends, openGate sees the new state of the cup.
    dessert_->dropJuice(std::exchange(juicerContents_, {}), !isInputLocked());
    recipeCheckCurrentStep();
}

// ---- Hints

Node* P912::getBubble(BubbleType type) const {
    switch (type) {
        case Fruit: return getPart("fruitBubble");
        case Cup: return getPart("cupBubble");
        case Juicer: return getPart("juicerBubble");
    }
    return nullptr;
}

void P912::showTipBubble(BubbleType type) {
    // Qualified because the member of the same name hides the free function, which takes a node.
    if (Node* bubble = getBubble(type)) pellora::showTipBubble(bubble);
}

void P912::stopTipBubble(BubbleType type) {
    if (Node* bubble = getBubble(type)) pellora::stopTipBubble(bubble);
}

void P912::stopAllBubbleTip() {
    for (const BubbleType type : {Fruit, Cup, Juicer}) stopTipBubble(type);
}

void P912::playHintTipAni() {
    // Once a fruit is in the juicer the props stop swelling, and the finger at the button takes
    // over.
    if ((dessert_->canDropFruit() || dessert_->canDropJuice()) && juicerContents_.empty()) playOneHintTipAni();
}

void P912::playOneHintTipAni() {
    constexpr float kSwellSeconds = 0.25f;
    // Held here while it is out of the list. The front prop goes to the back, so {bowl, cola,
    // milk} becomes {cola, milk, bowl}. The list is never empty, since both bottles are put in it
    // whatever the fruits are.
    const RefPtr<QoSprite> prop = hintList_.front();
    hintList_.pop_front();
    hintList_.push_back(prop);

    // One swell takes 0.5 seconds. With two props the next follows after 0.65 seconds, with five
    // after 0.35, so it starts before this one has shrunk back.
    prop->runAction(act::sequence({act::scaleTo(kSwellSeconds, prop->getSavedScale() * props::kLiftGrowth),
                                   act::scaleTo(kSwellSeconds, prop->getSavedScale())}));
    // The more props there are, the sooner each one follows.
    prop->runActionDelay(0.85f - 0.1f * static_cast<float>(hintList_.size()), [this] { playOneHintTipAni(); });
}

void P912::stopHintTipAni() {
    // Goes over all props, as two swells can overlap. The call for the next hint waits on a prop
    // as well, so the chain ends here, and the scale is reset in case a swell was cut short.
    for (QoSprite* prop : hintList_) {
        prop->stopAllActions();
        prop->restoreSavedScale();
    }
}

void P912::playJuiceBtnTipAni() {
    if (!hasJuiceToMake()) return;
    // Made the first time it is needed and reused after that.
    if (!finger_) {
        finger_ = QoSkeletonAnimation::createWithFile("game/skeleton/finger/finger");
        finger_->setPosition(sceneLayout_->getSubButton("juicerbutton")->getPositionInNode(sceneLayout_) +
                             kFingerOffset);
        finger_->playAnimation("aniClick", true);
        sceneLayout_->addChild(finger_, kFingerZOrder);
    }
    finger_->setVisible(true);
    // A round lasts 7.5 seconds, of which the finger is to be seen for 2.5. closeGate stops this
    // loop before openGate can start another.
    finger_->runAction(
        act::forever(act::sequence({act::fadeIn(0.5f), act::delay(1.5f), act::fadeOut(0.5f), act::delay(5)})));
}

void P912::stopJuiceBtnTipAni() {
    // closeGate comes here even when no fruit has been in the juicer yet and the finger doesn't
    // exist.
    if (!finger_) return;
    finger_->stopAllActions();
    finger_->setVisible(false);
    // Left transparent, so that the next round begins with a proper fade-in.
    finger_->setOpacity(0);
}

}
