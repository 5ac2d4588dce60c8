/*
 * Pours the planned fruit and starts the jam machine, or goes straight on when no jam is chosen.
 */
#include "tests/autoplay/modules/Machines.h"

namespace pellora {
namespace {

const ModulePlay play(GameNumber::Jam, [](Player& player, const Plan& plan) {
    if (plan.p902JamID == kNotChosen) return player.tap("next");
    pourBowl(player, plan.p902JamID);
    player.tap("jammachine/button");
    player.wait(0.7f);
    player.shot("jam runs");
});

}
}
