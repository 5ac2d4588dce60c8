/*
 * Builds the ice cream from striped balls, jam, fruit pieces, powder and decorations. create reads
 * the jam type and hides the parts before it restores the record, and both must come first:
 * showJam needs the type for its picture, and getMakeBall looks for a hidden ball. A ball is
 * striped from the last list in ballFruitLists_, so its fruits must be there before makeIcecream
 * is called.
 */
#include "app/desserts/IcecreamLayer.h"

#include <algorithm>

#include "ZuFramework/toolkit/QoSprite.h"
#include "app/characters/HyUtils.h"
#include "app/characters/NubaUtils.h"
#include "app/core/GameManager.h"
#include "app/core/Pictures.h"
#include "engine/core/Text.h"

namespace pellora {
namespace {

constexpr int kCone = 1;
constexpr int kPieceZOrder = 100;
constexpr int kEdibleZOrder = 100;
constexpr int kCupFrontZOrder = 110;

/// In a ball's picture names, the fruit is the character after this word.
constexpr std::string_view kBallWord = "ball";

}

IcecreamLayer* IcecreamLayer::create(int layoutNumber) {
    auto* layer = make<IcecreamLayer>();
    layer->initLayout(GameNumber::IceCream, layoutNumber);
    layer->initJamType();
    layer->hideIcecream();
    layer->restoreFromRecord();
    layer->initEat();
    return layer;
}

void IcecreamLayer::restoreFromRecord() {
    for (const IdList& fruits : miniGame().p910FruitList) {
        addFruitInfo(fruits);
        // The ball must be shown at once, or getMakeBall would give the same slot to the next
        // list.
        makeIcecream(getMakeBall(), true);
    }
    if (miniGame().p902JamID != kNotChosen) {
        getMakeJam()->setVisible(true);
        showJam(miniGame().p902JamID);
    }
    restoreFruitPieces();
    restorePowder();
    restoreDecorations();
}

void IcecreamLayer::restoreFruitPieces() {
    for (const P903Info& info : miniGame().p903FruitInfo) {
        QoSprite* piece = QoSprite::create(pictures::fruitPiece(info.fruitID));
        piece->setPosition({info.x, info.y});
        piece->setRotation(info.rotation);
        piece->setScale(info.scale);
        layout_->getSubNode("fruitLayer")->addChild(piece, kPieceZOrder);
        // This also rebuilds the list for saveFruitBlockInfo, so a later save still holds the
        // earlier pieces.
        addFruitBlockToDssert(piece);
    }
}

void IcecreamLayer::hideIcecream() {
    for (Node* ball : getBalls()->getChildren()) ball->setVisible(false);
    HyUtils::hideChildNode(layout_->getSubNode("jamLayer"));
    HyUtils::hideChildNode(layout_->getSubNode("deco"));
}

void IcecreamLayer::saveFruitInfo() const {
    gameManager().setMiniP910FruitList(ballFruitLists_);
}

void IcecreamLayer::stripeBall(const Node& ball, const IdList& fruits) {
    if (fruits.empty()) return;
    std::size_t index = 0;
    for (Node* child : ball.getChildren()) {
        auto* stripe = static_cast<QoSprite*>(child);
        // Stripes take the fruits in turn: five stripes with fruits {2, 6} show 2, 6, 2, 6, 2.
        const std::string fruit = std::to_string(fruits[index++ % fruits.size()]);
        std::string file = stripe->getSpriteFileName();
        // The last "ball" in the path counts, and one character is replaced: "ball1_3.png" with
        // fruit 6 becomes "ball6_3.png".
        stripe->loadSpriteTexture(file.replace(file.rfind(kBallWord) + kBallWord.size(), 1, fruit));
    }
}

void IcecreamLayer::makeIcecream(Node* ballSlot, bool visible) {
    if (!ballSlot || ballFruitLists_.empty()) return;
    stripeBall(*ballSlot, ballFruitLists_.back());
    ballSlot->setVisible(visible);
}

bool IcecreamLayer::isFull() {
    return std::ranges::all_of(getBalls()->getChildren(), [](const Node* ball) { return ball->isVisible(); });
}

Node* IcecreamLayer::getMakeBall() {
    Node* ball = nullptr;
    for (int number = 1; Node* next = findPart(format("ball%02d", number)); ++number) {
        ball = next;
        // Stops at the first hidden ball. When all are shown, the loop runs out of names and the
        // last ball is returned; without a ball01 the answer is null.
        if (!ball->isVisible()) break;
    }
    return ball;
}

Node* IcecreamLayer::getMakeJam() {
    return layout_->getSubNode("jamLayer")->getChildByName("jam");
}

void IcecreamLayer::initJamType() {
    // The number of balls picks the letter in the jam picture: two balls give B.
    jamType_ = static_cast<int>(getBalls()->getChildrenCount());
}

void IcecreamLayer::showJam(int jamId) {
    DessertBase::showJam(jamId);
    loadJamPicture(jamId);
}

std::vector<Node*> IcecreamLayer::getPutFruitBoxList() {
    return HyUtils::convertChildrenToStdVector(layout_->getSubNode("fruitLayer"));
}

void IcecreamLayer::addFruitBlockToDssert(Node* piece) {
    DessertBase::addFruitBlockToDssert(piece);
    NubaUtils::layerChange(piece, layout_->getSubNode("fruitLayer"), kPieceZOrder);
    const std::string& file = static_cast<QoSprite*>(piece)->getSpriteFileName();
    // The position is read after the move to fruitLayer, the space in which restoreFruitPieces
    // places the piece. The fruit is the digit before ".png", so "fruit7.png" gives 7.
    addFruitBlockInfo({.fruitID = file[file.rfind(".png") - 1] - '0',
                       .x = piece->getPositionX(),
                       .y = piece->getPositionY(),
                       .rotation = piece->getRotation(),
                       .scale = piece->getScale()});
}

void IcecreamLayer::initEat() {
    if (!isBeingEaten()) return;
    layout_->getSubNode("cupB")->setLocalZOrder(kCupFrontZOrder);
    std::vector<std::string_view> edible{"deco", "icecream", "jamLayer", "fruitLayer", "powderLayer"};
    // A cone is eaten with its ice cream; other cups stay whole. cupB must have its order of 110
    // before makeEdible, which carries that order into the clip.
    if (miniGame().p901GoodsID == kCone) edible.insert(edible.end(), {"cupA", "cupB"});
    makeEdible(edible, layout_, kEdibleZOrder, PartOrder::AsInLayout);
}

}
