#include "app/desserts/IceLayer.h"

#include "ZuFramework/toolkit/QoSprite.h"
#include "app/core/GameManager.h"
#include "engine/actions/Actions.h"
#include "engine/core/Text.h"
#include "engine/scene/ParticleSystem.h"

namespace pellora {
namespace {

constexpr char kMistName[] = "iceFog";
constexpr float kFadeInSeconds = 0.5f;
constexpr float kRiseSeconds = 1.5f;

}

IceLayer* IceLayer::create(int cup) {
    auto* ice = make<IceLayer>();
    if (!ice->initLayout(GameNumber::ShavedIce, cup)) return nullptr;
    ice->hideIce();
    ice->initGameInfo();
    return ice;
}

void IceLayer::hideIce() {
    for (const char* part : {"ice1", "ice2", "ice3", "jamLayer", "deco1", "deco2"})
        layout_->getSubNode(part)->setVisible(false);
}

void IceLayer::initGameInfo() {
    const MiniGameInfo& record = miniGame();
    int portion = 0;
    for (const int flavour : record.p911IceInfo) showPortion(++portion, flavour);
    if (portion > 0) addMist();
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

void IceLayer::addMist() {
    if (ParticleSystem* mist = ParticleSystem::create("particles/iceEffect2.plist")) {
        mist->setPosition({0, 0});
        layout_->getSubNode("iceparticle_pos")->addChild(mist, 0, kMistName);
    }
}

void IceLayer::makeIce(int flavour) {
    if (isFull()) return;
    if (madeFlavours_.empty()) addMist();
    madeFlavours_.push_back(flavour);
    playIceUpAnim(static_cast<int>(madeFlavours_.size()), flavour);
}

void IceLayer::playIceUpAnim(int portion, int flavour) {
    QoSprite* ice = showPortion(portion, flavour);
    ice->setOpacity(0);
    ice->setScaleY(0);
    ice->runAction(act::spawn(
        {act::fadeIn(kFadeInSeconds), act::scaleTo(kRiseSeconds, Vec2{ice->getSavedScaleX(), ice->getSavedScaleY()})}));
}

void IceLayer::showJam(int jamId) {
    DessertBase::showJam(jamId);
    layout_->getSubSprite("jam")->loadSpriteTexture(format("game/step_jammachine/p002/jam%d.png", jamId));
    layout_->getSubNode("jamLayer")->setVisible(true);
}

void IceLayer::initEat() {
    makeEdible({"ice", "jamLayer", "powderLayer", "deco"}, layout_, layout_->getSubNode("ice")->getLocalZOrder());
}

void IceLayer::eat() {
    DessertBase::eat();
    if (canEat()) return;
    if (Node* mist = layout_->getSubNode("iceparticle_pos")->getChildByName(kMistName)) mist->removeFromParent();
}

}
