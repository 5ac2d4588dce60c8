#include "app/core/GameManager.h"
#include "app/steps/P912Juicer.h"
#include "tests/autoplay/Scenario.h"
#include "tests/autoplay/Visiting.h"
#include "tests/autoplay/modules/Juicer.h"

namespace pellora {
namespace {

void pourMilkAndRetry(Player& player) {
    waitForModule(player);
    pourLayer(player, {P912::kMilk});
    player.waitUntilSeen("milkStream");
    const WeakPtr<Node> spoilt = &player.look("cupA");
    player.tap("retry");
    player.waitUntil("the step to start afresh", [&] { return !spoilt; });
    player.expect(miniGame().p912JuiceList.empty(), "the glass to be empty again");
}

const Scenario scenario("juice", "a juice from the order to the hearts, with a retry in the middle of a pour",
                        [](Player& player) {
                            enterHall(player);
                            takeOrder(player, GameNumber::Juice);
                            const int recipe = miniGame().wantRecipeNo;
                            const Plan plan = planOfRecipe(GameNumber::Juice, recipe);
                            cookUntil(player, plan, GameNumber::Juicer);
                            pourMilkAndRetry(player);
                            cookUntil(player, plan, GameNumber::Eat);
                            player.expect(miniGame().finishRecipeNo == recipe && miniGame().isPerfect,
                                          "the recipe to be made perfectly");

                            playModule(player, plan);
                            seeCustomerOff(player);
                        });

}
}
