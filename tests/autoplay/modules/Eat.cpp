#include "tests/autoplay/modules/Eat.h"

#include <algorithm>
#include <limits>

#include "ZuFramework/toolkit/QoSkeletonAnimation.h"
#include "ZuFramework/toolkit/QoSprite.h"
#include "app/characters/ModelBase.h"
#include "app/characters/Nuba.h"
#include "app/core/GameManager.h"
#include "app/desserts/DessertBase.h"
#include "engine/core/Text.h"
#include "engine/scene/ClippingNode.h"
#include "tests/autoplay/Cooking.h"

namespace pellora {
namespace {

bool isEaten(const ModelBase& customer) {
    const std::string playing = customer.getPlayingAnimationName();
    return playing == "aniEat2" || playing == "aniDrink2";
}

const ClippingNode* findClip(const Node& node) {
    for (const auto& child : node.getChildren()) {
        if (const auto* clip = dynamic_cast<const ClippingNode*>(child.get())) return clip;
        if (const ClippingNode* clip = findClip(*child)) return clip;
    }
    return nullptr;
}

/// The lowest edge of the bites taken so far, in world space, or +infinity before the first. The bites are drawn in
/// the space of the clipping node that they cut.
float lowestBite(QoLayerJson& layout) {
    float lowest = std::numeric_limits<float>::infinity();
    const ClippingNode* clip = findClip(layout);
    for (int number = 1; clip; ++number) {
        const auto* bite = layout.findSubNode<QoSprite>(format("eatmask%d", number));
        if (!bite) break;
        if (bite->isVisible())
            lowest = std::min(lowest, clip->convertToWorldSpace(bite->getContentRectInWorld().origin()).y);
    }
    return lowest;
}

/// What the dessert shows, decorations, shadow and bites aside, in world space.
void addSeenPictures(const Node& node, Rect& seen, bool& found) {
    for (const auto& child : node.getChildren()) {
        const std::string& name = child->getName();
        if (!child->isVisible() || name.starts_with("deco") || name.starts_with("eatmask") || name == "shadow")
            continue;
        const auto* sprite = dynamic_cast<const QoSprite*>(child.get());
        if (sprite && !sprite->getSpriteFileName().empty()) {
            const Rect picture = sprite->getContentRectInWorld();
            seen = found ? seen.united(picture) : picture;
            found = true;
        }
        addSeenPictures(*child, seen, found);
    }
}

/// Where the hint's hand stops before it fades away, in world space.
Vec2 followHintToItsEnd(Player& player) {
    player.waitUntilSeen("handTip");
    const Node& hand = player.look("handTip");
    const auto place = [&] { return hand.getParent()->convertToWorldSpace(hand.getPosition()); };
    const Vec2 start = place();
    player.waitUntil(
        "the hint's hand to move", [&] { return glm::distance(place(), start) > 1; }, 2);
    Vec2 end = place();
    for (int still = 0; still < 3 && hand.isVisible(); player.runFrame()) {
        still = glm::distance(place(), end) < 0.01f ? still + 1 : 0;
        end = place();
    }
    return end;
}

}

Vec2 lookAtMouth() {
    return Player::lookFor<ModelBase>()->getBoneWorldPosition("mouth");
}

Rect lookAtDessert() {
    QoLayerJson& layout = *Player::lookFor<DessertBase>()->getLayout();
    Rect seen;
    bool found = false;
    addSeenPictures(layout, seen, found);
    seen.height = std::min(seen.top(), lowestBite(layout)) - seen.y;  // what is bitten off is seen no more
    return seen;
}

Vec2 lookAtTopOfDessert() {
    const Rect left = lookAtDessert();
    return {left.center().x, left.top()};
}

Vec2 lookWhereTheTopMeetsTheMouth(const Player& player) {
    return player.getFinger() + lookAtMouth() - lookAtTopOfDessert();
}

Vec2 pickUpDessert(Player& player) {
    player.waitUntil("Nuba to have served and gone", [] { return !Player::lookFor<Nuba>(); });
    const Vec2 hint = followHintToItsEnd(player);
    player.grab(Player::lookFor<DessertBase>());
    return hint;
}

void bringToMouth(Player& player) {
    constexpr float kPickUpSeconds = 0.2f;
    constexpr int kCorrections = 2;
    player.wait(kPickUpSeconds);
    const auto* customer = Player::lookFor<ModelBase>();
    for (int i = 0; i < kCorrections && !isEaten(*customer); ++i) player.slideTo(lookWhereTheTopMeetsTheMouth(player));
    player.expect(isEaten(*customer), "a bite or a sip as the dessert reaches the mouth");
}

void feedCustomer(Player& player) {
    constexpr float kMostSeconds = 30;
    constexpr float kSecondsBetweenShots = 1.2f;
    DessertBase* dessert = Player::lookFor<DessertBase>();
    for (float held = 0; dessert->canEat(); held += kSecondsBetweenShots) {
        player.expect(held < kMostSeconds, "the customer to eat up while the dessert is held still");
        player.shot("feeding");
        player.wait(kSecondsBetweenShots);
    }
}

namespace {

/// A picture of the dessert as it reaches the table, while Nuba still stands by with her dish.
void watchServing(Player& player) {
    player.waitUntil("Nuba to serve", [] {
        const Nuba* nuba = Player::lookFor<Nuba>();
        return !nuba || nuba->getNubaSk()->getPlayingAnimationName() == "aniDishhappy";
    });
    player.shot("served");
}

const ModulePlay play(GameNumber::Eat, [](Player& player, const Plan&) {
    const int heartsBefore = gameManager().getHeartNum();
    watchServing(player);
    const Vec2 hint = pickUpDessert(player);
    player.expect(glm::distance(hint, lookAtMouth()) < kHintOnTheMouth, "the hint's hand to end at the mouth");
    player.slideTo(hint);
    player.expect(isEaten(*Player::lookFor<ModelBase>()), "a bite or a sip where the hint's hand ends");
    player.shot("first-bite");
    feedCustomer(player);
    player.lift();

    player.waitUntilSeen("next");
    player.wait(2);
    player.shot("celebration");
    player.tap("next");
    player.waitUntilSeen("heart");
    player.wait(1.1f);
    player.shot("hearts");
    player.expect(gameManager().getHeartNum() > heartsBefore || heartsBefore == GameManager::kMaxHearts, "hearts");
});

}
}
