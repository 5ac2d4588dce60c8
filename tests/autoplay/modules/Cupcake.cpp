/*
 * Plays three steps of the cupcake: the bowl is dragged 120 points down, the oven is started with
 * one tap, and the cupcake is carried into the cream machine before a cream button is pressed.
 */
#include "tests/autoplay/modules/Cupcake.h"

#include <algorithm>

#include "engine/core/Text.h"

namespace pellora {

void carryCupcake(Player& player, const Thing& target) {
    // Takes the first child, so "cupcake_pos" must already hold the cupcake when this is called.
    Node* cupcake = player.look("cupcake_pos").getChildren().front();
    player.waitUntilTouchable(cupcake);
    player.shot("cream machine waits");
    player.grabAt(cupcake, [&] { return player.centreOf("cupcake_pos/cupB"); });
    player.slideTo(player.centreOf(target));
    player.lift();
}

namespace {

const ModulePlay pour(GameNumber::LiquidCake, [](Player& player, const Plan&) {
    player.grab("bowl");
    player.slideTo(player.getFinger() - Vec2{0, 120});
    player.lift();
    player.wait(1.5f);
    player.shot("batter runs");
});

const ModulePlay bake(GameNumber::Oven, [](Player& player, const Plan&) {
    player.tap("power");
    player.wait(3.5f);
    player.shot("baking");
    player.wait(3.4f);
    player.shot("baked");
});

const ModulePlay pipeCream(GameNumber::CreamMachine, [](Player& player, const Plan& plan) {
    carryCupcake(player, "cakemachine03");
    // Cream 3 presses "creambutton03/button"; an id below 1 falls back to the first button.
    player.tap(format("creambutton%02d/button", std::max(plan.p916CreamID, 1)));
    player.wait(2.6f);
    player.shot("cream is on");
    player.wait(0.8f);
    player.shot("handed back");
});

}
}
