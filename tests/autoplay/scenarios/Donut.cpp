/*
 * Serves one donut, with iceAndRetry handed to serveWish as a detour for the cream step. The
 * detour undoes its own work, so the step can still be done properly.
 */
#include "tests/autoplay/modules/Donut.h"

#include "app/core/GameManager.h"
#include "tests/autoplay/Scenario.h"
#include "tests/autoplay/Serving.h"
#include "tests/autoplay/Visiting.h"

namespace pellora {
namespace {

void iceAndRetry(Player& player) {
    // The cream comes from the wanted recipe, whose list must not be empty.
    const int cream = planOfRecipe(GameNumber::Donut, miniGame().wantRecipeNo).p918CreamList.front();
    paintCream(player, cream, 90, 120);
    retryStep(player, "creamLayer");
    player.expect(miniGame().p918CreamList.empty(), "the donut to be plain again");
}

void play(Player& player) {
    enterHall(player);
    serveWish(player, GameNumber::Donut, {{GameNumber::DonutCream, iceAndRetry}});
}

const Scenario scenario("donut", "a donut from the order to the hearts, with a second try at its cream", play);

}
}
