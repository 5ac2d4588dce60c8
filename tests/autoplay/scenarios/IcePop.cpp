/*
 * Serves one ice pop, with a retry slipped in while the mould is freezing.
 */
#include "app/core/GameManager.h"
#include "tests/autoplay/Scenario.h"
#include "tests/autoplay/Serving.h"
#include "tests/autoplay/Visiting.h"

namespace pellora {
namespace {

void retryWhileFreezing(Player& player) {
    player.drag("cupA", "fridge01");
    // The frost shows that freezing has begun, so the retry breaks into it.
    player.waitUntilSeen("frost");
    retryStep(player, "cupA");
    // The three juices come from an earlier step and must outlast the retry.
    player.expect(!miniGame().p914Frozen && miniGame().p912JuiceList.size() == 3,
                  "the mould to be full of juice again");
}

void play(Player& player) {
    enterHall(player);
    serveWish(player, GameNumber::IcePop, {{GameNumber::Freeze, retryWhileFreezing}});
}

const Scenario scenario("icepop", "an ice pop from the order to the hearts, with a retry while it freezes", play);

}
}
