// What every part of the game shares: the one sound controller, the names of scenes, texts, and the ad calls.
#pragma once

#include <initializer_list>
#include <map>
#include <string>
#include <string_view>

#include "ZuFramework/services/ZuAudioControllerT.h"
#include "ZuFramework/utils/BridgeCodes.h"
#include "app/core/GameNumber.h"
#include "engine/core/Geometry.h"

namespace pellora {

inline constexpr bool DEBUG_APP = PELLORA_DEBUG_APP;
inline constexpr bool DEBUG_NO_ADS = false;

inline constexpr Size kDesignSize{1363, 768};

class Common {
public:
    static ZuAudioControllerT<SoundTemplate> sound;
    static void loadCommonEffect();

    /// A number without a name gives "P" and three digits.
    static std::string getGameName(GameNumber number);
    static GameNumber getGameNumber(const std::string& name);
    /// The scenes' names, filled by the first call of `getGameName`.
    static std::map<GameNumber, std::string> s_gameNamesMap;

    /// Wider than the design: the game then stands between two white bars.
    static bool isWideScreenDevice();

    /// From the message table, in the current language.
    static std::string getMessage(const std::string& key);
    /// From the compiled-in constants of our store: "THIS_APP_ID" and the like.
    static std::string getStoreConstant(const std::string& name);
    static std::string getRecipeIcon(GameNumber dessert, int recipe);

    static bool isStoreOneOf(std::initializer_list<std::string_view> names);
    static bool isChannelOneOf(std::initializer_list<std::string_view> names);

    /// Switches ads on where the platform's newer rule asks for them.
    static void applyNewAdRule();
    static Size getAdsSize();
    static void showAds(bool atTop);
    /// Where the last request put the banner.
    static void showAds() { showAds(isBannerAtTop()); }
    static bool isBannerAtTop();
    static void showChartBoost(QoChartboostLocation location, bool force, bool force2);
    static void showChartBoostOnPlayButton(bool flag);
};

}
