// The record of the dessert being made: which modules are left, and what the player chose in each.
// Any screen can rebuild the dessert's look from it. A field's number is that of the module that writes it.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "app/core/GameNumber.h"
#include "app/core/ModelInfo.h"

namespace pellora {

using IdList = std::vector<int>;

inline constexpr int kNotChosen = -1;
inline constexpr int kDecoSlotCount = 4;

/// A fruit piece on the dessert, in the space of its fruit layer.
struct P903Info {
    int fruitID = 0;
    float x = 0;
    float y = 0;
    float rotation = 0;
    float scale = 1;
};

/// A powder grain on the dessert, in the space of its powder layer.
struct sP904Info {
    std::string fileName;
    float x = 0;
    float y = 0;
    float rotation = 0;
    float scale = 1;
};

/// What a recipe asks for in one module.
struct RecipeInfo {
    GameNumber module = GameNumber::None;
    std::string data;
    bool order = false;
    /// The id of the step board that shows it.
    std::string recipeModule;
};

using RecipeSteps = std::map<GameNumber, RecipeInfo>;

struct MiniGameInfo {
    GameNumber gameNumber = GameNumber::None;
    /// The modules still to play.
    std::vector<GameNumber> moduleList;
    GameNumber currentModule = GameNumber::None;
    ModelName modelName = ModelName::Nobody;

    int p901GoodsID = kNotChosen;
    int p902JamID = kNotChosen;
    std::vector<P903Info> p903FruitInfo;
    IdList p903FruitIDs;
    std::vector<sP904Info> p904PowderInfo;
    IdList p904UsedBottles;
    IdList p905DecoIDs = IdList(kDecoSlotCount, kNotChosen);
    IdList p906FruitInfo;
    int p908BottleID = kNotChosen;
    int p910MilkID = kNotChosen;
    /// The fruits of each ball.
    std::vector<IdList> p910FruitList;
    IdList p911IceInfo;
    int p911IcePoured = 0;
    /// The flavours of each layer.
    std::vector<IdList> p912JuiceList;
    IdList p912FruitIDs;
    bool p914Frozen = false;
    int p916CreamID = kNotChosen;
    IdList p918CreamList;

    GameNumber wantGameNumber = GameNumber::None;
    int wantRecipeNo = -1;
    RecipeSteps recipeInfo;
    bool isFollowRecipe = true;

    bool isNewRecipe = false;
    int finishRecipeNo = -1;
    bool isPerfect = false;
    bool isFromRecipeBook = false;

    /// Everything but the queue of modules.
    void reset();
    /// Forgets what was chosen in that module.
    void clearModule(GameNumber module);
    /// Whether the dessert is served once the current module is over.
    bool isEatingNext() const { return !moduleList.empty() && moduleList.front() == GameNumber::Eat; }
};

}
