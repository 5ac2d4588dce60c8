/*
 * Makes each recipe of each dessert from the recipe book, then one ice cream that must match no
 * recipe. All recipes are unlocked before the hall is entered, so the book can offer them in any
 * order. Each round ends back at the book, which is where startFromBook waits to begin the next.
 */
#include "app/core/GameManager.h"
#include "app/scenes/P101.h"
#include "engine/core/Settings.h"
#include "engine/core/Text.h"
#include "tests/autoplay/Scenario.h"
#include "tests/autoplay/Serving.h"
#include "tests/autoplay/Visiting.h"
#include "tests/autoplay/modules/Machines.h"

namespace pellora {
namespace {

constexpr GameNumber kIceCream = GameNumber::IceCream;

void startFromBook(Player& player, GameNumber dessert, int recipe) {
    player.waitForScene(GameNumber::RecipeBook);
    // The marks are numbered by the dessert's enum value, the frames by the recipe, counted from
    // 1.
    player.tap(format("mark%d", toInt(dessert)));
    player.tap(format("frameLayer%d/make", recipe));
}

void makeInTheWrongCup(Player& player) {
    constexpr int kCupOfNoRecipe = 6;
    // The plan differs from recipe 1 in its cup alone, so nothing else can be the reason that no
    // recipe is recognised.
    Plan plan = planOfRecipe(kIceCream, 1);
    plan.p901GoodsID = kCupOfNoRecipe;

    startFromBook(player, kIceCream, 1);
    waitForModule(player);
    player.tap(findCup(player, kCupOfNoRecipe));
    player.tap("next");
    player.waitUntilSeen("sorry");
    player.shot("the wrong cup");
    player.waitForScene(kIceCream);
    cookUntil(player, plan, GameNumber::Eat);
    // Read on the eating screen, before the game returns to the book.
    player.expect(miniGame().finishRecipeNo == GameManager::kNoRecipe, "no recipe to be known");
    player.waitForScene(GameNumber::RecipeBook);
}

void play(Player& player) {
    Settings::instance().setBool(P101::kFirstDessertKey, false);
    for (const GameNumber dessert : kDesserts) {
        for (int recipe = 1; recipe <= kRecipesPerDessert; ++recipe)
            gameManager().unlockNewRecipe(dessert, recipe, true);
    }
    enterHall(player);
    player.tap("menuProgressback");

    for (const GameNumber dessert : kDesserts) {
        for (int recipe = 1; recipe <= kRecipesPerDessert; ++recipe) {
            startFromBook(player, dessert, recipe);
            cookPerfectly(player, dessert, recipe);
            closeRecipeResult(player);
        }
    }
    // Begins at the book, where closing the last result has led.
    makeInTheWrongCup(player);
}

const Scenario scenario("recipes", "all thirty recipes of the book, and one that goes wrong", play);

}
}
