/*
 * Swaps layout sprites for progress nodes and works out the numbers and text shown with them.
 */
#include "app/core/ProgressBars.h"

#include "app/core/Common.h"
#include "app/core/GameManager.h"
#include "engine/core/Text.h"
#include "engine/scene/Sprite.h"
#include "engine/text/Label.h"

namespace pellora {
namespace {

// Copies position, scale, anchor and z-order, so the sprite must already have a parent. The sprite
// stays in the tree, only hidden.
ProgressNode* standIn(ProgressNode* progress, Sprite& sprite) {
    progress->setPosition(sprite.getPosition());
    progress->setScaleXY(sprite.getScaleXY());
    progress->setAnchorPoint(sprite.getAnchorPoint());
    sprite.getParent()->addChild(progress, sprite.getLocalZOrder());
    sprite.setVisible(false);
    return progress;
}

}

ProgressNode* replaceWithBar(Sprite& sprite) {
    ProgressNode* bar = ProgressNode::createBar(sprite, {0, 0.5f}, {1, 0});
    bar->setName("progressBar");
    return standIn(bar, sprite);
}

ProgressNode* replaceWithRing(Sprite& sprite) {
    return standIn(ProgressNode::createRadial(sprite), sprite);
}

// Multiplies as floats, so 2 of 5 gives 0.4 of kFull instead of an integer 0. Nothing is clamped,
// and `need` must not be 0.
float toPercent(int have, int need) {
    return static_cast<float>(have) * ProgressNode::kFull / static_cast<float>(need);
}

float getHousePercent() {
    return toPercent(gameManager().getLevelHeart(), gameManager().getNeedLevelHeart());
}

void showRate(Label& rate, int have, int need, bool atTop) {
    rate.setString(atTop ? Common::getMessage("unlock:max") : format("%d/%d", have, need));
}

}
