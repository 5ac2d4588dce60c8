/*
 * Starts any scene or module from a developer's grid, after building a game record that suits it.
 * A click clears the record, then takes one of three paths. A dessert starts from its first scene,
 * a module with a preset has its dessert queued and its earlier choices filled in, and any other
 * entry loads directly. The scene number that results goes to the loading screen.
 */
#include "app/core/debug/TestGameMenu.h"

#include <algorithm>

#include "app/core/Common.h"
#include "app/core/GameManager.h"
#include "app/core/Loading.h"
#include "app/core/Stage.h"
#include "engine/core/Random.h"
#include "engine/core/Settings.h"

namespace pellora {
namespace {

using enum GameNumber;

constexpr int kEntryCount = 34;
// The 34 entries in rows of 4 need 9 rows, and 9 times the row height of 60 is 540. A change to
// the entry count may need a new height here.
constexpr float kGridHeight = 540;
constexpr int kGiftHearts = 10;

/// The modules that need something made before them.
struct Preset {
    // Each module must be one that the dessert really runs through, or the loop in prepareRecord
    // never reaches it.
    std::vector<GameNumber> modules;
    GameNumber dessert;
    int cup;
    void (*prepare)(MiniGameInfo&);
    int recipe = GameManager::kNoRecipe;
};

// Fills the slot for rows without extra data, because `prepare` is called without a null check.
void nothingMore(MiniGameInfo&) {}

void mixedGlass(MiniGameInfo& record) {
    record.p906FruitInfo = {2, 4, 6};
    record.p912JuiceList = {{2, 4}, {4, 6}, {10}};
    record.p911IceInfo = {1, 2, 3};
}

void jamAndMixedGlass(MiniGameInfo& record) {
    mixedGlass(record);
    record.p902JamID = 1;
}

void stirredBatter(MiniGameInfo& record) {
    record.p908BottleID = 2;
}

void oneBall(MiniGameInfo& record) {
    record.p910FruitList = {{1, 2, 3}};
}

void twoBalls(MiniGameInfo& record) {
    record.p910FruitList = {{1, 5, 5}, {3, 6, 6}};
}

void fullJuice(MiniGameInfo& record) {
    record.p906FruitInfo = {3, 4};
    record.p912FruitIDs = {3, 4, 4};
    record.p912JuiceList = {{4}, {4}, {3}};
    // Sets one decoration slot only; the others keep what the cleared record gave them.
    record.p905DecoIDs[1] = 16;
}

void fullMould(MiniGameInfo& record) {
    record.p906FruitInfo = record.p912FruitIDs = {1, 3, 5};
    record.p912JuiceList = {{1, 3}, {3, 5}, {9}};
}

void everything(MiniGameInfo& record) {
    // Runs first, so the lines below add to a complete mould.
    fullMould(record);
    record.p902JamID = 1;
    record.p908BottleID = 2;
    record.p910FruitList = {{1, 3, 5}, {2, 6, 6}, {8, 8, 8}, {2, 2, 4}};
    record.p911IceInfo = {1};
    record.p918CreamList = {2};
    record.p916CreamID = 3;
    record.p914Frozen = true;
    record.p905DecoIDs = {1, 5, kNotChosen, kNotChosen};
    record.modelName = ModelName{Random::shared().between(0, kCustomerModelCount - 1)};
}

// The first row that lists a module wins, so a module named in a second row would never use that
// one.
const Preset kPresets[] = {
    {{Jam}, ShavedIce, 1, mixedGlass},
    {{FruitTopping}, IceCream, 3, twoBalls, 3},
    {{Powder}, IceCream, 1, oneBall},
    {{Decoration}, Juice, 1, fullJuice, 1},
    {{ChooseFruit}, Juice, 1, nothingMore},
    {{Eat}, IcePop, 2, everything},
    {{IceCrusher}, ShavedIce, 1, oneBall},
    {{Juicer},
     Juice,
     2,
     [](MiniGameInfo& record) {
         record.p906FruitInfo = {2, 4, 6};
     },
     1},
    {{PopJuicer},
     IcePop,
     1,
     [](MiniGameInfo& record) {
         record.p906FruitInfo = {1, 3, 5};
     },
     1},
    {{Freeze}, IcePop, 1, fullMould, 1},
    {{LiquidCake}, Cupcake, 1, stirredBatter},
    {{Oven}, Cupcake, 1, mixedGlass},
    {{CreamMachine}, Cupcake, 1, jamAndMixedGlass},
    {{RollingPin, DonutCream, DonutPowder, Fry}, Donut, 1, stirredBatter},
};

const Preset* findPreset(GameNumber entry) {
    const auto* found =
        std::ranges::find_if(kPresets, [entry](const Preset& each) { return std::ranges::count(each.modules, entry); });
    return found == std::end(kPresets) ? nullptr : found;
}

void queue(GameNumber dessert, int recipe) {
    gameManager().setMiniGameNumber(dessert);
    miniGame().recipeInfo = GameManager::readRecipeData(dessert, recipe);
    miniGame().wantRecipeNo = recipe;
}

/// Answers the scene to load.
GameNumber prepareRecord(GameNumber entry) {
    // Clears the choices of an earlier click, which would otherwise mix with the new preset.
    miniGame() = {};
    if (isDessert(entry)) {
        // A dessert is started with recipe 1, and the game manager names the scene to begin with.
        queue(entry, 1);
        return gameManager().getNextScene();
    }
    const Preset* preset = findPreset(entry);
    // No preset means that the entry is itself the scene to load, with an empty record.
    if (!preset) return entry;

    queue(preset->dessert, preset->recipe);
    miniGame().p901GoodsID = preset->cup;
    // The choices are in the record before the loop below steps through the modules, and that loop
    // ends only when `entry` is the current one.
    preset->prepare(miniGame());
    while (miniGame().currentModule != entry) gameManager().getNextModule();
    return GameManager::findSceneID(preset->dessert, entry);
}

}

TestGameMenu::TestGameMenu() : TestMenu("Test Menu", kGridHeight) {
    for (int index = 0; index < kEntryCount; ++index) {
        // Game numbers start at 1 and grid cells at 0, so cell 0 starts number 1 and cell 33
        // number 34.
        const GameNumber entry{index + 1};
        addItem(Common::getGameName(entry), getCell(index), [entry] { onMenuItemClick(entry); });
    }
    const float y = addBackItem(kEntryCount);
    // Shares the row of "Back" by taking its height, with the x of grid columns 1 to 3.
    addItem("AddHeart10", {getCell(1).x, y}, [] { gameManager().addHeartNum(kGiftHearts); });
    addItem("openDebug", {getCell(2).x, y}, [] { Settings::instance().setBool(kGameDebugKey, true); });
    addItem("closeDebug", {getCell(3).x, y}, [] { Settings::instance().setBool(kGameDebugKey, false); });
}

void TestGameMenu::onMenuItemClick(GameNumber entry) {
    // The check comes before prepareRecord, so a click during loading cannot wipe the record of
    // the scene under way.
    if (!Loading::isLoading()) Loading::gotoScene(prepareRecord(entry));
}

}
