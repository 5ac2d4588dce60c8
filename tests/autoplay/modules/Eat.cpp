#include "tests/autoplay/modules/Eat.h"

#include <algorithm>
#include <limits>

#include "ZuFramework/toolkit/QoSkeletonAnimation.h"
#include "ZuFramework/toolkit/QoSprite.h"
#include "app/characters/ModelBase.h"
#include "app/characters/Nuba.h"
#include "app/characters/NubaUtils.h"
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

/// The lowest edge of the bites taken so far, the latest `aside` of them aside, in world space, or +infinity before
/// the first. The bites are drawn in the space of the clipping node that they cut.
float lowestBite(QoLayerJson& layout, int aside = 0) {
    const auto visibleBite = [&](int number) {
        auto* bite = layout.findSubNode<QoSprite>(format("eatmask%d", number));
        return bite && bite->isVisible() ? bite : nullptr;
    };
    int taken = 0;
    while (visibleBite(taken + 1)) ++taken;
    float lowest = std::numeric_limits<float>::infinity();
    const ClippingNode* clip = findClip(layout);
    for (int number = 1; clip && number <= taken - aside; ++number)
        lowest =
            std::min(lowest, clip->getNodeToWorldTransform().apply(visibleBite(number)->getContentRectInWorld()).y);
    return lowest;
}

/// What the dessert shows, shadow aside, and decorations too if asked, in world space. What the bites cut, below a
/// clipping node, is seen below the bite line only.
void addSeenPictures(const Node& node, bool decorations, float biteLine, bool cut, Rect& seen, bool& found) {
    for (const auto& child : node.getChildren()) {
        const std::string& name = child->getName();
        if (!child->isVisible() || (!decorations && name.starts_with("deco")) || name == "shadow") continue;
        const bool bitten = cut || dynamic_cast<const ClippingNode*>(child.get());
        const auto* sprite = dynamic_cast<const QoSprite*>(child.get());
        if (sprite && !sprite->getSpriteFileName().empty()) {
            Rect picture = sprite->getNodeToWorldTransform().apply(NubaUtils::getPaintedRect(*sprite));
            if (bitten) picture.height = std::min(picture.top(), biteLine) - picture.y;
            if (picture.width > 0 && picture.height > 0) seen = found ? seen.united(picture) : picture;
            found = found || (picture.width > 0 && picture.height > 0);
        }
        addSeenPictures(*child, decorations, biteLine, bitten, seen, found);
    }
}

/// The latest `bitesAside` bites are taken as not yet taken.
Rect lookAtWhatIsLeft(bool decorations, int bitesAside = 0) {
    QoLayerJson& layout = *Player::lookFor<DessertBase>()->getLayout();
    Rect seen;
    bool found = false;
    addSeenPictures(layout, decorations, lowestBite(layout, bitesAside), false, seen, found);
    return seen;
}

/// Whether the bites that cut the clipping node have taken that point of the screen away.
bool isBittenAway(const ClippingNode& clip, const QoLayerJson& layout, Vec2 point) {
    const Vec2 inClip = clip.convertToNodeSpace(point);
    for (int number = 1;; ++number) {
        auto* bite = layout.findSubNode<QoSprite>(format("eatmask%d", number));
        if (!bite) return false;
        if (bite->isVisible() && NubaUtils::isClickSpriteHaveColor(bite, inClip)) return true;
    }
}

/// Whether a picture below `node` is drawn over that point of the screen: shown, not clear there, and not bitten off.
bool coversPoint(const Node& node, const QoLayerJson& layout, const ClippingNode* cut, Vec2 point) {
    for (const auto& child : node.getChildren()) {
        if (!child->isVisible() || child->getDisplayedOpacity() == 0) continue;
        const auto* clip = dynamic_cast<const ClippingNode*>(child.get());
        const ClippingNode* bites = clip ? clip : cut;
        auto* sprite = dynamic_cast<QoSprite*>(child.get());
        if (sprite && !sprite->getSpriteFileName().empty() && NubaUtils::isClickSpriteHaveColor(sprite, point) &&
            !(bites && isBittenAway(*bites, layout, point)))
            return true;
        if (coversPoint(*child, layout, bites, point)) return true;
    }
    return false;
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
    return lookAtWhatIsLeft(false);
}

Vec2 lookAtTopOfDessert() {
    const Rect left = lookAtDessert();
    return {left.center().x, left.top()};
}

Vec2 lookWhereTheTopMeetsTheMouth(const Player& player) {
    return player.getFinger() + lookAtMouth() - lookAtTopOfDessert();
}

Vec2 lookWhereTheLastBiteWasTaken() {
    const DessertBase& dessert = *Player::lookFor<DessertBase>();
    const Node* straw = dessert.getLayout()->findSubNode("straw");
    const Node* end = dessert.getLayout()->findSubNode("strawEnd");
    if (straw && straw->isVisible() && end) return end->convertToWorldSpace({0, 0});
    const Rect left = lookAtWhatIsLeft(true, 1);
    return {left.center().x, left.top()};
}

void expectBittenAtTheMouth(Player& player) {
    // The mouth moves a little as it opens and as the customer breathes.
    constexpr float kAtTheMouth = 48;
    const Vec2 bitten = lookWhereTheLastBiteWasTaken();
    const Vec2 mouth = lookAtMouth();
    player.expect(glm::distance(bitten, mouth) < kAtTheMouth,
                  format("the last bite, or the straw's end, at (%.0f, %.0f), at the mouth at (%.0f, %.0f)", bitten.x,
                         bitten.y, mouth.x, mouth.y));
}

void expectFaceInView(Player& player, const std::string& when) {
    auto& customer = *Player::lookFor<ModelBase>();
    const QoLayerJson& layout = *Player::lookFor<DessertBase>()->getLayout();
    for (int eye = 1; customer.findBone(format("yanzhu%d", eye)); ++eye) {
        const bool covered =
            coversPoint(layout, layout, nullptr, customer.getBoneWorldPosition(format("yanzhu%d", eye)));
        player.expect(!covered, format("eye %d of the customer in view %s", eye, when.c_str()));
    }
    player.expect(!coversPoint(layout, layout, nullptr, lookAtMouth()),
                  format("the customer's mouth in view %s", when.c_str()));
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
        expectFaceInView(player, "while she eats");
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
    expectFaceInView(player, "as it is served");
}

const ModulePlay play(GameNumber::Eat, [](Player& player, const Plan&) {
    const int heartsBefore = gameManager().getHeartNum();
    watchServing(player);
    const Vec2 hint = pickUpDessert(player);
    player.expect(glm::distance(hint, lookAtMouth()) < kHintOnTheMouth, "the hint's hand to end at the mouth");
    player.slideTo(hint);
    player.expect(isEaten(*Player::lookFor<ModelBase>()), "a bite or a sip where the hint's hand ends");
    player.shot("first-bite");
    expectBittenAtTheMouth(player);
    expectFaceInView(player, "at the first bite");
    feedCustomer(player);
    player.lift();

    player.waitUntilSeen("next");
    player.wait(2);
    player.shot("celebration");
    expectFaceInView(player, "as she celebrates");
    player.tap("next");
    player.waitUntilSeen("heart");
    player.wait(1.1f);
    player.shot("hearts");
    expectFaceInView(player, "as she gives hearts");
    player.expect(gameManager().getHeartNum() > heartsBefore || heartsBefore == GameManager::kMaxHearts, "hearts");
});

}
}
