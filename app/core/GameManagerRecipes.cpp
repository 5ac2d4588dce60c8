// Reading recipes from their table, and telling which of them a finished dessert is.
#include <algorithm>
#include <cstdlib>

#include "ZuFramework/services/Templates.h"
#include "ZuFramework/utils/QoUtils.h"
#include "app/core/BrokenInstall.h"
#include "app/core/GameManager.h"
#include "app/core/IdLists.h"
#include "engine/core/Text.h"

namespace pellora {
namespace {

// Reads decimal digits up to the first character that does not fit, so "12" gives 12. Text without
// a leading number, the empty text included, gives 0 and no error.
int parseId(const std::string& text) {
    return static_cast<int>(std::strtol(text.c_str(), nullptr, 10));
}

/// An empty text holds nothing, not one empty piece.
std::vector<std::string> splitList(const std::string& text, std::string_view separator) {
    return text.empty() ? std::vector<std::string>{} : QoUtils::split(text, separator);
}

// The separator is a parameter because the ice crusher's ids are parted by ";" where the other
// lists use a comma. "3,5" becomes {3, 5}, and an empty text becomes an empty list, not {0}.
IdList parseIds(const std::string& text, std::string_view separator = ",") {
    IdList ids;
    for (const std::string& piece : splitList(text, separator)) ids.push_back(parseId(piece));
    return ids;
}

/// "1,2;3"
std::vector<IdList> parseGroups(const std::string& text) {
    // The outer cut is at ";" and parseIds then cuts each piece at its commas, so the sample above
    // becomes {{1, 2}, {3}}.
    std::vector<IdList> groups;
    for (const std::string& group : splitList(text, ";")) groups.push_back(parseIds(group));
    return groups;
}

/// The text before the "|" is section 0, the one after it section 1.
std::string section(const std::string& data, std::size_t index) {
    const std::vector<std::string> sections = QoUtils::split(data, "|");
    // Data without a second section yields "" for index 1, which parseIds turns into an empty
    // list.
    return index < sections.size() ? sections[index] : "";
}

// Writes a step's data into the same fields that hold the player's choices, so that a recipe and a
// finished dessert can be compared field by field. A module without a case here, such as Oven or
// Fry, leaves the target as it was.
void applyStep(MiniGameInfo& target, GameNumber module, const std::string& data) {
    using enum GameNumber;
    switch (module) {
        case ChooseCup: target.p901GoodsID = parseId(data); break;
        // Empty data has to be caught before parseId, which would read it as jam 0.
        case Jam: target.p902JamID = data.empty() ? kNotChosen : parseId(data); break;
        case FruitTopping: target.p903FruitIDs = parseIds(data); break;
        case Powder:
        case DonutPowder: target.p904UsedBottles = parseIds(data); break;
        case Decoration: target.p905DecoIDs = parseIds(data); break;
        case ChooseFruit: target.p906FruitInfo = parseIds(data); break;
        case Stir: target.p908BottleID = parseId(data); break;
        case IceCreamMachine: target.p910FruitList = parseGroups(section(data, 0)); break;
        // Here ";" parts single ids: "1;2" is the flat list {1, 2}, where parseGroups would make
        // two groups of it.
        case IceCrusher: target.p911IceInfo = parseIds(section(data, 0), ";"); break;
        case Juicer:
        case PopJuicer:
            // With "1,2;3|1,2,3" the juice list becomes {{1, 2}, {3}} and the fruit ids {1, 2, 3}.
            target.p912JuiceList = parseGroups(section(data, 0));
            target.p912FruitIDs = parseIds(section(data, 1));
            break;
        case CreamMachine: target.p916CreamID = parseId(data); break;
        case DonutCream: target.p918CreamList = parseIds(data); break;
        default: break;
    }
}

constexpr auto same = IdLists::compareVector;
constexpr auto distinct = IdLists::removeRepeateValue;

/// In any order, and however often each fruit was poured.
bool hasSameBalls(const std::vector<IdList>& wanted, const std::vector<IdList>& made) {
    // Repeats are removed from both balls before `same` runs, since it compares lengths as well.
    // Wanted {{1, 2}, {3}} therefore matches made {{3}, {2, 1, 1}}.
    return wanted.size() == made.size() && std::ranges::all_of(wanted, [&](const IdList& ball) {
               return std::ranges::any_of(made,
                                          [&](const IdList& other) { return same(distinct(ball), distinct(other)); });
           });
}

/// What makes a dessert this recipe and no other.
bool isSameDessert(const MiniGameInfo& wanted, const MiniGameInfo& made) {
    // A field that no step of the recipe sets keeps its default in `wanted`, so jam on a dessert
    // whose recipe has none rules that recipe out. Juices must agree position by position, while
    // ice cream balls may come in any order. p906FruitInfo is filled from the table but has no
    // part in the comparison.
    return wanted.p901GoodsID == made.p901GoodsID && wanted.p902JamID == made.p902JamID &&
           wanted.p908BottleID == made.p908BottleID && hasSameBalls(wanted.p910FruitList, made.p910FruitList) &&
           same(wanted.p911IceInfo, made.p911IceInfo) && same(wanted.p912FruitIDs, made.p912FruitIDs) &&
           std::ranges::equal(wanted.p912JuiceList, made.p912JuiceList, same) &&
           wanted.p916CreamID == made.p916CreamID && same(wanted.p918CreamList, made.p918CreamList);
}

/// What makes it perfect besides.
bool hasSameToppings(const MiniGameInfo& wanted, const MiniGameInfo& made) {
    // Just the player's fruits are reduced to distinct ones: made {2, 2, 5} fits wanted {5, 2}.
    // Powder bottles are compared with their repeats, so the lengths must agree there. Decorations
    // lose their empty slots on both sides, so it does not matter how many slots stayed free.
    return same(wanted.p903FruitIDs, distinct(made.p903FruitIDs)) &&
           same(wanted.p904UsedBottles, made.p904UsedBottles) &&
           same(IdLists::withoutEmptySlots(wanted.p905DecoIDs), IdLists::withoutEmptySlots(made.p905DecoIDs));
}

}

// The table key joins scene number and recipe: recipe 2 of Juice is looked up as "3:2". For a
// number that is no dessert the first part is -1. No matching rows means an empty result, which
// the caller has to expect.
RecipeSteps GameManager::readRecipeData(GameNumber dessert, int recipe) {
    RecipeSteps steps;
    for (const RecipeTemplate* row :
         RecipeTemplate::Lis(format("%d:%d", isDessert(dessert) ? toInt(dessert) : -1, recipe))) {
        const GameNumber module = convertGameNoToGameNumber(parseId(row->module));
        // try_emplace keeps the entry that is already there, so the first row wins if a recipe
        // names a module twice.
        steps.try_emplace(module, RecipeInfo{module, row->data, row->order, row->recipeModule});
    }
    return steps;
}

// For callers that lead the player through a recipe: an empty result becomes an exception that
// names the table's file. getFinishRecipeNo uses the lenient readRecipeData instead.
RecipeSteps GameManager::readRecipeToFollow(GameNumber dessert, int recipe) {
    RecipeSteps steps = readRecipeData(dessert, recipe);
    // Without its steps a step of the dessert would wait for what the recipe never asks for.
    if (steps.empty()) throw BrokenInstall(tableFile(RecipeTemplate::kTableName));
    return steps;
}

MiniGameInfo GameManager::getRecipeInfo(const RecipeSteps& steps) {
    MiniGameInfo target;
    for (const auto& [module, step] : steps) applyStep(target, module, step.data);
    return target;
}

// Tries the recipes from 1 upwards and stops at the first match, so a lower number wins if two
// would fit. It also writes to record_, as the toppings are judged on the way.
int GameManager::getFinishRecipeNo() {
    for (int recipe = 1; recipe <= kRecipesPerDessert; ++recipe) {
        const MiniGameInfo wanted = getRecipeInfo(readRecipeData(record_.gameNumber, recipe));
        if (!isSameDessert(wanted, record_)) continue;
        // Wrong toppings still count as the recipe. The flag is raised here but not lowered, so it
        // keeps its earlier value when they differ.
        if (hasSameToppings(wanted, record_)) record_.isPerfect = true;
        return recipe;
    }
    return kNoRecipe;
}

// Without a match it returns before touching finishRecipeNo or isNewRecipe, so both keep what they
// held.
bool GameManager::checkIsUnlockNewRecipe() {
    const int recipe = getFinishRecipeNo();
    if (recipe == kNoRecipe) return false;

    record_.finishRecipeNo = recipe;
    // Asked before the unlocking below, so that the answer describes the state before this
    // dessert.
    record_.isNewRecipe = !isUnlockRecipe(record_.gameNumber, recipe);
    if (record_.isNewRecipe) unlockNewRecipe(record_.gameNumber, recipe, false);
    return record_.isNewRecipe;
}

}
