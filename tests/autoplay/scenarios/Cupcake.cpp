#include "app/core/GameManager.h"
#include "tests/autoplay/Cooking.h"
#include "tests/autoplay/Scenario.h"
#include "tests/autoplay/Visiting.h"

namespace pellora {
namespace {

const Scenario scenario("cupcake", "a cupcake from the order to the hearts", [](Player& player) {
    enterHall(player);
    takeOrder(player, GameNumber::Cupcake);
    const int recipe = miniGame().wantRecipeNo;
    const Plan plan = planOfRecipe(GameNumber::Cupcake, recipe);
    cookUntil(player, plan, GameNumber::Eat);
    player.expect(miniGame().finishRecipeNo == recipe && miniGame().isPerfect, "the recipe to be made perfectly");

    playModule(player, plan);
    seeCustomerOff(player);
});

}
}
