/*
 * Cooks by looking up how to play each module in a table keyed by module. `ModulePlay` objects
 * fill that table as they are constructed. `cookUntil` repeats `playModule`, which waits for the
 * current module to show, runs its play with the plan and waits until the module is over. Which
 * module is current is read from the game's own record through `miniGame()`, so the game decides
 * what comes next and the player follows.
 */
#include "tests/autoplay/Cooking.h"

#include <map>

#include "app/characters/TalkNode.h"
#include "app/core/Common.h"
#include "app/core/GameManager.h"
#include "app/core/StepBase.h"
#include "app/desserts/RecipeUnlock.h"
#include "engine/scene/View.h"

namespace pellora {
namespace {

/// Time for a board or a talk to come in.
constexpr float kEntranceSeconds = 1;
constexpr float kResultEntranceSeconds = 1.5f;
constexpr float kListeningSeconds = 0.4f;
constexpr float kLongestTalkSeconds = 60;

// A local static, so that the table exists when the first `ModulePlay` registers itself, in
// whatever order the globals of the source files are constructed.
std::map<GameNumber, ModulePlay::Play>& plays() {
    static std::map<GameNumber, ModulePlay::Play> byModule;
    return byModule;
}

/// The talk that is showing, if any.
const TalkNode* findTalk() {
    // The search lists parents before children and earlier siblings before later ones, so `back()`
    // is the showing talk that comes last in the tree.
    const auto talks = Player::lookFor([](Node& node) { return node.isVisible() && dynamic_cast<TalkNode*>(&node); });
    return talks.empty() ? nullptr : static_cast<TalkNode*>(talks.back());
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
    // A second play for the same module would replace the first.
    plays()[module] = play;
}

void hearTalkOut(Player& player) {
    const double deadline = player.getGameSeconds() + kLongestTalkSeconds;
    // The talk is looked up afresh after each tap, because the tap may have ended it or brought on
    // another.
    for (const TalkNode* talk = findTalk(); talk && !talk->getAwaitedNode(); talk = findTalk()) {
        player.expect(player.getGameSeconds() < deadline, "the talk to come to an end");
        player.tapAt(View::instance().getWinSize().center());
        player.wait(kListeningSeconds);
    }
}

void tapSpotlight(Player& player) {
    hearTalkOut(player);
    const TalkNode* talk = findTalk();
    player.expect(talk != nullptr, "a talk with a spotlight");
    player.shot("spotlight");
    player.tapAt(player.centreOf(talk->getAwaitedNode()));
}

void closeRecipeResult(Player& player) {
    const auto isOver = [] { return Player::lookFor<RecipeUnlock>() == nullptr; };
    if (isOver()) return;
    player.wait(kResultEntranceSeconds);
    player.shot("recipe result");
    if (Player::canTouch("photoLayer/close")) player.tap("photoLayer/close");
    player.waitUntil("the recipe result to go", isOver);
}

void waitForModule(Player& player, bool followRecipe) {
    closeRecipeResult(player);
    const std::string name = Common::getGameName(miniGame().currentModule);
    player.waitUntil(name, [] { return isOnScreen(miniGame().currentModule); });
    player.wait(kEntranceSeconds);
    player.shot(name);
    hearTalkOut(player);
    if (Player::canTouch("ok")) player.tap(followRecipe ? "ok" : "cancel");
}

void playModule(Player& player, const Plan& plan) {
    waitForModule(player);
    // Copied before the play runs, since the play's last touch can move the record on to another
    // module.
    const GameNumber module = miniGame().currentModule;
    const std::string name = Common::getGameName(module);
    player.expect(plays().contains(module), "to know how to play " + name);
    plays().at(module)(player, plan);
    // Either sign will do: the record has moved on, or the stage has gone while the record still
    // names the module.
    player.waitUntil("the end of " + name,
                     [module] { return miniGame().currentModule != module || !isOnScreen(module); });
}

void cookUntil(Player& player, const Plan& plan, GameNumber module) {
    while (miniGame().currentModule != module) playModule(player, plan);
}

}
