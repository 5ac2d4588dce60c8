// The fruit choice of juice and ice pop. Nuba carries a dish to the fridge, and the player taps or drags up to three
// fruits onto it; a fourth replaces one of them, and any can be dragged off again.
#include <algorithm>
#include <array>

#include "ZuFramework/toolkit/QoSkeletonAnimation.h"
#include "app/characters/Nuba.h"
#include "app/characters/NubaUtils.h"
#include "app/core/Common.h"
#include "app/core/GameManager.h"
#include "app/core/PBase.h"
#include "app/core/PLoader.h"
#include "app/core/Preload.h"
#include "app/desserts/IcepopLayer.h"
#include "app/desserts/JuiceLayer.h"
#include "app/steps/kit/Props.h"
#include "engine/actions/Actions.h"
#include "engine/core/Text.h"

namespace pellora {
namespace {

constexpr char kLayoutFile[] = "game/json/step_p906_selectfruit.json";

constexpr int kPlaceCount = 3;
constexpr int kHintDelayTag = 996;
constexpr int kFlyingZOrder = 9999;

constexpr Vec2 kWalkInOffset{600, 0};
constexpr Vec2 kAboveFinger{0, 40};
constexpr Vec2 kBurstOffset{0, 200};
constexpr float kJumpHeight = 100;

constexpr float kWalkSeconds = 2;
constexpr float kHintDelay = 5;
constexpr float kFlightSeconds = 0.3f;
constexpr float kMissSeconds = 0.3f;
constexpr float kReturnSeconds = 0.2f;
constexpr float kLeaveDishSeconds = 0.2f;
constexpr float kCheerSeconds = 2;

// Control runs from showNuba through openDoor, which first admits touches, to the two sets of
// handlers: one for fruits on the table, one for those on the dish. Both drag a copy made by
// takeCopy. A copy from the table becomes the dish fruit itself, while one from the dish is thrown
// away after the drag. places_ is the truth about the dish, and setChooseInfo turns it into the
// record.
class P906 : public PBase {
public:
    static Node* createSceneNode(GameNumber param) { return build<P906>(param); }
    static void asyncLoadSceneResource() { preloadLayout(kLayoutFile); }

    GameNumber getGameNumber() const override { return GameNumber::ChooseFruit; }
    void startGame() override { showNuba(); }

private:
    struct Place {
        // This alone tells whether the place is free. The sprite pointer doesn't, as it can still
        // lead to a hidden fruit that was dragged off.
        int fruitId = kNotChosen;
        /// One that was dragged off stays, hidden, until the next replaces it.
        WeakPtr<QoSprite> fruit;
    };

    void init() override;
    void initNuba();
    void initDish();
    void initFruit();

    void showNuba();
    void openDoor();
    void playHintTip();
    void stopHintTip();

    bool takeCopy(QoSprite* fruit, const QoTouchEvent& event);
    static QoSprite* releaseCopy(QoSprite* fruit);
    bool isOverDish(const QoSprite* copy) const;
    bool onFruitTouchAble(QoSprite* fruit, QoTouchEvent& event);
    static bool onFruitWillMoveTo(QoSprite* fruit, QoTouchEvent& event);
    void onFruitTouchEnd(QoSprite* fruit, QoTouchEvent& event);
    bool onFruitOutTouchAble(QoSprite* dishFruit, QoTouchEvent& event);
    /// As for a fruit from the table.
    static bool onFruitOutWillMoveTo(QoSprite* dishFruit, QoTouchEvent& event) {
        return onFruitWillMoveTo(dishFruit, event);
    }
    void onFruitOutTouchEnd(QoSprite* dishFruit, int place);

    int getFirstFreePosNo() const;
    void putOnDish(QoSprite* fruit, int fruitId, bool jumps);
    void settleOnDish(QoSprite* fruit, int place, int zOrder);
    void onFruitLanded(const QoSprite* fruit);
    void setChooseInfo();

    void onNextButtonClick(Node* node, QoTouchEvent& event) override;
    void leave();

    RefPtr<Nuba> nuba_;
    std::vector<RefPtr<QoSprite>> fruits_;
    std::array<Place, kPlaceCount> places_;
    /// Most recently filled or emptied, from 0.
    int lastPlace_ = 0;
    WeakPtr<Action> hint_;
    // False until the door has opened, and again during each flight to the dish or back to it.
    // takeCopy refuses touches meanwhile.
    bool touchable_ = false;
    bool ending_ = false;
};

const PLoader loader = PLoader::of<P906>(GameNumber::ChooseFruit);

void P906::init() {
    PBase::init();
    initSceneJson(kLayoutFile);
    initNuba();
    initDish();
    initFruit();
    initNextButton();
    initRecipe();
}

void P906::initNuba() {
    Node* placeholder = sceneLayout_->getSubSkeleton("nuba");
    nuba_ = Nuba::create(getGameNumber());
    NubaUtils::copyBaseProperty(placeholder, nuba_);
    placeholder->getParent()->addChild(nuba_);
    placeholder->removeFromParent();
    // The layout's position must be saved before the offset is added, because showNuba walks to
    // the saved position. She starts 600 units to the right of it.
    nuba_->saveCurrentProperties();
    nuba_->loadClothes();
    nuba_->clearClothByType("item");
    nuba_->setPosition(nuba_->getSavedPosition() + kWalkInOffset);
}

void P906::initDish() {
    // Bound to the bone, the dish follows her through the walk and the other animations.
    nuba_->getNubaSk()->bindNodeToBone(sceneLayout_->getSubSprite("dish"), "shoul");

    const MiniGameInfo& record = miniGame();
    // Without a recorded cup, cup 1 is shown.
    const int cup = record.p901GoodsID == kNotChosen ? 1 : record.p901GoodsID;
    Node* stand = sceneLayout_->getSubNode("cup");
    if (record.gameNumber == GameNumber::Juice) stand->addChild(JuiceLayer::create(cup));
    if (record.gameNumber == GameNumber::IcePop) stand->addChild(IcepopLayer::create(cup));
}

void P906::initFruit() {
    fruits_ = props::findNumbered(sceneLayout_, "fruit%d");
    for (QoSprite* fruit : fruits_) {
        props::wire(fruit, {std::bind_front(&P906::onFruitTouchAble, this), onFruitWillMoveTo,
                            std::bind_front(&P906::onFruitTouchEnd, this)});
    }
}

// ---- Entrance and hint

void P906::showNuba() {
    nuba_->getNubaSk()->playAnimation("aniDishwalk", true);
    playOwnSound("Common:walk");
    const auto arrive = [this] {
        playOwnSound("P003:vo_selectfruit");
        Common::sound.stop("Common:walk");
        nuba_->getNubaSk()->playAnimation("aniDishidle", true);
        openDoor();
    };
    nuba_->runAction(act::sequence({act::moveTo(kWalkSeconds, nuba_->getSavedPosition()), act::call(arrive)}));
}

void P906::openDoor() {
    playFramesThen("stepIn", [this] {
        touchable_ = true;
        playHintTip();
        showNextButton();
    });
    Common::sound.play("P001:sfx_03");
}

void P906::playHintTip() {
    // A delay that is already running is left alone, so repeated calls neither restart it nor
    // start a second one.
    if (ending_ || sceneLayout_->getActionByTag(kHintDelayTag)) return;
    sceneLayout_->runAction(act::after(kHintDelay, [this] { hint_ = sceneLayout_->loopFrames("fruithint"); }),
                            kHintDelayTag);
}

void P906::stopHintTip() {
    sceneLayout_->stopActionByTag(kHintDelayTag);
    sceneLayout_->stopAction(hint_.get());
    // The hint may be stopped in the middle of its loop, so the fruits are set back to their own
    // size.
    for (QoSprite* fruit : fruits_) fruit->restoreSavedScale();
}

// ---- Carrying a fruit

bool P906::takeCopy(QoSprite* fruit, const QoTouchEvent& event) {
    if (!touchable_ || ending_) return false;
    // The copy hangs 40 units above the finger, where the finger does not cover it.
    props::takeCopy(fruit, sceneLayout_, event, kAboveFinger)->setScale(fruit->getSavedScale() * props::kLiftGrowth);
    Common::sound.play("Common:touch");
    return true;
}

QoSprite* P906::releaseCopy(QoSprite* fruit) {
    QoSprite* copy = props::releaseCopy(fruit);
    copy->setScale(fruit->getSavedScale());
    return copy;
}

bool P906::isOverDish(const QoSprite* copy) const {
    return copy->getContentRectInWorld().intersects(sceneLayout_->getSubLayer("dishhit")->getContentRectInWorld());
}

bool P906::onFruitTouchAble(QoSprite* fruit, QoTouchEvent& event) {
    if (!takeCopy(fruit, event)) return false;
    stopHintTip();
    return true;
}

bool P906::onFruitWillMoveTo(QoSprite* fruit, QoTouchEvent& event) {
    props::keepAtFinger(props::getCopy(fruit), event, kAboveFinger);
    return false;
}

void P906::onFruitTouchEnd(QoSprite* fruit, QoTouchEvent& event) {
    QoSprite* copy = releaseCopy(fruit);
    // A tap jumps to the dish from wherever the fruit lies, while a drag has to end over it. If
    // Next was pressed with the fruit still in hand, it fades instead.
    if (!ending_ && (event.isClick() || isOverDish(copy))) {
        putOnDish(copy, fruit->getTag(), event.isClick());
    } else {
        copy->runAction(act::fadeAway(kMissSeconds));
        setChooseInfo();
    }
    playHintTip();
}

bool P906::onFruitOutTouchAble(QoSprite* dishFruit, QoTouchEvent& event) {
    if (!takeCopy(dishFruit, event)) return false;
    // The fruit on the dish is hidden, not removed: it keeps the handlers and the spot for a
    // return.
    dishFruit->setVisible(false);
    return true;
}

void P906::onFruitOutTouchEnd(QoSprite* dishFruit, int place) {
    QoSprite* copy = releaseCopy(dishFruit);
    if (!ending_ && !isOverDish(copy)) {
        places_[place].fruitId = kNotChosen;
        // The place is free from now on and will be found first. Once it is refilled and the dish
        // is full, replacing goes on from the place after it.
        lastPlace_ = place;
        copy->runAction(act::fadeAway(kLeaveDishSeconds));
        setChooseInfo();
        return;
    }
    // Dropped over the dish, or after Next, the fruit goes back to its place. places_ was not
    // touched, so showing the hidden sprite again is enough.
    touchable_ = false;
    const auto land = [this, dishFruit] {
        dishFruit->setVisible(true);
        onFruitLanded(dishFruit);
    };
    copy->runAction(act::sequence(
        {act::moveTo(kReturnSeconds, dishFruit->getPositionInNode(sceneLayout_)), act::call(land), act::removeSelf()}));
}

// ---- The dish

int P906::getFirstFreePosNo() const {
    const auto empty = std::ranges::find(places_, kNotChosen, &Place::fruitId);
    // A free place wins, the lowest first. On a full dish the place after the last one used is
    // taken, going round: after place 2 comes (2 + 1) % 3 = 0, so a fourth fruit replaces the
    // first.
    return empty != places_.end() ? static_cast<int>(empty - places_.begin()) : (lastPlace_ + 1) % kPlaceCount;
}

void P906::putOnDish(QoSprite* fruit, int fruitId, bool jumps) {
    const int place = lastPlace_ = getFirstFreePosNo();
    // What is replaced may be a visible fruit or the hidden remains of one that was dragged off.
    if (QoSprite* replaced = places_[place].fruit.get()) replaced->runAction(act::fadeAway(kLeaveDishSeconds));
    // Entered before the flight, so pressing Next while the fruit is in the air still records it.
    places_[place] = {fruitId, fruit};
    touchable_ = false;

    const Node* spot = sceneLayout_->getSubNode(format("pos%d", place + 1));
    // Moved into the spot's parent first, since the target position and scale below are given in
    // that node's space.
    NubaUtils::layerChange(fruit, spot->getParent(), kFlyingZOrder);
    // Raised by half the fruit's scaled height, so that a fruit anchored at its centre stands on
    // the spot: at height 100 and scale 0.5 the target lies 25 above it.
    const Vec2 target = spot->getPosition() + Vec2{0, fruit->getContentSize().height / 2 * spot->getScaleY()};
    Action* flight = jumps ? act::jumpTo(kFlightSeconds, target, kJumpHeight) : act::moveTo(kFlightSeconds, target);
    const auto settle = std::bind_front(&P906::settleOnDish, this, fruit, place, spot->getLocalZOrder());
    fruit->runAction(
        act::sequence({act::spawn({flight, act::scaleTo(kFlightSeconds, spot->getScaleXY())}), act::call(settle)}));
}

void P906::settleOnDish(QoSprite* fruit, int place, int zOrder) {
    // The fruit flew above everything at 9999 and now takes the spot's own order, so it overlaps
    // its neighbours as the layout has it.
    fruit->setLocalZOrder(zOrder);
    // The scale reached on the dish becomes the saved one. takeCopy and releaseCopy size later
    // copies by it, and would otherwise use the size from before the flight.
    fruit->saveCurrentProperties();
    props::wire(fruit, {std::bind_front(&P906::onFruitOutTouchAble, this), onFruitOutWillMoveTo,
                        [this, place](QoSprite* dishFruit, QoTouchEvent&) { onFruitOutTouchEnd(dishFruit, place); }});
    onFruitLanded(fruit);
}

void P906::onFruitLanded(const QoSprite* fruit) {
    Common::sound.play("P003:sfx_03");
    NubaUtils::playParticle(fruit, "particles/correctsmall.plist");
    setChooseInfo();
    touchable_ = true;
}

void P906::setChooseInfo() {
    if (ending_) return;
    IdList chosen;
    // The ids follow the places, not the order of picking, and free places are skipped: 4, none, 7
    // is recorded as 4, 7.
    for (const Place& place : places_) {
        if (place.fruitId != kNotChosen) chosen.push_back(place.fruitId);
    }
    gameManager().setMiniP906FruitInfo(std::move(chosen));
    recipeCheckCurrentStep();
}

// ---- Ending

void P906::onNextButtonClick(Node* node, QoTouchEvent& event) {
    PBase::onNextButtonClick(node, event);
    hideNextButton();
    setChooseInfo();
    // Set after the last setChooseInfo, which does nothing once this is true, and before
    // stopHintTip, so that no later touch end can start the hint again.
    ending_ = true;
    stopHintTip();

    NubaUtils::playParticle(nuba_, "particles/correctbig.plist", kBurstOffset);
    Common::sound.play("Nuba:happy");
    nuba_->getNubaSk()->playAnimation("aniDishhappy", false);
    nuba_->getNubaSk()->addAnimation("aniDishidle", true);
    // When a recipe is being followed, the step finishes without the two seconds of cheering.
    after(miniGame().isFollowRecipe ? 0 : kCheerSeconds,
          [this] { finishCurrentStep(whileOnStage([this] { leave(); })); });
}

void P906::leave() {
    // With nothing to cut, the cutting is taken off the queue unplayed.
    if (miniGame().p906FruitInfo.empty()) gameManager().getNextScene();
    gotoNextScene();
}

}
}
