/*
 * Enters the hall and serves one wish for a cupcake, with no detour at any step.
 */
#include "tests/autoplay/Scenario.h"
#include "tests/autoplay/Serving.h"
#include "tests/autoplay/Visiting.h"

namespace pellora {
namespace {

void play(Player& player) {
    enterHall(player);
    serveWish(player, GameNumber::Cupcake);
}

const Scenario scenario("cupcake", "a cupcake from the order to the hearts", play);

}
}
