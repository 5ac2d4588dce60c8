/*
 * Drops the ice in once, then for each planned flavour pours the syrup, waits for the arrow and
 * turns the crank.
 */
#include "engine/core/Text.h"
#include "tests/autoplay/modules/Toppings.h"

namespace pellora {

void pourSyrup(Player& player, int flavour) {
    const std::string bottle = format("bottle%d", flavour);
    player.waitUntilTouchable(bottle);
    player.drag(bottle, "collider");
    player.wait(1);
    player.shot("syrup");
    player.waitUntilSeen("arrow");
}

void crankBy(Player& player, float degrees) {
    const Vec2 pivot = player.centreOf("crusher_circle");
    // Takes hold 70 points above the pivot. The finger stays down after the turn, so the caller
    // has to lift it.
    player.press(pivot + Vec2{0, 70});
    player.circle(pivot, degrees);
}

namespace {

const ModulePlay play(GameNumber::IceCrusher, [](Player& player, const Plan& plan) {
    player.drag("icecup", "collider");
    player.wait(1);
    player.shot("cubes");
    for (const int flavour : plan.p911IceInfo) {
        pourSyrup(player, flavour);
        // A little over three full turns.
        crankBy(player, 1100);
        player.wait(0.8f);
        player.lift();
        player.shot("crushed");
    }
});

}
}
