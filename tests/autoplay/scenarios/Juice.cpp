/*
 * Serves one juice, with a retry slipped in while milk is being poured.
 */
#include "app/core/GameManager.h"
#include "app/steps/P912Juicer.h"
#include "tests/autoplay/Scenario.h"
#include "tests/autoplay/Serving.h"
#include "tests/autoplay/Visiting.h"
#include "tests/autoplay/modules/Juicer.h"

namespace pellora {
namespace {

void pourMilkAndRetry(Player& player) {
    pourLayer(player, {P912::kMilk});
    // The stream must be visible first, or the retry would not meet a pour in progress. No layer
    // may be recorded afterwards.
    player.waitUntilSeen("milkStream");
    retryStep(player, "cupA");
    player.expect(miniGame().p912JuiceList.empty(), "the glass to be empty again");
}

void play(Player& player) {
    enterHall(player);
    serveWish(player, GameNumber::Juice, {{GameNumber::Juicer, pourMilkAndRetry}});
}

const Scenario scenario("juice", "a juice from the order to the hearts, with a retry in the middle of a pour", play);

}
}
