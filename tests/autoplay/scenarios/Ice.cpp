/*
 * Enters the hall and serves one wish for a shaved ice, with no detour at any step.
 */
#include "tests/autoplay/Scenario.h"
#include "tests/autoplay/Serving.h"
#include "tests/autoplay/Visiting.h"

namespace pellora {
namespace {

void play(Player& player) {
    enterHall(player);
    serveWish(player, GameNumber::ShavedIce);
}

const Scenario scenario("ice", "a shaved ice from the order to the hearts", play);

}
}
