#include "tests/autoplay/Cooking.h"

#include <map>

#include "app/core/Common.h"
#include "app/core/GameManager.h"
#include "app/core/StepBase.h"

namespace pellora {
namespace {

/// Time for a board or a talk to come in.
constexpr float kEntranceSeconds = 1;

std::map<GameNumber, ModulePlay::Play>& plays() {
    static std::map<GameNumber, ModulePlay::Play> byModule;
    return byModule;
}

bool isOnScreen(GameNumber module) {
    const auto isModule = [module](Node& node) {
        const auto* stage = dynamic_cast<Stage*>(&node);
        return stage && stage->getGameNumber() == module;
    };
    return Player::getScene() != GameNumber::None && !Player::lookFor(isModule).empty();
}

}

Plan planOfRecipe(GameNumber dessert, int recipe) {
    Plan plan = GameManager::getRecipeInfo(GameManager::readRecipeData(dessert, recipe));
    plan.gameNumber = dessert;
    return plan;
}

ModulePlay::ModulePlay(GameNumber module, Play play) {
    plays()[module] = play;
}

void hearTalkOut(Player& /*player*/) {}

void waitForModule(Player& player, bool followRecipe) {
    const std::string name = Common::getGameName(miniGame().currentModule);
    player.waitUntil(name, [] { return isOnScreen(miniGame().currentModule); });
    player.wait(kEntranceSeconds);
    player.shot(name);
    hearTalkOut(player);
    if (Player::canTouch("ok")) player.tap(followRecipe ? "ok" : "cancel");
}

void playModule(Player& player, const Plan& plan) {
    waitForModule(player);
    const GameNumber module = miniGame().currentModule;
    const std::string name = Common::getGameName(module);
    player.expect(plays().contains(module), "to know how to play " + name);
    plays().at(module)(player, plan);
    player.waitUntil("the end of " + name,
                     [module] { return miniGame().currentModule != module || !isOnScreen(module); });
}

void cookUntil(Player& player, const Plan& plan, GameNumber module) {
    while (miniGame().currentModule != module) playModule(player, plan);
}

}
