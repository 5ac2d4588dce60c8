/*
 * Brings the real game to a chosen point for a test. The three start methods build on each other:
 * startModule prepares the cooking record and calls startScene, which first goes through
 * startEmptyScene, where the game is launched if it is not yet running.
 */
#include "tests/app/GameTest.h"

#include <cstdlib>

#include "app/core/Loading.h"
#include "engine/scene/Director.h"
#include "platform/desktop/Options.h"

namespace pellora {
namespace {

RunOptions optionsFromEnvironment() {
    RunOptions options;
    if (const char* size = std::getenv("PELLORA_SIZE")) options.size = parseWindowSize(size);
    if (const char* folder = std::getenv("PELLORA_SHOTS")) {
        options.shotsDir = std::string(folder) + "/" + ::testing::UnitTest::GetInstance()->current_test_info()->name();
    }
    return options;
}

}

GameTest::GameTest() : player_(optionsFromEnvironment()) {}

// The size is set after the environment was read, so it wins over PELLORA_SIZE. The lambda is
// needed because the player takes its options at construction.
GameTest::GameTest(Size screen)
    : player_([screen] {
          RunOptions options = optionsFromEnvironment();
          options.size = screen;
          return options;
      }()) {}

Node& GameTest::startEmptyScene() {
    Director& director = Director::instance();
    if (!std::exchange(launched_, true)) player_.launch();
    director.getRunningScene()->cleanup();
    director.replaceScene(make<Scene>());
    // One frame lets the director make the change, so that the scene returned is the new one.
    player_.runFrame();
    return *director.getRunningScene();
}

void GameTest::startScene(GameNumber scene, GameNumber param) {
    startEmptyScene();
    Loading::gotoGameStep(scene, param);
    player_.waitForScene(scene);
}

void GameTest::startModule(GameNumber module, const MiniGameInfo& soFar, int recipe) {
    startEmptyScene();
    MiniGameInfo& record = miniGame() = soFar;
    record.wantGameNumber = soFar.gameNumber;
    // Without a recipe the customer still wants number 1, but recipeInfo is read with the number
    // as given.
    record.wantRecipeNo = std::max(recipe, 1);
    record.recipeInfo = GameManager::readRecipeData(soFar.gameNumber, recipe);

    gameManager().setMiniGameNumber(soFar.gameNumber);
    // Each call takes a module off the list, so afterwards only the later ones remain. Their
    // choices and the target's own are cleared, and those made before it stay.
    while (gameManager().getNextModule() != module)
        player_.expect(!record.moduleList.empty(), "a module of that dessert");
    record.clearModule(module);
    for (const GameNumber later : record.moduleList) record.clearModule(later);
    startScene(GameManager::findSceneID(soFar.gameNumber, module));
}

}
