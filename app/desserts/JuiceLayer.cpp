/*
 * Lowers the wave layer frame by frame while the juice is drunk, and takes its saved y as the
 * empty glass; `eat` starts the timer, and `stopEat` ends it both on request and when `drinkAni`
 * finds the glass empty.
 */
#include "app/desserts/JuiceLayer.h"

#include "app/core/Common.h"

namespace pellora {
namespace {

constexpr char kDrinkTimer[] = "drink";
constexpr char kDrinkSound[] = "Common:23";
/// Units a second.
constexpr float kDrinkSpeed = 60;
constexpr float kLastSipHeight = 40;

}

JuiceLayer* JuiceLayer::create(int cupNumber) {
    auto* juice = make<JuiceLayer>();
    juice->setUpLiquid(GameNumber::Juice, cupNumber, "deco");
    juice->initWithGameInfo();
    return juice;
}

void JuiceLayer::initWithGameInfo() {
    for (const char* slot : {"deco1", "deco2"}) layout_->getSubNode(slot)->setVisible(false);
    if (restoreLiquid()) restoreDecorations();
}

void JuiceLayer::onEnterTransitionDidFinish() {
    LiquidDessert::onEnterTransitionDidFinish();
    playFruitchipAni();
}

bool JuiceLayer::canEat() {
    return waveLayer_->getPositionY() > waveLayer_->getSavedPosition().y;
}

void JuiceLayer::eat() {
    schedule(kDrinkTimer, 0, [this](float dt) { drinkAni(dt); });
}

void JuiceLayer::drinkAni(float dt) {
    waveLayer_->setPositionY(waveLayer_->getPositionY() - kDrinkSpeed * dt);
    if (!Common::sound.isPlayingOrPaused(kDrinkSound)) Common::sound.play(kDrinkSound);
    if (!canEat()) stopEat();
}

void JuiceLayer::stopEat() {
    unschedule(kDrinkTimer);
    const float empty = waveLayer_->getSavedPosition().y;
    // With the empty level at y 100, stopping at 140 leaves the juice there, while 139 drops to
    // 100 and hides the fruit. An overshoot to 99.5 on the last frame is set back to 100 here too.
    if (waveLayer_->getPositionY() >= empty + kLastSipHeight) return;
    waveLayer_->setPositionY(empty);
    droppedFruitLayer_->setVisible(false);
}

}
