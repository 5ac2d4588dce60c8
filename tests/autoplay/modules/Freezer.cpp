/*
 * Drags the cup into the fridge, then waits for the frost and for the cup to vanish.
 */
#include "tests/autoplay/Cooking.h"

namespace pellora {
namespace {

const ModulePlay play(GameNumber::Freeze, [](Player& player, const Plan&) {
    player.drag("cupA", "fridge01");
    player.waitUntilSeen("frost");
    player.wait(2.5f);
    player.shot("freezing");
    player.waitUntilGone("cupA");
    player.shot("unmoulded");
});

}
}
