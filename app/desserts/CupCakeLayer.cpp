/*
 * Builds the cupcake from its layout and brings it to the stage that the record holds. create
 * hides the contents first, then restores cake, jam, cream, decorations and powder, and last sets
 * up the bites if the cupcake is being eaten. The play and show methods work on the same layout
 * nodes while a step is running.
 */
#include "app/desserts/CupCakeLayer.h"

#include "ZuFramework/toolkit/QoSprite.h"
#include "app/characters/HyUtils.h"
#include "app/characters/NubaUtils.h"
#include "app/core/GameManager.h"

namespace pellora {
namespace {

constexpr int kEdibleZOrder = 100;
constexpr int kCupFrontZOrder = 110;

/// Pictures of one kind differ in a single digit, the last character before ".png".
void showVariant(QoSprite* sprite, int digit) {
    std::string file = sprite->getSpriteFileName();
    // With digit 4, "cup1.png" becomes "cup4.png". One character is replaced, so the digit must be
    // 0 to 9 for the next swap to find it in the same place.
    sprite->loadSpriteTexture(file.replace(file.rfind(".png") - 1, 1, std::to_string(digit)));
}

}

CupCakeLayer* CupCakeLayer::create(int cupNumber) {
    auto* layer = make<CupCakeLayer>();
    layer->initLayout(GameNumber::Cupcake, cupNumber);
    layer->hide();
    layer->restoreFromRecord();
    layer->initEat();
    return layer;
}

void CupCakeLayer::restoreFromRecord() {
    const MiniGameInfo& record = miniGame();
    // At LiquidCake neither cake is made; at Oven the batter is made but the baked cake is not; at
    // any other module both are.
    const bool isPoured = record.currentModule != GameNumber::LiquidCake;
    restoreCake("cakeliquid", "liquidUp", isPoured);
    restoreCake("cakesolid", "bake", isPoured && record.currentModule != GameNumber::Oven);
    if (record.p902JamID != kNotChosen) showJam(record.p902JamID);
    if (record.p916CreamID != kNotChosen) showCream(record.p916CreamID, true);
    restoreDecorations();
    restorePowder();
}

void CupCakeLayer::restoreCake(const char* name, const char* clip, bool isMade) {
    QoSprite* cake = layout_->getSubSprite(name);
    // The flavour is set even on a cake that is not made yet, since playCakeUpAni and playSwellAni
    // later show it without choosing a picture.
    if (miniGame().p908BottleID != kNotChosen) showVariant(cake, miniGame().p908BottleID);
    if (!isMade) return;
    cake->setVisible(true);
    layout_->playAnimationOnly(clip)->skipToEndAndStop();
}

void CupCakeLayer::addNodeToLayer(Node* node, std::string_view name) {
    NubaUtils::layerChange(node, layout_->getSubNode(name));
}

void CupCakeLayer::playCakeUpAni(Callback done) {
    layout_->getSubNode("cakeliquid")->setVisible(true);
    layout_->playOnlyThen("liquidUp", std::move(done));
}

void CupCakeLayer::playSwellAni() {
    layout_->getSubNode("cakesolid")->setVisible(true);
    layout_->playAnimationOnly("bake");
}

void CupCakeLayer::showCream(int creamNumber, bool alsoPowderMask) {
    QoSprite* cream = layout_->getSubSprite("cream");
    cream->setVisible(true);
    showVariant(cream, creamNumber);
    if (alsoPowderMask) layout_->getSubSprite("powdermask")->loadSpriteTexture(cream->getSpriteFileName());
}

void CupCakeLayer::hide() {
    for (const char* name : {"cakeLayer", "deco", "creamLayer"}) HyUtils::hideChildNode(layout_->getSubNode(name));
}

Node* CupCakeLayer::getMakeJam() {
    return layout_->getSubNode("jamLayer")->getChildByName("jam");
}

void CupCakeLayer::initJamType() {
    jamType_ = static_cast<int>(layout_->getSubNode("jamLayer")->getChildrenCount());
}

void CupCakeLayer::showJam(int jamId) {
    DessertBase::showJam(jamId);
    loadJamPicture(jamId);
}

void CupCakeLayer::initEat() {
    if (!isBeingEaten()) return;
    // The front of the cup is not among the edible parts. At 110 it is drawn over their clip at
    // 100, and bites leave it whole.
    layout_->getSubNode("cupB")->setLocalZOrder(kCupFrontZOrder);
    makeEdible({"deco", "cakeLayer", "jamLayer", "creamLayer", "powderLayer"}, layout_, kEdibleZOrder);
}

}
