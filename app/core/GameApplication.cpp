/*
 * Sets the game up in a fixed order at launch, then tells short trips to the background from long
 * ones. Launch picks the screen policy, language folder and ad switches before it creates the
 * splash scene, and then starts the platform services and the session timer. A return after a
 * minute or more counts as a new session, which starts the timer again; its delayed task refreshes
 * the more-games list and the rating check.
 */
#include "app/core/GameApplication.h"

#include "ZuFramework/services/ConfigLanguageSetting.h"
#include "ZuFramework/services/SoundSeam.h"
#include "ZuFramework/utils/QoUtils.h"
#include "app/core/Common.h"
#include "app/core/Splash.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/Scheduler.h"
#include "engine/core/Text.h"
#include "engine/scene/Director.h"

namespace pellora {
namespace {

constexpr float kSessionTimerDelay = 2;
constexpr int kNewSessionAfterMilliseconds = 60000;
constexpr int kNativeVersion = 2;

void chooseLanguage() {
    // By language number, from 1.
    constexpr const char* kFolders[] = {"zh-cn/", "fr-fr/", "it-it/", "de-de/", "es-es/", "nl-nl/",
                                        "ru-ru/", "ko-kr/", "ja-jp/", "hu-hu/", "pt-pt/", "ar-sa/"};
    ConfigLanguageSetting::instance()->setCurLanguage(Language::Chinese);
    const int language = static_cast<int>(ConfigLanguageSetting::instance()->getCurLanguage());
    // A language without a folder leaves the search paths as they are.
    if (language < 1 || language > std::ssize(kFolders)) return;

    std::vector<std::string> folders = Files::instance().getSearchPaths();
    // The language's folder goes in front of the paths already there. Numbers start at 1 and the
    // array at 0, so language 1 takes "zh-cn/".
    folders.insert(folders.begin(), kFolders[language - 1]);
    Files::instance().setSearchPaths(std::move(folders));
}

void decideOnAds() {
    // The order of these three steps matters, since a later one overrides an earlier one: the
    // newer ad rule may switch ads on again for a store that was just denied them.
    if (Common::isStoreOneOf({"China_Telecom", "review"})) QoUtils::setAdsDisabled(true);
    if (Common::isStoreOneOf({"XIAOMI"})) QoUtils::setAdsDisabled(false);
    Common::applyNewAdRule();
}

void soundMoreGameEvent(const CustomEvent& event) {
    // An event without data becomes an empty text, which matches none of the names and plays
    // nothing.
    const std::string_view what = event.userData ? event.getPointer<char>() : "";
    if (what == "show") Common::sound.play("Common:popup");
    if (what == "close") Common::sound.play("Common:close");
    if (what == "selected") Common::sound.play("Common:button");
}

}

std::unique_ptr<Application> createApplication() {
    logDebug("main", __func__);
    return std::make_unique<GameApplication>();
}

GameApplicationTimer::~GameApplicationTimer() {
    // The scheduled tasks hold a bare pointer to this timer, so none may outlive it.
    Scheduler::instance().unscheduleAll(this);
}

void GameApplicationTimer::sessionStart() {
    schedule("onSessionStartTimer", &GameApplicationTimer::onSessionStartTimer);
}

void GameApplicationTimer::sessionResume() {
    schedule("onSessionResumeTimer", &GameApplicationTimer::onSessionResumeTimer);
}

// Start and resume use different keys, which keeps their tasks apart. The target is given the
// nominal delay, not the time that really passed.
void GameApplicationTimer::schedule(const char* key, void (GameApplicationTimer::*target)(float)) {
    Scheduler::instance().scheduleOnce(this, key, kSessionTimerDelay,
                                       [this, target] { (this->*target)(kSessionTimerDelay); });
}

void GameApplicationTimer::onSessionStartTimer(float /*dt*/) {
    refreshMoreGames();
}

void GameApplicationTimer::onSessionResumeTimer(float /*dt*/) {
    refreshMoreGames();
}

void GameApplicationTimer::refreshMoreGames() {
    // In these stores neither the list nor the rating check is asked for.
    if (Common::isStoreOneOf({"Huawei_InTouch", "review"})) return;
    QoUtils::updateMoreGameData("", true, Common::getStoreConstant("THIS_APP_ID"));
    QoUtils::checkRatingOnStartup("", "", Common::getStoreConstant("THIS_APP_STORE_URL"), false);
}

bool GameApplication::applicationDidFinishLaunching() {
    // Gives the first return to the foreground a time to measure from, even if no trip to the
    // background came before it.
    backgroundTime_ = QoUtils::millisecond();
    View::instance().setDesignResolution(
        kDesignSize, Common::isWideScreenDevice() ? ResolutionPolicy::FixedHeight : ResolutionPolicy::NoBorder);
    SoundSeam::connect(&Common::sound);
    // Comes before the splash scene is created, so that files are already looked up with the
    // language's folder in the paths.
    chooseLanguage();
    decideOnAds();
    Director::instance().setFrameInterval(1.f / 60);
    Director::instance().replaceScene(Splash::createScene());

    QoUtils::start();
    QoUtils::randomize();
    QoUtils::setOmbrixNativeAndroidVersion(kNativeVersion);
    timer_.sessionStart();
    Common::loadCommonEffect();
    // Stands after decideOnAds, so that the debug switch has the last word.
    if (DEBUG_NO_ADS) QoUtils::setAdsDisabled(true);
    QoUtils::setMoreGameEventCallbackEnabled();
    moreGameEvents_ = Subscription(kMoreGameEvent, soundMoreGameEvent);
    logDebug("QoUtils", format("%s: %s", __func__, "-- APP TARGET Google --"));
    return true;
}

void GameApplication::applicationDidEnterBackground() {
    Director::instance().stopLoop();
    QoUtils::pauseSound3x();
    backgroundTime_ = QoUtils::millisecond();
}

void GameApplication::applicationWillEnterForeground() {
    Director::instance().startLoop();
    QoUtils::resumeSound();

    // Exactly 60000 ms is already a new session; 59999 ms is not.
    const bool newSession = QoUtils::millisecond() - backgroundTime_ >= kNewSessionAfterMilliseconds;
    if (newSession) {
        QoUtils::showChartboostOnAppResume(true, false, 1);
        timer_.sessionResume();
    } else {
        logDebug("QoUtils", format("%s: %s %d", __func__, "session resume less than:", kNewSessionAfterMilliseconds));
    }
    // Told of both kinds of return, unlike the ad and the timer above, which belong to a new
    // session.
    QoUtils::onAppResume(newSession);
}

}
