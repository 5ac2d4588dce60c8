// The manager's life, and the flow of modules that makes each dessert.
#include "app/core/GameManager.h"

#include <algorithm>
#include <memory>

#include "ZuFramework/utils/QoUtils.h"

namespace pellora {
namespace {

using enum GameNumber;

// A module with a scene of its own: entering it changes the scene.
constexpr SceneMapInfo scene(GameNumber dessert, GameNumber module) {
    return {dessert, module, module};
}
// A module played inside the dessert's scene, so several of these in a row need no change of
// scene.
constexpr SceneMapInfo step(GameNumber dessert, GameNumber module) {
    return {dessert, module, dessert};
}

// clang-format off
constexpr SceneMapInfo kFlow[] = {
    scene(IceCream, ChooseCup), step(IceCream, IceCreamMachine), step(IceCream, Jam), step(IceCream, FruitTopping),
    step(IceCream, Powder), step(IceCream, Decoration), scene(IceCream, Eat),

    scene(ShavedIce, ChooseCup), step(ShavedIce, IceCrusher), step(ShavedIce, Jam), step(ShavedIce, Powder),
    step(ShavedIce, Decoration), scene(ShavedIce, Eat),

    scene(Juice, ChooseCup), scene(Juice, ChooseFruit), scene(Juice, CutFruit), step(Juice, Juicer),
    step(Juice, Decoration), scene(Juice, Eat),

    scene(IcePop, ChooseCup), scene(IcePop, ChooseFruit), scene(IcePop, CutFruit), step(IcePop, PopJuicer),
    step(IcePop, Freeze), step(IcePop, Jam), step(IcePop, Powder), scene(IcePop, Eat),

    scene(Cupcake, Stir), scene(Cupcake, ChooseCup), scene(Cupcake, LiquidCake), scene(Cupcake, Oven),
    step(Cupcake, CreamMachine), step(Cupcake, Powder), step(Cupcake, Decoration), scene(Cupcake, Eat),

    scene(Donut, Stir), step(Donut, RollingPin), scene(Donut, ChooseCup), step(Donut, DonutShape), step(Donut, Fry),
    step(Donut, DonutCream), step(Donut, DonutPowder), scene(Donut, Eat),
};
// clang-format on

std::unique_ptr<GameManager> theManager;

}

GameManager::GameManager() {
    QoUtils::randomize();
    giveFirstRunDefaults();
}

GameManager* GameManager::getInstance() {
    // The constructor is private and out of reach for make_unique, so a manager is built here and
    // moved into the new one. The constructor must not call getInstance: theManager is still null
    // while it runs.
    if (!theManager) theManager = std::make_unique<GameManager>(GameManager());
    return theManager.get();
}

void GameManager::destroy() {
    // Pointers from getInstance are dead after this. The next call builds a manager with an empty
    // record and no customers, while progress survives in the settings.
    theManager.reset();
}

GameNumber GameManager::convertGameNoToGameNumber(int code) {
    constexpr int kFirstModuleCode = 901;
    if (isDessert(GameNumber{code})) return GameNumber{code};
    if (code < kFirstModuleCode) return None;
    // Counts on from ChooseCup: 901 gives ChooseCup, 902 the number after it. This needs the
    // modules to be numbered in the order of their codes, with None behind them; a result past
    // None is cut back to None.
    return std::min(GameNumber{code - kFirstModuleCode + toInt(ChooseCup)}, None);
}

GameNumber GameManager::getGameNumber(int dessert) {
    return isDessert(GameNumber{dessert}) ? GameNumber{dessert} : Home;
}

void GameManager::setMiniGameNumber(GameNumber dessert) {
    record_.gameNumber = dessert;
    record_.moduleList.clear();
    // The order of the rows in kFlow is the order of play. Only the queue is replaced; the choices
    // already in the record stay.
    for (const SceneMapInfo& row : kFlow) {
        if (row.game == dessert) record_.moduleList.push_back(row.module);
    }
}

GameNumber GameManager::getNextModule() {
    // With an empty queue the current module stays the last one played.
    if (record_.moduleList.empty()) return None;
    setMiniGameModule(record_.moduleList.front());
    record_.moduleList.erase(record_.moduleList.begin());
    return record_.currentModule;
}

GameNumber GameManager::getNextScene() {
    // Must be read before getNextModule, which overwrites the current module. For an ice cream,
    // going from ChooseCup to IceCreamMachine changes the scene from ChooseCup to IceCream; going
    // on to Jam stays in IceCream and gives None. After Eat the queue is empty, no row matches,
    // and the answer is Hall.
    const GameNumber running = findSceneID(record_.gameNumber, record_.currentModule);
    const GameNumber next = findSceneID(record_.gameNumber, getNextModule());
    if (next == None) return Hall;
    return next == running ? None : next;
}

GameNumber GameManager::findSceneID(GameNumber dessert, GameNumber module) {
    for (const SceneMapInfo& row : kFlow) {
        if (row.game == dessert && row.module == module) return row.scene;
    }
    return None;
}

void GameManager::setMiniP903FruitInfo(std::vector<P903Info> pieces) {
    record_.p903FruitInfo = std::move(pieces);
    record_.p903FruitIDs.clear();
    // The list of IDs is derived from the pieces, one for each in the same order, repeats
    // included. Set both through this method, or they drift apart.
    for (const P903Info& piece : record_.p903FruitInfo) record_.p903FruitIDs.push_back(piece.fruitID);
}

}
