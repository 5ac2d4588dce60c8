/*
 * Adapts the sprinkling of P904 to a scrolling shelf. A touch only claims and enlarges a bottle; a
 * pull to the side takes it out, and from then on the moves and the release go to P904. A bottle
 * let go before that is put back here, and the shelf scrolls again.
 */
#include "app/steps/P921DonutPowder.h"

#include "app/steps/kit/Props.h"
#include "engine/core/Random.h"

namespace pellora {
namespace {

constexpr float kSpaceAboveBottles = 30;
constexpr int kMovesPerGrain = 4;
// How far a grain flies, both to the left and down.
constexpr float kShortestFall = 10;
constexpr float kLongestFall = 70;

}

P921::P921(QoLayerJson* layout, DessertBase* dessert) : P904(layout, dessert, kCatchUpTag) {
    shelf_->resumeScroll();
    shelf_->setScrollFirstLastSpace(kSpaceAboveBottles, 0);
}

bool P921::onPowderTouchAble(QoSprite* bottle, QoTouchEvent& event) {
    if (!claimBottle(bottle, event)) return false;
    bottle->setScale(bottle->getSavedScale() * kHeldGrowth);
    return true;
}

bool P921::onPowderWillMoveTo(QoSprite* bottle, QoTouchEvent& event) {
    if (props::getCopy(bottle)) return P904::onPowderWillMoveTo(bottle, event);
    if (Shelf::isPullingOut(event)) takeBottleOut(bottle, event);
    return false;
}

void P921::onPowderTouchEnd(QoSprite* bottle, QoTouchEvent& event) {
    if (props::getCopy(bottle)) return P904::onPowderTouchEnd(bottle, event);
    onBottleBack(bottle);
    shelf_->updateScrollPosition();
    showBottleHintSoon();
}

void P921::onBottleBack(QoSprite* bottle) {
    P904::onBottleBack(bottle);
    bottle->restoreSavedScale();
    shelf_->resumeScroll();
}

void P921::PlayPowderAnim(QoSprite* held) {
    Random& random = Random::shared();
    if (random.between(1, kMovesPerGrain) != 1) return;

    // Both parts are drawn separately, so grains scatter over a square down and to the left. An
    // opening at (300, 400) with a fall of (20, 50) aims at (280, 350); a target outside the
    // mask's rectangle throws nothing.
    const Vec2 fall{random.between(kShortestFall, kLongestFall), random.between(kShortestFall, kLongestFall)};
    const Vec2 target = getOpening(held) - fall;
    if (getMaskRect().contains(target)) throwGrain(held, target, 0);
}

}
