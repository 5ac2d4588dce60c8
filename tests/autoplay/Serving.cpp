/*
 * Plays whole desserts from the hall and back, built from the cooking, visiting and shopping
 * steps. Both `serveWish` and `keepShopForARound` end in `cookAndServe`, which cooks up to the
 * eating, plays that module, checks the hearts earned and sees the customer off. The first makes
 * what the customer asked for; the second may spend hearts beforehand and may cook something other
 * than the wish. Each step starts where the one before has left the game, so a purchase ends in a
 * settled hall.
 */
#include "tests/autoplay/Serving.h"

#include <optional>

#include "app/core/GameManager.h"
#include "app/scenes/P101.h"
#include "engine/core/Settings.h"
#include "engine/core/Text.h"
#include "tests/autoplay/Shopping.h"
#include "tests/autoplay/Visiting.h"

namespace pellora {
namespace {

constexpr int kHeartsForPerfection = 5;

struct Recipe {
    GameNumber dessert;
    int number;
};

/// The first in the book's order.
std::optional<Recipe> findRecipe(const std::function<bool(Recipe)>& test) {
    for (const GameNumber dessert : kDesserts) {
        for (int number = 1; number <= kRecipesPerDessert; ++number) {
            if (test({dessert, number})) return Recipe{dessert, number};
        }
    }
    return std::nullopt;
}

bool hasNoStar(Recipe recipe) {
    return gameManager().getRecipeLevel(recipe.dessert, recipe.number) == 0;
}

/// As near to the wish as a recipe without a star can be.
Recipe chooseRecipeFor(const ModelInfo& customer) {
    // Three choices in turn: the wish itself, the first recipe without a star for the same
    // dessert, then the first without a star for any dessert. Once every recipe has a star, the
    // wish is made again.
    const Recipe wish{customer.gameNumber, customer.recipeNo};
    if (hasNoStar(wish)) return wish;
    const auto similar = findRecipe([&](Recipe each) { return each.dessert == wish.dessert && hasNoStar(each); });
    return similar.value_or(findRecipe(hasNoStar).value_or(wish));
}

void cookAndServe(Player& player, Recipe recipe) {
    cookPerfectly(player, recipe.dessert, recipe.number);
    // Read after the cooking and before the eating, so that the check below covers only what comes
    // in from here on.
    const int hearts = gameManager().getHeartNum();
    playModule(player, {});
    // The total stops at `kMaxHearts`: with room for only 3 more, the full reward raises it by 3
    // and not by 5.
    player.expect(gameManager().getHeartNum() == std::min(hearts + kHeartsForPerfection, GameManager::kMaxHearts),
                  "the full reward");
    seeCustomerOff(player);
}

void buyDecoration(Player& player, const char* category, int item) {
    const int hearts = gameManager().getHeartNum();
    const std::string part = category;
    // Completes the hammer's name. A sign goes by the game level; a desk or sunshade switches
    // between two hammers, so item 1 gives 2 and item 2 gives 1. "groud" is used without a number.
    const int number = part == "sign" ? gameManager().getGameLevel() : 1 + item % 2;
    player.tap("ui/heart");
    openDecoBoard(player, part == "groud" ? part : part + std::to_string(number));
    chooseDeco(player, item);
    player.expect(gameManager().isDecoUnlock(category, item), format("to have bought %s %d", category, item));
    player.expect(gameManager().getHeartNum() == hearts - getDecoPrice(category, item), "to have paid for it once");
    closeDecoBoard(player);
    settleIntoHall(player);
}

void shopForDecoration(Player& player) {
    // While this setting is true, which is also its default, the round only enters build mode and
    // lets `settleIntoHall` follow the lesson. Nothing is bought.
    if (Settings::instance().getBool(P101::kFirstBuildKey, true)) {
        player.tap("ui/heart");
        return settleIntoHall(player);
    }
    // Items form the outer loop, so item 1 of each category is considered before any item 2. The
    // first one that is locked and affordable is bought, and the return keeps it to one a round.
    for (int item = 1; item <= kItemsOnABoard; ++item) {
        for (const char* category : kDecoCategories) {
            const bool isAffordable = getDecoPrice(category, item) <= gameManager().getHeartNum();
            if (isAffordable && !gameManager().isDecoUnlock(category, item))
                return buyDecoration(player, category, item);
        }
    }
}

void shopForRecipe(Player& player) {
    const auto recipe = findRecipe([](Recipe each) {
        return !gameManager().isUnlockRecipe(each.dessert, each.number) &&
               getRecipePrice(each.number) <= gameManager().getHeartNum();
    });
    // No locked recipe is within reach of the hearts, so the book stays shut and the player is
    // still in the hall.
    if (!recipe) return;
    openBook(player, recipe->dessert);
    buyRecipe(player, recipe->dessert, recipe->number);
    // The recipe's page has to be gone before the book itself is left by its back button.
    player.tap("close");
    player.waitUntilGone("recipeName");
    player.tap("back");
    player.waitForScene(GameNumber::Hall);
    settleIntoHall(player);
}

}

void cookPerfectly(Player& player, GameNumber dessert, int recipe) {
    cookUntil(player, planOfRecipe(dessert, recipe), GameNumber::Eat);
    player.expect(miniGame().finishRecipeNo == recipe && miniGame().isPerfect,
                  format("%s %d to be known as perfect", dessertWord(dessert), recipe));
}

void serveWish(Player& player, GameNumber dessert, std::initializer_list<Detour> detours) {
    takeOrder(player, dessert);
    // `takeOrder` picks a customer who wants this dessert, so the number read here is a recipe of
    // the same dessert.
    const int recipe = miniGame().wantRecipeNo;
    for (const Detour& detour : detours) {
        cookUntil(player, planOfRecipe(dessert, recipe), detour.module);
        waitForModule(player);
        detour.play(player);
    }
    cookAndServe(player, {dessert, recipe});
}

void retryStep(Player& player, const Thing& spoilt) {
    // Taken before the tap and held weakly, so it turns null when the old node is destroyed. A
    // search by name could find the new step's node instead and never see the old one go.
    const WeakPtr<Node> node = &player.look(spoilt);
    player.tap("retry");
    player.waitUntil("the step to start afresh", [&] { return !node; });
}

void keepShopForARound(Player& player) {
    // While this setting is true, its default, the round skips the shopping and goes straight to a
    // customer.
    if (!Settings::instance().getBool(P101::kFirstDessertKey, true)) {
        shopForDecoration(player);
        shopForRecipe(player);
    }
    const ModelInfo customer = waitForCustomer(player);
    const Recipe recipe = chooseRecipeFor(customer);
    takeOrder(player, customer, recipe.dessert);
    waitForModule(player, recipe.dessert == customer.gameNumber && recipe.number == customer.recipeNo);
    cookAndServe(player, recipe);
}

}
