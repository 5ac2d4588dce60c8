#include "app/core/GameManager.h"
#include "tests/autoplay/Cooking.h"
#include "tests/autoplay/Scenario.h"
#include "tests/autoplay/Visiting.h"

namespace pellora {
namespace {

void retryWhileFreezing(Player& player) {
    waitForModule(player);
    player.drag("cupA", "fridge01");
    player.waitUntilSeen("frost");
    const WeakPtr<Node> frozen = &player.look("cupA");
    player.tap("retry");
    player.waitUntil("the step to start afresh", [&] { return !frozen; });
    player.expect(!miniGame().p914Frozen && miniGame().p912JuiceList.size() == 3,
                  "the mould to be full of juice again");
}

const Scenario scenario("icepop", "an ice pop from the order to the hearts, with a retry while it freezes",
                        [](Player& player) {
                            enterHall(player);
                            takeOrder(player, GameNumber::IcePop);
                            const int recipe = miniGame().wantRecipeNo;
                            const Plan plan = planOfRecipe(GameNumber::IcePop, recipe);
                            cookUntil(player, plan, GameNumber::Freeze);
                            retryWhileFreezing(player);
                            cookUntil(player, plan, GameNumber::Eat);
                            player.expect(miniGame().finishRecipeNo == recipe && miniGame().isPerfect,
                                          "the recipe to be made perfectly");

                            playModule(player, plan);
                            seeCustomerOff(player);
                        });

}
}
