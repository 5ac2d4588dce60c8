/*
 * Lets fruit pieces be dragged from the fridge onto the dessert, one per drag. A touch on a bowl
 * creates a loose piece that follows the bowl, now hidden, and a copy that fills its place. On
 * release the piece is handed to the dessert if it is over a fruit area or visible jam, and the
 * bowl goes back in either case. placedCount_ only decides whether the fridge's hint comes back.
 */
#include "app/steps/P903PutFruit.h"

#include <algorithm>

#include "app/characters/HyHintNode.h"
#include "app/characters/HyUtils.h"
#include "app/characters/NubaUtils.h"
#include "app/core/Common.h"
#include "app/core/Pictures.h"
#include "app/desserts/DessertBase.h"
#include "app/steps/kit/Endings.h"

namespace pellora {
namespace {

constexpr char kFridgeSound[] = "P001:sfx_02";
constexpr float kPieceScale = 0.8f;
constexpr float kOutroDelay = 1;

}

P903::P903(DessertBase* dessert) : StepBase(dessert) {
    init();
}

void P903::init() {
    initSceneJson("game/json/step_p903_putfruit.json");
    initHyData();
    initData();
    initDessert();
    initEvent();
}

void P903::initHyData() {
    hint_ = HyHintNode::addTo(this, [this] { gameTips(); });
}

void P903::initData() {
    setGameStep(0);
    placedCount_ = 0;
}

void P903::initDessert() {
    moveCupToNextStep(dessert_, sceneLayout_->getSubNode("dessert"), true);
}

void P903::initEvent() {
    fridge_.emplace(this,
                    props::handlersOf(this, &P903::onTouchBowlBegan, &P903::onTouchBowlMoved, &P903::onTouchBowlEnded),
                    RepeatingHint::kFruitTopping);
}

void P903::onEnterTransitionDidFinish() {
    StepBase::onEnterTransitionDidFinish();
    loadStep(1);
    playOwnSound("P001:vo_03");
}

void P903::loadStep(int step) {
    if (step != 1) return;
    playThen("fridgeIn", [this] {
        fridge_->open();
        showNextBtn();
    });
    Common::sound.play(kFridgeSound);
}

// The hidden bowl carries the touch. The player sees a piece that follows it, and a stand-in in the fridge.
bool P903::onTouchBowlBegan(QoSprite* bowl, QoTouchEvent& event) {
    // The copy is kept in the user reference so that onTouchBowlEnded can remove it once the bowl
    // is back. It is cloned before the bowl is hidden.
    bowl->setUserRef(bowl->cloneToNode(bowl->getParent())->nodeInstance());

    QoSprite* piece = QoSprite::create(pictures::fruitPiece(bowl->getTag()));
    // Bowl and piece have different parents, so the position is converted into the layout's space.
    piece->setPosition(bowl->getPositionInNode(sceneLayout_));
    piece->setRotation(static_cast<float>(Random::shared().between(0, 360)));
    piece->setScale(kPieceScale);
    sceneLayout_->addChild(piece, props::kLiftedZOrder);
    piece->followNode(bowl);
    // keepPiece gets the piece back from the bowl through props::releaseCopy.
    bowl->setUserObject(piece);
    bowl->setVisible(false);
    playAnimate(bowl, PickUp, event);
    hint_->disabled();
    return true;
}

bool P903::onTouchBowlMoved(QoSprite* /*bowl*/, QoTouchEvent& event) {
    event.setIsClick(false);
    return true;
}

void P903::onTouchBowlEnded(QoSprite* bowl, QoTouchEvent& event) {
    // This comes before the return flight, so placedCount_ is already 1 after a first hit and the
    // hint stays off.
    if (isOverDessert(bowl)) keepPiece(bowl);
    playAnimate(bowl, GoBack, event, [this, bowl] {
        static_cast<Node*>(bowl->getUserRef())->removeFromParent();
        props::showPropAgain(bowl);
        if (placedCount_ == 0 && !isInputLocked()) fridge_->showBowlHint();
    });
}

void P903::playAnimate(QoSprite* bowl, ActionType type, const QoTouchEvent& event, const Callback& end) {
    props::carry(bowl, type, event, end);
}

// Two ways to hit: one of the dessert's fruit boxes, or a coloured pixel of the jam under the
// bowl's position. Jam that is missing or invisible does not count, which leaves only the boxes.
bool P903::isOverDessert(const QoSprite* bowl) const {
    const auto holdsBowl = [bowl](Node* area) { return HyUtils::isDroppedOn(QoBase::convertToQoBase(area), bowl); };
    if (std::ranges::any_of(dessert_->getPutFruitBoxList(), holdsBowl)) return true;
    Node* jam = dessert_->getMakeJam();
    return jam && jam->isVisible() && NubaUtils::isClickSpriteHaveColor(jam, bowl->getPositionWorld());
}

void P903::keepPiece(QoSprite* bowl) {
    QoSprite* piece = props::releaseCopy(bowl);
    // Following ends before the position is set, or the next update could move the piece again.
    piece->followNode(nullptr);
    // It follows a frame behind, and a fast finger would leave it short of the dessert.
    piece->setPositionFromNode(bowl);
    dessert_->addFruitBlockToDssert(piece);
    // Saved after the piece is added, so that the record can include it.
    dessert_->saveFruitBlockInfo();
    recipeCheckCurrentStep();
    ++placedCount_;
    Common::sound.play("P001:sfx_11");
}

void P903::stepFinishStart(const Callback& done) {
    dessert_->saveFruitBlockInfo();
    celebrateAt(dessert_);
    fridge_->stopBowlHint();
    // The celebration gets a second before the dessert moves to the step's parent and the fridge
    // leaves. leave runs only when "fridgeOut" has ended.
    after(kOutroDelay, [this, done] {
        NubaUtils::layerChange(dessert_, getParent(), props::kRestZOrder);
        playThen("fridgeOut", [this, done] { leave(done); });
        Common::sound.play(kFridgeSound);
    });
}

}
