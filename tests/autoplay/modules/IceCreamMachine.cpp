/*
 * Pours the milk once, then makes each planned ball by pouring its fruits, turning the crank and
 * waiting for the ball.
 */
#include "engine/core/Text.h"
#include "tests/autoplay/modules/Machines.h"

namespace pellora {

void pourBowl(Player& player, int fruit) {
    player.dragOnto(format("bowl%02d", fruit), "collider");
    player.wait(0.4f);
    player.shot("pouring fruit");
}

void pullCrank(Player& player) {
    player.turn("icemachS", 60);
}

namespace {

/// The machine repeats the last fruit by itself.
IdList withoutPadding(IdList fruits) {
    while (fruits.size() > 1 && fruits.back() == fruits[fruits.size() - 2]) fruits.pop_back();
    // Only repeats at the end go, and one fruit stays: 3, 5, 5 becomes 3, 5, while 5, 5, 3 is kept
    // whole.
    return fruits;
}

const ModulePlay play(GameNumber::IceCreamMachine, [](Player& player, const Plan& plan) {
    player.dragOnto("milk", "collider");
    player.wait(1);
    player.shot("pouring milk");
    for (const IdList& ball : plan.p910FruitList) {
        for (const int fruit : withoutPadding(ball)) pourBowl(player, fruit);
        pullCrank(player);
        player.wait(1.15f);
        player.shot("a ball comes out");
    }
});

}
}
