#include "tests/autoplay/modules/Eat.h"

#include "ZuFramework/toolkit/QoSkeletonAnimation.h"
#include "app/characters/ModelBase.h"
#include "app/characters/Nuba.h"
#include "app/core/GameManager.h"
#include "app/desserts/DessertBase.h"
#include "tests/autoplay/Cooking.h"

namespace pellora {

Vec2 lookAtMouth() {
    // A held dessert hangs this far below the finger, in the units of the place that it is served in.
    constexpr Vec2 kFingerAboveDessert{0, 40};
    const DessertBase* dessert = Player::lookFor<DessertBase>();
    const Vec2 finger = dessert->getParent()->convertToWorldSpace(dessert->getPosition() + kFingerAboveDessert);
    const Vec2 eatingPlace = dessert->getLayout()->getSubLayer("eatHitLayer")->getContentRectInWorld().center();
    return Player::lookFor<ModelBase>()->getBoneWorldPosition("mouth") + finger - eatingPlace;
}

void pickUpDessert(Player& player) {
    player.waitUntil("Nuba to have served and gone", [] { return !Player::lookFor<Nuba>(); });
    DessertBase* dessert = Player::lookFor<DessertBase>();
    player.grabAt(dessert, [&] { return player.centreOf(dessert->getLayout()->getSubNode("eatHitLayer")); });
}

void feedCustomer(Player& player) {
    constexpr int kMostNudges = 200;
    constexpr int kNudgesBetweenShots = 6;
    DessertBase* dessert = Player::lookFor<DessertBase>();
    for (int nudges = 0; dessert->canEat(); ++nudges) {
        player.expect(nudges < kMostNudges, "the customer to eat up");
        player.slideTo(lookAtMouth() + Vec2{nudges % 2 * 12, 0});
        player.wait(0.2f);
        if (nudges % kNudgesBetweenShots == 0) player.shot("feeding");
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
    pickUpDessert(player);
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
