/*
 * Plays the blender step: the ingredients go in one after the other, then the button is held until
 * the game stops accepting touches on it.
 */
#include "tests/autoplay/modules/Stir.h"

#include <algorithm>

#include "engine/core/Text.h"

namespace pellora {

// Waits for each prop to become touchable before dragging it, so the order of this list must match
// the order in which the scene offers them.
void fillBlender(Player& player, int flavour) {
    for (const std::string& name :
         std::vector<std::string>{"sugar", "egg", "milk", "flour", format("bottle%d", flavour)}) {
        player.waitUntilTouchable(name);
        player.shot(name + " is next");
        player.drag(name, "collider");
        player.wait(name == "egg" ? 2.5f : 1.8f);
        player.shot(name + " pours");
    }
    player.waitUntilTouchable("blender_button");
}

namespace {

const ModulePlay play(GameNumber::Stir, [](Player& player, const Plan& plan) {
    // A plan with bottle 0 still gets bottle1.
    fillBlender(player, std::max(plan.p908BottleID, 1));
    player.grab("blender_button");
    player.wait(3);
    player.shot("mixing");
    player.waitUntil("the batter to be smooth", [] { return !Player::canTouch("blender_button"); });
    player.lift();
});

}
}
