#include "tests/autoplay/modules/Donut.h"

#include "app/core/GameManager.h"
#include "tests/autoplay/Scenario.h"
#include "tests/autoplay/Visiting.h"

namespace pellora {
namespace {

void iceAndRetry(Player& player, int cream) {
    waitForModule(player);
    paintCream(player, cream, 90, 120);
    const WeakPtr<Node> spoilt = &player.look("creamLayer");
    player.tap("retry");
    player.waitUntil("the step to start afresh", [&] { return !spoilt; });
    player.expect(miniGame().p918CreamList.empty(), "the donut to be plain again");
}

const Scenario scenario("donut", "a donut from the order to the hearts, with a second try at its cream",
                        [](Player& player) {
                            enterHall(player);
                            takeOrder(player, GameNumber::Donut);
                            const int recipe = miniGame().wantRecipeNo;
                            const Plan plan = planOfRecipe(GameNumber::Donut, recipe);
                            cookUntil(player, plan, GameNumber::DonutCream);
                            iceAndRetry(player, plan.p918CreamList.front());
                            cookUntil(player, plan, GameNumber::Eat);
                            player.expect(miniGame().finishRecipeNo == recipe && miniGame().isPerfect,
                                          "the recipe to be made perfectly");

                            playModule(player, plan);
                            seeCustomerOff(player);
                        });

}
}
