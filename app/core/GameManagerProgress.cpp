// The player's progress, all of which lives in the settings.
#include <algorithm>

#include "ZuFramework/services/Templates.h"
#include "ZuFramework/utils/QoUtils.h"
#include "app/core/BrokenInstall.h"
#include "app/core/GameManager.h"
#include "engine/core/Settings.h"
#include "engine/core/Text.h"

namespace pellora {
namespace {

constexpr char kHeartsKey[] = "heartNum";
constexpr char kLevelKey[] = "gameLevel";
constexpr char kLevelPointsKey[] = "gameLevelHeart";
constexpr char kFirstRunKey[] = "isFirstInGameManager";
constexpr char kThoughtCountKey[] = "nubaThoughtFlag";

// Filled with the dessert's and the recipe's number.
constexpr char kRecipeOpenKey[] = "isUnlock%d%02d";
constexpr char kRecipeNewKey[] = "isNewRecipe%d%02d";
constexpr char kRecipeLevelKey[] = "recipe%d%02dLevel";
constexpr char kRecipeHeartsKey[] = "recipe%d%02dHeart";

constexpr int kStartingHearts = 10;

Settings& settings() {
    return Settings::instance();
}

// Dessert number 1 and recipe 2 give "isUnlock102" or "recipe102Level". Saved progress is found by
// these texts, so a changed pattern loses it.
std::string recipeKey(const char* pattern, GameNumber dessert, int recipe) {
    return format(pattern, toInt(dessert), recipe);
}

std::string decoKey(const std::string& kind, int number) {
    return format("isDecoUnlock%s%d", kind.c_str(), number);
}

// Level 2 of the "house" ladder is the row "house:2". A missing row throws BrokenInstall, while a
// value of 0 or less means that the level cannot be reached.
int readNeed(const char* ladder, int level) {
    const int need = requireRow<LevelTemplate>(format("%s:%d", ladder, level)).value;
    return need > 0 ? need : GameManager::kUnreachable;
}

}

void GameManager::giveFirstRunDefaults() {
    // A missing flag reads as true, which marks the first run. Later managers find it false and
    // leave the player's hearts alone.
    if (!settings().getBool(kFirstRunKey, true)) return;
    settings().setBool(kFirstRunKey, false);
    for (const char* kind : {"desk", "groud", "sign", "sunshade"}) unlockDeco(kind, 1);
    setHeartNum(kStartingHearts);
}

// Progress saved by an older game may hold more than the cap.
int GameManager::getHeartNum() const {
    return std::min(settings().getInt(kHeartsKey), kMaxHearts);
}

void GameManager::setHeartNum(int hearts) {
    // Capped on writing as well as on reading: 995 hearts and 10 more are saved as 999.
    settings().setInt(kHeartsKey, std::min(hearts, kMaxHearts));
}

int GameManager::getGameLevel() const {
    // A player without a saved level is at level 1.
    return settings().getInt(kLevelKey, 1);
}

int GameManager::getLevelHeart() const {
    return settings().getInt(kLevelPointsKey);
}

void GameManager::setLevelHeart(int points) {
    settings().setInt(kLevelPointsKey, points);
}

int GameManager::getNeedLevelHeart() const {
    // The need stands in the row of the level to be reached: at level 1 the row "house:2" is read.
    // At the top level the table is not read at all.
    return getGameLevel() < kMaxGameLevel ? readNeed("house", getGameLevel() + 1) : kUnreachable;
}

bool GameManager::canGameLevelUp() const {
    // The level is tested too, because saved points have no cap and could otherwise reach even
    // kUnreachable.
    return getGameLevel() < kMaxGameLevel && getLevelHeart() >= getNeedLevelHeart();
}

void GameManager::gameLevelUp() {
    if (!canGameLevelUp()) return;
    // Pay first, then rise: the need depends on the current level, so the other order would charge
    // the price of the level after. With 70 points and a need of 50, 20 are kept. One call rises
    // one level at most.
    setLevelHeart(getLevelHeart() - getNeedLevelHeart());
    settings().setInt(kLevelKey, getGameLevel() + 1);
}

bool GameManager::isUnlockRecipe(GameNumber dessert, int recipe) const {
    return settings().getBool(recipeKey(kRecipeOpenKey, dessert, recipe));
}

void GameManager::unlockNewRecipe(GameNumber dessert, int recipe, bool bought) {
    settings().setBool(recipeKey(kRecipeOpenKey, dessert, recipe), true);
    // Opening a recipe resets its level and hearts, so a call for one that is already open throws
    // its progress away.
    settings().setInt(recipeKey(kRecipeLevelKey, dessert, recipe), bought ? 0 : 1);
    settings().setInt(recipeKey(kRecipeHeartsKey, dessert, recipe), 0);
    if (!bought) settings().setBool(recipeKey(kRecipeNewKey, dessert, recipe), true);
}

bool GameManager::isNewRecipe(GameNumber dessert, int recipe) const {
    // The mark counts only together with an open recipe.
    return isUnlockRecipe(dessert, recipe) && settings().getBool(recipeKey(kRecipeNewKey, dessert, recipe));
}

void GameManager::readNewRecipe(GameNumber dessert, int recipe) {
    settings().setBool(recipeKey(kRecipeNewKey, dessert, recipe), false);
}

int GameManager::getRecipeLevel(GameNumber dessert, int recipe) const {
    return settings().getInt(recipeKey(kRecipeLevelKey, dessert, recipe));
}

void GameManager::addRecipeLevel(GameNumber dessert, int recipe) {
    // Stays at level 3 once there.
    settings().setInt(recipeKey(kRecipeLevelKey, dessert, recipe),
                      std::min(getRecipeLevel(dessert, recipe) + 1, kMaxRecipeLevel));
}

int GameManager::getRecipeHeart(GameNumber dessert, int recipe) const {
    return settings().getInt(recipeKey(kRecipeHeartsKey, dessert, recipe));
}

int GameManager::getRecipeNeedHeart(GameNumber dessert, int recipe) const {
    const int level = getRecipeLevel(dessert, recipe);
    // Unlike the house, a recipe looks up the row of its current level: at level 0 "recipe:0"
    // holds the need for level 1. Level 3 still reads its row, so "recipe:3" must exist.
    return level > kMaxRecipeLevel ? kUnreachable : readNeed("recipe", level);
}

void GameManager::addRecipeHeart(GameNumber dessert, int recipe) {
    int hearts = getRecipeHeart(dessert, recipe) + 1;
    // The need is read before the level rises, and what is left over counts towards the next
    // level. With a need of 3 and 2 hearts saved, this heart raises the level and leaves 0.
    if (const int need = getRecipeNeedHeart(dessert, recipe); hearts >= need) {
        addRecipeLevel(dessert, recipe);
        hearts -= need;
    }
    settings().setInt(recipeKey(kRecipeHeartsKey, dessert, recipe), hearts);
}

bool GameManager::isDecoUnlock(const std::string& kind, int number) const {
    return settings().getBool(decoKey(kind, number));
}

void GameManager::unlockDeco(const std::string& kind, int number) {
    settings().setBool(decoKey(kind, number), true);
}

bool GameManager::isTodayFirstInGame() const {
    // The date itself is the key, so a day without an entry is one not played yet, and no reset is
    // needed at midnight.
    return settings().getBool(QoUtils::getSystemYMD(), true);
}

void GameManager::setTodayFirstInGame(bool /*first*/) {
    settings().setBool(QoUtils::getSystemYMD(), false);
}

std::string GameManager::getNubaThoughtFilename() {
    constexpr const char* kCategories[] = {"cloth", "hat", "head", "item"};
    constexpr int kItemsPerCategory = 9;
    // Draws anew on each call, so a caller that needs the same picture twice must keep the name.
    // Category "hat" and item 3 give "game/p031_costume/hat/icon/hat03.png".
    const char* category = kCategories[QoUtils::randomInt(std::size(kCategories))];
    const int item = QoUtils::randomInt(kItemsPerCategory) + 1;
    thoughtPicture_ = format("game/p031_costume/%s/icon/%s%02d.png", category, category, item);
    return thoughtPicture_;
}

void GameManager::setNubaThoughtShow() {
    constexpr int kQuietCalls = 2;
    constexpr int kDrawSteps = 10000;
    const int calls = settings().getInt(kThoughtCountKey);
    const auto isLucky = [calls] {
        // The fourth call finds a count of 3 and gets 1/2, the fifth finds 4 and gets 2/3; the
        // chance nears 1 but never reaches it.
        const float chance = static_cast<float>(calls - kQuietCalls) / static_cast<float>(calls - kQuietCalls + 1);
        return static_cast<float>(QoUtils::randomInt(kDrawSteps)) / kDrawSteps <= chance;
    };
    // The count is tested first, so the chance is not worked out for the quiet calls; at a count
    // of 1 its divisor would be 0.
    thoughtShown_ = calls > kQuietCalls && isLucky();
    if (thoughtShown_) thoughtPicture_.clear();
    // A shown thought starts the count again, and with it three quiet calls. Hiding the thought
    // does not touch the count.
    settings().setInt(kThoughtCountKey, thoughtShown_ ? 0 : calls + 1);
}

}
