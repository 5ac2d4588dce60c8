/*
 * Carries the bowl of each planned fruit to the areas of the dessert's fruit layer in turn, then
 * moves on with "next".
 */
#include "engine/core/Text.h"
#include "tests/autoplay/modules/Machines.h"
#include "tests/autoplay/modules/Toppings.h"

namespace pellora {

void putFruit(Player& player, int fruit, Vec2 point) {
    const std::string name = format("bowl%02d", fruit);
    player.waitUntilTouchable(name);
    Node* bowl = &player.look(name);
    player.grab(bowl);
    player.steer(bowl, point);
    player.lift();
}

namespace {

const ModulePlay play(GameNumber::FruitTopping, [](Player& player, const Plan& plan) {
    const Node::Children areas = lookAtDessertPart("fruitLayer")->getChildren();
    player.waitUntilSeen("next");
    std::size_t placed = 0;
    for (const int fruit : plan.p903FruitIDs) {
        const Vec2 aside{placed % 2 == 0 ? 30.f : -30.f, 0};
        // With three areas the fourth fruit returns to the first area, but 30 points left of its
        // centre, where the first fruit went 30 points right.
        putFruit(player, fruit, player.centreOf(areas[placed++ % areas.size()].get()) + aside);
    }
    player.tap("next");
});

}
}
