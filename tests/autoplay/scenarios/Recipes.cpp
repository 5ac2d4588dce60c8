#include "app/core/GameManager.h"
#include "app/scenes/P101.h"
#include "engine/core/Settings.h"
#include "engine/core/Text.h"
#include "tests/autoplay/Scenario.h"
#include "tests/autoplay/Visiting.h"
#include "tests/autoplay/modules/Machines.h"

namespace pellora {
namespace {

constexpr GameNumber kIceCream = GameNumber::IceCream;

void startFromBook(Player& player, int recipe) {
    player.waitForScene(GameNumber::RecipeBook);
    player.tap(format("frameLayer%d/make", recipe));
    player.waitForScene(GameNumber::ChooseCup);
}

void makePerfectly(Player& player, int recipe) {
    startFromBook(player, recipe);
    cookUntil(player, planOfRecipe(kIceCream, recipe), GameNumber::Eat);
    player.expect(miniGame().finishRecipeNo == recipe && miniGame().isPerfect,
                  format("recipe %d to be known as perfect", recipe));
    closeRecipeResult(player);
}

void makeInTheWrongCup(Player& player) {
    constexpr int kCupOfNoRecipe = 6;
    Plan plan = planOfRecipe(kIceCream, 1);
    plan.p901GoodsID = kCupOfNoRecipe;

    startFromBook(player, 1);
    waitForModule(player);
    player.tap(findCup(player, kCupOfNoRecipe));
    player.tap("next");
    player.waitUntilSeen("sorry");
    player.shot("the wrong cup");
    player.waitForScene(kIceCream);
    cookUntil(player, plan, GameNumber::Eat);
    player.expect(miniGame().finishRecipeNo == GameManager::kNoRecipe, "no recipe to be known");
    player.waitForScene(GameNumber::RecipeBook);
}

const Scenario scenario("recipes", "every ice cream of the recipe book, and one that goes wrong", [](Player& player) {
    Settings::instance().setBool(P101::kFirstDessertKey, false);
    for (int recipe = 1; recipe <= kRecipesPerDessert; ++recipe) gameManager().unlockNewRecipe(kIceCream, recipe, true);
    enterHall(player);
    player.tap("menuProgressback");

    for (int recipe = 1; recipe <= kRecipesPerDessert; ++recipe) makePerfectly(player, recipe);
    makeInTheWrongCup(player);
});

}
}
