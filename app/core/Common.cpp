/*
 * Translates between scene numbers and names, looks up texts and store constants in the tables,
 * and passes ad requests on to the platform with the game's fixed banner codes. One name table
 * serves both directions: a map filled on demand for number to name, a plain search for name to
 * number. The place of the banner is not kept here but asked back from the platform.
 */
#include "app/core/Common.h"

#include <algorithm>
#include <cstdlib>

#include "ZuFramework/services/Templates.h"
#include "ZuFramework/utils/QoUtils.h"
#include "engine/core/Text.h"
#include "engine/scene/View.h"

namespace pellora {
namespace {

using enum GameNumber;

// Both directions of the lookup read this table, so a scene added here is known to both.
constexpr std::pair<GameNumber, std::string_view> kGameNames[] = {
    {IceCream, "p001_icecream"},
    {ShavedIce, "p002_ice"},
    {Juice, "p003_juice"},
    {IcePop, "p004_icepop"},
    {Cupcake, "p005_cupcake"},
    {Donut, "p006_donut"},
    {Costume, "p031_costume"},
    {RecipeBook, "p051_recipe"},
    {Hall, "p101_home"},
    {Home, "p201_welcome"},
    {ChooseCup, "s901_chooseCup"},
    {Jam, "s902_jam"},
    {FruitTopping, "s903_fruit"},
    {Powder, "s904_powder"},
    {Decoration, "s905_deco"},
    {ChooseFruit, "s906_chooseFruit"},
    {CutFruit, "s907_cutFruit"},
    {Stir, "s908_stir"},
    {Eat, "s909_eat"},
    {IceCreamMachine, "s910_icecreamMachine"},
    {IceCrusher, "s911_iceMachine"},
    {Juicer, "s912_makeJuice"},
    {PopJuicer, "s913_popmachine"},
    {Freeze, "s914_frozen"},
    {Oven, "s915_oven"},
    {CreamMachine, "s916_cakemachine"},
    {RollingPin, "s917_rollingpin"},
    {DonutCream, "s918_donutcream"},
    {LiquidCake, "s919_liquidcake"},
    {DonutPowder, "s921_donutpowder"},
    {Fry, "s923_fry"},
    {DonutShape, "s924_donutshape"},
};

// The platform's codes for a banner's size and place.
constexpr char kBannerSize = '5';
constexpr int kBannerCentred = -2;
constexpr int kBannerAtTop = -1;
// Equal to kBannerCentred, but a code for the other axis: the two cannot be swapped for one
// constant.
constexpr int kBannerAtBottom = -2;

}

ZuAudioControllerT<SoundTemplate> Common::sound;

void Common::loadCommonEffect() {
    // Preloads the rows that the sound table lists under "Common", such as the popup and button
    // sounds.
    for (const SoundTemplate* row : SoundTemplate::Lis("Common")) sound.preloadOne(row->key);
}

std::map<GameNumber, std::string> Common::s_gameNamesMap;

std::string Common::getGameName(GameNumber number) {
    // Filled on first use; an empty map is the sign that this has not happened yet.
    if (s_gameNamesMap.empty()) s_gameNamesMap.insert(std::begin(kGameNames), std::end(kGameNames));
    const auto named = s_gameNamesMap.find(number);
    return named == s_gameNamesMap.end() ? QoUtils::stringAddInt("P", toInt(number), 3) : named->second;
}

GameNumber Common::getGameNumber(const std::string& name) {
    // Names of the table come first, because their digits need not be the scene's number.
    for (const auto& [number, each] : kGameNames) {
        if (each == name) return number;
    }
    // Undoes the "P" form of getGameName: the first character is skipped and the digits are read,
    // so "P045" gives 45. Text without digits there gives 0.
    return name.empty() ? Unset : GameNumber{static_cast<int>(std::strtol(name.c_str() + 1, nullptr, 10))};
}

bool Common::isWideScreenDevice() {
    constexpr float kWidestNormalShape = 1.78f;
    const Size window = View::instance().getWinSize();
    // Longer side by shorter side, so the way the device is held does not matter. 1920 by 1080 is
    // about 1.778 and still normal; 2340 by 1080 is about 2.17 and wide.
    return std::max(window.width, window.height) / std::min(window.width, window.height) > kWidestNormalShape;
}

std::string Common::getMessage(const std::string& key) {
    return MessageTemplate::get(key).text;
}

std::string Common::getStoreConstant(const std::string& name) {
    return CommonTemplate::get("Google:" + name).value;
}

std::string Common::getRecipeIcon(GameNumber dessert, int recipe) {
    return format("game/p051_recipe02/desserticon/%s%d.png", dessertWord(dessert), recipe);
}

bool Common::isStoreOneOf(std::initializer_list<std::string_view> names) {
    return std::ranges::count(names, QoUtils::getPlatformStoreName()) > 0;
}

bool Common::isChannelOneOf(std::initializer_list<std::string_view> names) {
    return std::ranges::count(names, QoUtils::getOmbrixChannel()) > 0;
}

void Common::applyNewAdRule() {
    // Can only switch ads on. Where the rule does not hold, the earlier choice stays as it was.
    if (QoUtils::isUseNewAndroidAdRule() && !isChannelOneOf({"HUAWEI"})) QoUtils::setAdsDisabled(false);
}

Size Common::getAdsSize() {
    return QoUtils::getAdsSize(kBannerSize);
}

void Common::showAds(bool atTop) {
    QoUtils::showAds(getStoreConstant("GOOGLE_ADS_ID"), kBannerSize, kBannerCentred,
                     atTop ? kBannerAtTop : kBannerAtBottom, 0, 0);
}

bool Common::isBannerAtTop() {
    // Whatever the platform reports other than the top code counts as the bottom, and showAds
    // without an argument repeats that place.
    return QoUtils::getAdsLastPosY() == kBannerAtTop;
}

void Common::showChartBoost(QoChartboostLocation location, bool force, bool force2) {
    QoUtils::showChartboost(1, force, force2, location);
}

void Common::showChartBoostOnPlayButton(bool flag) {
    QoUtils::showChartboostOnPlayButton(flag, true, true, 1);
}

}
