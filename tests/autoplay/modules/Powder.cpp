/*
 * Plays the powder step: for each bottle in the plan it takes the shaker, swings it over the
 * dessert until enough grains have stayed, and checks that the game has recorded the bottle.
 */
#include <algorithm>

#include "app/core/GameManager.h"
#include "app/desserts/DessertBase.h"
#include "engine/core/Text.h"
#include "tests/autoplay/modules/Toppings.h"

namespace pellora {

Node* lookAtDessertPart(const std::string& name) {
    return Player::lookFor<DessertBase>()->getLayout()->getSubNode(name);
}

// Counts the grains by the children of the powder layer, so earlier grains are not counted again:
// with 3 there and 10 asked for, it swings until there are 13. The limit grows with the request,
// here 12 + 10 = 22 swings.
void shakeOverDessert(Player& player, int grains) {
    constexpr Vec2 kFingerFromTarget{90, 110};
    constexpr int kMostShakes = 12;
    const Rect food = player.boundsOf(lookAtDessertPart("powdermask"));
    const Vec2 middle = Vec2{food.center().x, food.top()} + kFingerFromTarget;
    // The swing covers 80% of the food's width, 40% to either side.
    const Vec2 reach{food.width * 0.4f, 0};

    const Node* sprinkled = lookAtDessertPart("powderLayer");
    const std::size_t wanted = sprinkled->getChildrenCount() + grains;
    for (int shakes = 0; sprinkled->getChildrenCount() < wanted; ++shakes) {
        player.expect(shakes < kMostShakes + grains, "grains to stay on the dessert");
        player.slideTo(middle - reach, 500);
        player.slideTo(middle + reach, 500);
    }
}

namespace {

const ModulePlay play(GameNumber::Powder, [](Player& player, const Plan& plan) {
    player.waitUntilSeen("next");
    for (const int bottle : plan.p904UsedBottles) {
        player.grab(format("bottle%d", bottle));
        shakeOverDessert(player, 10);
        player.shot("sprinkling");
        player.lift();
        player.wait(1);
        // Exactly one entry is wanted, so a bottle recorded twice fails just like one that is
        // missing.
        player.expect(std::ranges::count(miniGame().p904UsedBottles, bottle) == 1, "the shaker to count as used");
    }
    player.tap("next");
});

}
}
