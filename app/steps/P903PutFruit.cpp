#include "app/steps/P903PutFruit.h"

#include <algorithm>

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
    initSceneJson("game/json/step_p903_putfruit.json");
    moveCupToNextStep(dessert, sceneLayout_->getSubNode("dessert"), true);
    fridge_.emplace(this, std::bind_front(&P903::takePiece, this), std::bind_front(&P903::dropPiece, this));
}

void P903::onEnterTransitionDidFinish() {
    StepBase::onEnterTransitionDidFinish();
    playThen("fridgeIn", [this] {
        fridge_->open();
        showNextBtn();
    });
    Common::sound.play(kFridgeSound);
    playOwnSound("P001:vo_03");
}

// The hidden bowl carries the touch. The player sees a piece that follows it, and a stand-in in the fridge.
void P903::takePiece(QoSprite* bowl) {
    bowl->setUserRef(bowl->cloneToNode(bowl->getParent())->nodeInstance());

    QoSprite* piece = QoSprite::create(pictures::fruitPiece(bowl->getTag()));
    piece->setPosition(bowl->getPositionInNode(sceneLayout_));
    piece->setRotation(static_cast<float>(Random::shared().between(0, 360)));
    piece->setScale(kPieceScale);
    sceneLayout_->addChild(piece, props::kLiftedZOrder);
    piece->followNode(bowl);
    bowl->setUserObject(piece);
    bowl->setVisible(false);
}

void P903::dropPiece(QoSprite* bowl) {
    if (isOverDessert(bowl)) keepPiece(bowl);
    props::flyHome(bowl, [this, bowl] {
        static_cast<Node*>(bowl->getUserRef())->removeFromParent();
        props::showPropAgain(bowl);
        if (!anyPiecePlaced_ && !isInputLocked()) fridge_->showBowlHint();
    });
}

bool P903::isOverDessert(const QoSprite* bowl) const {
    const auto holdsBowl = [bowl](Node* area) { return HyUtils::isDroppedOn(QoBase::convertToQoBase(area), bowl); };
    if (std::ranges::any_of(dessert_->getPutFruitBoxList(), holdsBowl)) return true;
    Node* jam = dessert_->getMakeJam();
    return jam && jam->isVisible() && NubaUtils::isClickSpriteHaveColor(jam, bowl->getPositionWorld());
}

void P903::keepPiece(QoSprite* bowl) {
    QoSprite* piece = props::releaseCopy(bowl);
    piece->followNode(nullptr);
    // It follows a frame behind, and a fast finger would leave it short of the dessert.
    piece->setPositionFromNode(bowl);
    dessert_->addFruitBlockToDssert(piece);
    dessert_->saveFruitBlockInfo();
    recipeCheckCurrentStep();
    anyPiecePlaced_ = true;
    Common::sound.play("P001:sfx_11");
}

void P903::stepFinishStart(const Callback& done) {
    dessert_->saveFruitBlockInfo();
    celebrateAt(dessert_);
    fridge_->stopBowlHint();
    after(kOutroDelay, [this, done] {
        NubaUtils::layerChange(dessert_, getParent(), props::kRestZOrder);
        playThen("fridgeOut", [this, done] { leave(done); });
        Common::sound.play(kFridgeSound);
    });
}

}
