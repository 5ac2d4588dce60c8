#include "tests/autoplay/modules/Eat.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "ZuFramework/toolkit/QoSkeletonAnimation.h"
#include "ZuFramework/toolkit/QoSprite.h"
#include "app/characters/ModelBase.h"
#include "app/characters/Nuba.h"
#include "app/characters/NubaUtils.h"
#include "app/core/GameManager.h"
#include "app/desserts/DessertBase.h"
#include "engine/core/Random.h"
#include "engine/core/Text.h"
#include "engine/scene/ClippingNode.h"
#include "tests/autoplay/Cooking.h"

namespace pellora {
namespace {

bool isSipping() {
    return Player::lookFor<ModelBase>()->getPlayingAnimationName() == "aniDrink2";
}

const ClippingNode* findClip(const Node& node) {
    for (const auto& child : node.getChildren()) {
        if (const auto* clip = dynamic_cast<const ClippingNode*>(child.get())) return clip;
        if (const ClippingNode* clip = findClip(*child)) return clip;
    }
    return nullptr;
}

/// The lowest line of the bites taken so far, the latest `aside` of them aside, in world space, or +infinity before
/// the first. A bite takes everything above the line where it is placed, which its teeth overreach. The bites are drawn
/// in the space of the clipping node that they cut.
float lowestBite(QoLayerJson& layout, int aside = 0) {
    const ClippingNode* clip = findClip(layout);
    float lowest = std::numeric_limits<float>::infinity();
    for (int number = 1; clip && number <= lookAtBitesTaken() - aside; ++number) {
        const auto& bite = *layout.findSubNode<QoSprite>(format("eatmask%d", number));
        lowest = std::min(lowest, clip->convertToWorldSpace(bite.convertToWorldSpace(bite.getAnchorPointInPoints())).y);
    }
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

/// Watches the hint's hand from where it shows to where it stops before it fades away.
HintPath followHintToItsEnd(Player& player) {
    constexpr int kStillFrames = 3;
    player.waitUntilSeen("handTip");
    const Node& hand = player.look("handTip");
    const auto place = [&] { return hand.getParent()->convertToWorldSpace(hand.getPosition()); };
    HintPath path{.start = place()};
    player.waitUntil(
        "the hint's hand to move", [&] { return glm::distance(place(), path.start) > 1; }, 2);
    path.end = place();
    int frames = 1;
    for (int still = 0; still < kStillFrames && hand.isVisible(); ++frames) {
        player.runFrame();
        still = glm::distance(place(), path.end) < 0.01f ? still + 1 : 0;
        path.end = place();
    }
    path.seconds = static_cast<float>(frames - kStillFrames) * GameRun::kFrameSeconds;
    return path;
}

}

int lookAtBitesTaken() {
    const QoLayerJson& layout = *Player::lookFor<DessertBase>()->getLayout();
    int taken = 0;
    for (const QoSprite* bite;
         (bite = layout.findSubNode<QoSprite>(format("eatmask%d", taken + 1))) && bite->isVisible();)
        ++taken;
    return taken;
}

int lookAtBitesLeft() {
    const QoLayerJson& layout = *Player::lookFor<DessertBase>()->getLayout();
    int bites = 0;
    while (layout.findSubNode(format("eatmask%d", bites + 1))) ++bites;
    return bites - lookAtBitesTaken();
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

HintPath pickUpDessert(Player& player) {
    player.waitUntil("Nuba to have served and gone", [] { return !Player::lookFor<Nuba>(); });
    HintPath hint = followHintToItsEnd(player);
    player.grabAt(Player::lookFor<DessertBase>(), [&] { return hint.start; });
    return hint;
}

BiteWatch::BiteWatch() : firstBites_(lookAtBitesTaken()), bites_(firstBites_), sipping_(isSipping()) {}

void BiteWatch::look(Player& player) {
    const int bites = lookAtBitesTaken();
    const bool sipping = isSipping();
    if (bites > bites_ || (sipping && !sipping_)) expectBittenAtTheMouth(player);
    bites_ = bites;
    sippedOnce_ = sippedOnce_ || sipping;
    sipping_ = sipping;
}

void followHint(Player& player, const HintPath& hint, Vec2 aside, BiteWatch& bites) {
    const Vec2 rest = hint.end + aside;
    const float speed = glm::distance(player.getFinger(), rest) / hint.seconds;
    const Vec2 from = player.getFinger();
    const float frames = std::ceil(glm::distance(from, rest) / (speed * GameRun::kFrameSeconds));
    for (float frame = 1; frame <= frames; ++frame) {
        player.slideTo(from + (rest - from) * (frame / frames), speed);
        bites.look(player);
    }
}

void waitForTheGlide(Player& player, BiteWatch& bites) {
    constexpr float kGlideSeconds = 0.25f;
    for (float waited = 0; waited < kGlideSeconds; waited += GameRun::kFrameSeconds) {
        player.runFrame();
        bites.look(player);
    }
}

void feedCustomer(Player& player, BiteWatch& bites) {
    // Each bite or sip takes about a second and a half; she may wait open-mouthed for a moment between two.
    constexpr float kSecondsABite = 2.5f;
    constexpr float kSecondsBetweenShots = 1.2f;
    DessertBase* dessert = Player::lookFor<DessertBase>();
    const float most = kSecondsABite * static_cast<float>(std::max(kSipsOfAJuice, lookAtBitesLeft()));
    float sinceShot = 0;
    for (float held = 0; dessert->canEat(); held += GameRun::kFrameSeconds, sinceShot += GameRun::kFrameSeconds) {
        player.expect(held < most, format("the customer to eat it up within %.1f s while it is held still", most));
        if (sinceShot >= kSecondsBetweenShots) {
            player.shot("feeding");
            expectFaceInView(player, "while she eats");
            sinceShot = 0;
        }
        player.runFrame();
        bites.look(player);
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

/// Where beside the hint's end the child's finger comes to rest, by the seed of the run: a finger is not a pointer.
Vec2 chooseRestBesideTheHint(const Player& player) {
    constexpr float kTurn = 6.2831853f;
    Random luck(player.getOptions().seed);
    const float angle = luck.between(0.f, kTurn);
    return luck.between(0.f, kFeedingReach) * Vec2{std::cos(angle), std::sin(angle)};
}

const ModulePlay play(GameNumber::Eat, [](Player& player, const Plan&) {
    const int heartsBefore = gameManager().getHeartNum();
    watchServing(player);
    const HintPath hint = pickUpDessert(player);
    player.expect(glm::distance(hint.end, lookAtMouth()) < kHintOnTheMouth, "the hint's hand to end at the mouth");
    BiteWatch bites;
    followHint(player, hint, chooseRestBesideTheHint(player), bites);
    waitForTheGlide(player, bites);
    player.shot("at-the-mouth");
    expectFaceInView(player, "as the dessert comes to the mouth");
    feedCustomer(player, bites);
    player.expect(bites.sawAny(), "a bite or a sip at the mouth");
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
