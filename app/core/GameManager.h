// The game's one state: the dessert being made and its flow of modules, the customers in the hall, and the player's
// progress. Progress is read from the settings on every call and written at once.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "app/core/MiniGameInfo.h"
#include "app/core/ModelInfo.h"

namespace pellora {

/// One row of the flow table. A module whose scene is the dessert itself is a step layer of that scene.
struct SceneMapInfo {
    GameNumber game;
    GameNumber module;
    GameNumber scene;
};

struct HeartInfo {
    GameNumber gameNumber = GameNumber::None;
    int hearts = 0;
};

class GameManager {
public:
    static constexpr int kMaxGameLevel = 5;
    static constexpr int kMaxRecipeLevel = 3;
    static constexpr int kMaxHearts = 999;
    /// The need of a level that has no next one.
    static constexpr int kUnreachable = 99999;
    static constexpr int kNoRecipe = -1;

    static GameManager* getInstance();
    static void destroy();

    /// From a module code of the tables (1 to 6, 901 to 924).
    static GameNumber convertGameNoToGameNumber(int code);
    /// The dessert of that number, else the home scene.
    static GameNumber getGameNumber(int dessert);

    // ---- The dessert being made

    MiniGameInfo* getMiniGameInfo() { return &record_; }
    /// Queues the dessert's modules.
    void setMiniGameNumber(GameNumber dessert);
    GameNumber getNextModule();
    /// Moves on to the next module and answers its scene: None when the running scene plays it, Hall when none is left.
    GameNumber getNextScene();
    static GameNumber findSceneID(GameNumber dessert, GameNumber module);

    void setMiniGameModule(GameNumber module) { record_.currentModule = module; }
    void setMiniP901GoodsID(int cup) { record_.p901GoodsID = cup; }
    void setMiniP902JamID(int jam) { record_.p902JamID = jam; }
    void setMiniP903FruitInfo(std::vector<P903Info> pieces);
    void setMiniP904PowderInfo(std::vector<sP904Info> grains) { record_.p904PowderInfo = std::move(grains); }
    void setMiniP904UsedBottles(IdList bottles) { record_.p904UsedBottles = std::move(bottles); }
    void setMiniP906FruitInfo(IdList fruits) { record_.p906FruitInfo = std::move(fruits); }
    void setMiniP908BottleID(int bottle) { record_.p908BottleID = bottle; }
    void setMiniP910FruitList(std::vector<IdList> balls) { record_.p910FruitList = std::move(balls); }
    void setMiniP911IceInfo(IdList flavours) { record_.p911IceInfo = std::move(flavours); }
    void setMiniP916CreamID(int cream) { record_.p916CreamID = cream; }

    // ---- Recipes

    static RecipeSteps readRecipeData(GameNumber dessert, int recipe);
    /// The steps of a recipe of the book that the child is about to follow, or a `BrokenInstall` when the recipe
    /// table has lost them.
    static RecipeSteps readRecipeToFollow(GameNumber dessert, int recipe);
    /// The record of a player who followed those steps.
    static MiniGameInfo getRecipeInfo(const RecipeSteps& steps);
    /// The first recipe that the record matches, or kNoRecipe. A match without a miss marks the record perfect.
    int getFinishRecipeNo();
    /// Notes the matched recipe in the record, and opens it; true when it was not open before.
    bool checkIsUnlockNewRecipe();

    bool isUnlockRecipe(GameNumber dessert, int recipe) const;
    /// A bought recipe starts at level 0; one won by cooking at level 1, marked as new.
    void unlockNewRecipe(GameNumber dessert, int recipe, bool bought);
    bool isNewRecipe(GameNumber dessert, int recipe) const;
    void readNewRecipe(GameNumber dessert, int recipe);
    int getRecipeLevel(GameNumber dessert, int recipe) const;
    void addRecipeLevel(GameNumber dessert, int recipe);
    int getRecipeHeart(GameNumber dessert, int recipe) const;
    int getRecipeNeedHeart(GameNumber dessert, int recipe) const;
    void addRecipeHeart(GameNumber dessert, int recipe);

    // ---- Hearts, the house and its decorations

    int getHeartNum() const;
    void setHeartNum(int hearts);
    void addHeartNum(int hearts) { setHeartNum(getHeartNum() + hearts); }

    int getGameLevel() const;
    /// The points collected towards the next house level.
    int getLevelHeart() const;
    void setLevelHeart(int points);
    int getNeedLevelHeart() const;
    bool canGameLevelUp() const;
    void gameLevelUp();

    bool isDecoUnlock(const std::string& kind, int number) const;
    void unlockDeco(const std::string& kind, int number);

    bool isTodayFirstInGame() const;
    /// Marks today as played, whatever is passed.
    void setTodayFirstInGame(bool first);
    bool getIsfirstInHall() const { return firstInHall_; }
    void setIsfirstInHall(bool first) { firstInHall_ = first; }

    void addHeartNumTemp(int hearts) { tempHearts_ = hearts; }
    int getTempHeartNum() const { return tempHearts_; }
    void finishGame(GameNumber /*game*/, int hearts) { tempHearts_ = hearts; }
    void addHeartInfo(HeartInfo info) { heartInfos_.push_back(info); }

    // ---- Customers

    /// The "no customer" record when both seats are taken.
    ModelInfo createNewModel();
    /// Never null: an absent name gives a "no customer" record. Good until a customer comes or goes.
    ModelInfo* getModelInfoByName(ModelName name);
    void removeModelByName(ModelName name);
    const std::vector<ModelInfo>& getModels() const { return customers_; }

    // ---- The main character's thoughts and voice

    std::string getNubaThoughtFilename();
    /// Shows a thought at the fourth call with chance 1/2, at the fifth with 2/3, and so on.
    void setNubaThoughtShow();
    void setNubaThoughtHide() { thoughtShown_ = false; }
    bool isNubaThoughtShow() const { return thoughtShown_; }

    /// In wall-clock milliseconds.
    std::int64_t lastChangeTime = 0;
    std::int64_t lastIdleVoiceTime = 0;

private:
    GameManager();
    void giveFirstRunDefaults();

    MiniGameInfo record_;
    std::vector<ModelInfo> customers_;
    ModelInfo noCustomer_;
    bool firstInHall_ = true;
    bool thoughtShown_ = false;
    std::string thoughtPicture_;
    int tempHearts_ = 0;
    std::vector<HeartInfo> heartInfos_;
};

/// Short forms for the two things that every screen uses.
inline GameManager& gameManager() {
    return *GameManager::getInstance();
}
inline MiniGameInfo& miniGame() {
    return *gameManager().getMiniGameInfo();
}

}
