// The house and its level, and what Nuba says when the player comes in.
#include "ZuFramework/toolkit/QoSprite.h"
#include "ZuFramework/utils/QoUtils.h"
#include "app/characters/Nuba.h"
#include "app/characters/NubaUtils.h"
#include "app/characters/TalkNode.h"
#include "app/core/GameManager.h"
#include "app/core/Pictures.h"
#include "app/core/ProgressBars.h"
#include "app/scenes/P101.h"
#include "engine/actions/Actions.h"
#include "engine/core/Text.h"
#include "engine/scene/ParticleSystem.h"

namespace pellora {
namespace {

using enum TalkNode::TalkType;

constexpr float kProgressSeconds = 0.5f;
constexpr float kFlightSeconds = 1;
constexpr float kCheerDelay = 2;

void reportLevel(int level) {
    QoUtils::umengEvent1("level", std::to_string(level));
}

}

// Visibility is settled first, then the current house gets its pictures, and the decorations come
// last.
void P101::initHouse() {
    showOnlyCurrentHouse();
    raiseHouse();
    restoreDecorations();
}

// The answer follows the game level. As soon as gameLevelUp has run, this returns the new house,
// although the old one is still the visible one until moveIntoHouse.
QoLayer* P101::getHouse() const {
    return sceneLayout_->getSubLayer(format("house%d", gameManager().getGameLevel()));
}

void P101::showOnlyCurrentHouse() {
    // The layout must have a layer for every level from 1 to kMaxGameLevel. At level 2, "house2"
    // is shown and the others are hidden.
    for (int level = 1; level <= GameManager::kMaxGameLevel; ++level) {
        sceneLayout_->getSubLayer(format("house%d", level))->setVisible(level == gameManager().getGameLevel());
    }
}

// The pictures are big, so only the houses that are needed get theirs.
void P101::raiseHouse() {
    for (const char half : {'A', 'B'}) {
        Node* holder = getHouse()->getChildByName(format("pellora%c", half));
        // A house may have only one of the two halves. At level 3, half B goes into "pelloraB" and
        // loads pellora3B.png. Each call adds new sprites, so call this once per level and scene.
        if (!holder) continue;
        const int level = gameManager().getGameLevel();
        holder->addChild(QoSprite::create(format("game/p101_main/pellora/pellora%d%c.png", level, half)));
    }
}

void P101::refreshLevelNumber() {
    sceneLayout_->getSubSprite("levelNum")->loadSpriteTexture(pictures::houseLevel(gameManager().getGameLevel()));
}

void P101::houseLevelUp() {
    if (!gameManager().canGameLevelUp()) return;
    // Nothing is raised here: playLevelUp is handed to the talk as its callback, and the level
    // changes only when that runs.
    talk_->show(Upgrade, sceneLayout_->getSubSprite("menuProgressback"), whileOnStage([this] { playLevelUp(); }));
}

void P101::playLevelUp() {
    Node* source = sceneLayout_->getSubNode("menu");
    // The badge is where the screen's corner is.
    source->setPosition(NubaUtils::getPositionFromNode(source, sceneLayout_->getSubSprite("menuProgressback")));
    NubaUtils::playParticle(source, "particles/p101menu.plist");
    // The level must rise before the lines below, since the report, the percentage, the number and
    // raiseHouse all read the current level. Going from 2 to 3, raiseHouse fills "house3" while
    // "house2" is still on show.
    gameManager().gameLevelUp();
    reportLevel(gameManager().getGameLevel());
    // The ring is emptied first and then fills up to the progress within the new level.
    levelProgress_->setPercentage(0);
    levelProgress_->runAction(act::progressTo(kProgressSeconds, getHousePercent()));
    refreshLevelNumber();
    raiseHouse();
    showSavedDeco("sign", "sign");

    // The comet aims at half A, or at half B when there is no A. One of the two has to exist.
    Node* site = getHouse()->getChildByName("pelloraA");
    if (!site) site = getHouse()->requireChild("pelloraB");
    ParticleSystem* comet = NubaUtils::playParticle(source, "particles/p101fly.plist");
    const auto land = [this, comet, site] {
        comet->stopSystem();
        moveIntoHouse(*site);
    };
    const Vec2 target = NubaUtils::getPositionFromNode(comet, site);
    // The landing is the last step of the comet's own sequence, so the new house appears only
    // after the flight of one second.
    comet->runAction(act::sequence({act::moveTo(kFlightSeconds, target), act::call(land)}));
}

void P101::moveIntoHouse(Node& site) {
    NubaUtils::playParticle(&site, "particles/p101house.plist");
    showOnlyCurrentHouse();
    // Nuba is still a child of the old house, which has just been hidden, so without this move she
    // would vanish with it. The zero position puts her at the origin of the new node.
    NubaUtils::layerChange(nuba_, getHouse()->requireChild("nuba"));
    nuba_->setPosition({0, 0});
    nuba_->runActionDelay(kCheerDelay, [this] { playNuba("aniHappy", "Nuba:happy"); });
}

void P101::playEntryTalk() {
    if (param_ == GameNumber::Home) return greetPlayer();
    // The test for a dessert stands before takeFirstTime, so that coming from another scene does
    // not use up the first time.
    if (!isDessert(param_) || !takeFirstTime(kFirstDessertKey)) return;
    QoSprite* buildButton = sceneLayout_->getSubSprite("changeMask");
    // The talk points at this button, so it has to take touches even while it is invisible.
    buildButton->setInvisibleTouchAble(true);
    talk_->show(FirstFinishingGame, buildButton);
}

// At most one talk is shown, and the first visit ranks highest. It also clears the daily flag
// below, so the daily talk does not follow on a later entry the same day.
void P101::greetPlayer() {
    GameManager& game = gameManager();
    if (takeFirstTime(kFirstVisitKey)) {
        talk_->show(FirstInGame);
        reportLevel(1);
    } else if (game.isTodayFirstInGame()) {
        talk_->show(EveryDay, sceneLayout_->getSubSprite("heart"));
        game.setIsfirstInHall(false);
        return;  // the talk marks the day as it hands over the gift, so that quitting before then loses nothing
    } else if (game.getIsfirstInHall()) {
        talk_->show(OpenGame);
    }
    // Entries without any talk come through here too; clearing the flags again does no harm.
    game.setIsfirstInHall(false);
    game.setTodayFirstInGame(false);
}

}
