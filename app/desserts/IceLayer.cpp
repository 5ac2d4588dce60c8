/*
 * Builds the shaved ice and heaps portions in it, either at once from the record or one by one
 * through makeIce. Both ways use showPortion, but makeIce alone counts the portion, tags it with
 * its flavour and lets it rise. isFull and getMadeFlavours rest on that count, so on a rebuilt
 * layer they start from nothing.
 */
#include "app/desserts/IceLayer.h"

#include "ZuFramework/toolkit/QoSprite.h"
#include "app/core/GameManager.h"
#include "engine/actions/Actions.h"
#include "engine/core/Text.h"
#include "engine/scene/ParticleSystem.h"

namespace pellora {
namespace {

constexpr char kMistName[] = "iceFog";
constexpr int kNoFlavourTag = -1;
constexpr float kFadeInSeconds = 0.5f;
constexpr float kRiseSeconds = 1.5f;

}

IceLayer* IceLayer::create(int cup) {
    auto* ice = make<IceLayer>();
    ice->initLayout(GameNumber::ShavedIce, cup);
    ice->hideIce();
    ice->initGameInfo();
    return ice;
}

void IceLayer::hideIce() {
    for (int portion = 1; portion <= kPortions; ++portion) {
        Node* ice = layout_->getSubNode(format("ice%d", portion));
        ice->setVisible(false);
        // Marks a portion without a flavour. getMadeFlavours reads tags only up to iceCount_, so
        // it does not return this one.
        ice->setTag(kNoFlavourTag);
    }
    for (const char* part : {"jamLayer", "deco1", "deco2"}) layout_->getSubNode(part)->setVisible(false);
}

void IceLayer::initGameInfo() {
    const MiniGameInfo& record = miniGame();
    int portion = 0;
    for (const int flavour : record.p911IceInfo) showPortion(++portion, flavour);
    if (portion > 0) addMist(kMistName);
    if (record.p902JamID != kNotChosen) showJam(record.p902JamID);
    restorePowder();
    restoreDecorations();
    if (isBeingEaten()) initEat();
}

QoSprite* IceLayer::showPortion(int portion, int flavour) {
    QoSprite* ice = layout_->getSubSprite(format("ice%d", portion));
    ice->loadSpriteTexture(format("game/step_makeice/ice/ice%d_%d.png", flavour, portion));
    ice->setVisible(true);
    return ice;
}

void IceLayer::addMist(std::string name) {
    ParticleSystem* mist = ParticleSystem::create("particles/iceEffect2.plist");
    mist->setPosition({0, 0});
    layout_->getSubNode("iceparticle_pos")->addChild(mist, 0, std::move(name));
}

void IceLayer::makeIce(int flavour) {
    if (isFull()) return;
    // The count rises before the portion is shown, so the first portion is ice1 and the third
    // makes the cup full.
    playIceUpAnim(++iceCount_, flavour);
    // Unnamed, so that only a rebuilt layer's mist goes with the last bite.
    if (iceCount_ == 1) addMist("");
}

IdList IceLayer::getMadeFlavours() const {
    IdList flavours;
    for (int portion = 1; portion <= iceCount_; ++portion) {
        flavours.push_back(layout_->getSubNode(format("ice%d", portion))->getTag());
    }
    return flavours;
}

void IceLayer::playIceUpAnim(int portion, int flavour) {
    QoSprite* ice = showPortion(portion, flavour);
    ice->setTag(flavour);
    ice->setOpacity(0);
    // The ice starts flat and transparent. It is opaque after 0.5 seconds and goes on rising until
    // 1.5, up to the saved scale.
    ice->setScaleY(0);
    ice->runAction(act::spawn(
        {act::fadeIn(kFadeInSeconds), act::scaleTo(kRiseSeconds, Vec2{ice->getSavedScaleX(), ice->getSavedScaleY()})}));
}

void IceLayer::showJam(int jamId) {
    DessertBase::showJam(jamId);
    layout_->getSubSprite("jam")->loadSpriteTexture(format("game/step_jammachine/p002/jam%d.png", jamId));
    // hideIce has hidden the whole jam layer, so the new picture would not show without this.
    layout_->getSubNode("jamLayer")->setVisible(true);
}

void IceLayer::initEat() {
    makeEdible({"ice", "jamLayer", "powderLayer", "deco"}, layout_, layout_->getSubNode("ice")->getLocalZOrder());
}

void IceLayer::eat() {
    DessertBase::eat();
    // Goes on only once the last bite is taken, so the mist stays as long as there is ice to eat.
    if (canEat()) return;
    if (Node* mist = layout_->getSubNode("iceparticle_pos")->getChildByName(kMistName)) mist->removeFromParent();
}

}
