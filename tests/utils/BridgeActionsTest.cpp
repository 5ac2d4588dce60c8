// What each wrapper sends to the platform, and what it makes of the answer.
#include <gmock/gmock.h>

#include "ZuFramework/utils/QoUtils.h"
#include "tests/support/EngineTest.h"
#include "tests/support/RecordingBridge.h"

namespace pellora {
namespace {

using ::testing::ElementsAre;
using U = QoUtils;
using enum BridgeCall::Kind;

constexpr QoChartboostLocation kHome = QoChartboostLocation::Home;

class BridgeActionsTest : public EngineTest {
protected:
    // 1.5 pixels a point, with the design area's left edge 40 pixels outside the screen.
    BridgeActionsTest() {
        // NoBorder takes the larger of 1420 / 1000 and 900 / 600, which is 1.5. The design area is
        // then 1500 pixels wide, 80 more than the screen, with 40 lost on each side.
        View::instance().open({1420, 900});
        View::instance().setDesignResolution({1000, 600}, ResolutionPolicy::NoBorder);
    }

    // Forgets earlier calls first, so the result holds just what the action caused. A plain
    // function pointer cannot capture, so actions reach no state of the fixture.
    std::vector<BridgeCall> callsOf(void (*act)()) {
        bridge_.calls.clear();
        act();
        return bridge_.calls;
    }

    RecordingBridge bridge_;
};

TEST_F(BridgeActionsTest, EachActionHasItsCodeAndArgument) {
    // Each row pairs an action with the calls it must make, in order, and an empty list means it
    // must stay silent. Points become pixels on the way, but a negative position such as -1 goes
    // out as it is. RightOrTop takes off the whole 80 pixels of overflow: 100 x 1.5 - 80 = 70.
    const struct {
        void (*act)();
        std::vector<BridgeCall> calls;
    } cases[] = {
        {[] { U::showAds("unit", '5', -2, -1, 0, 0); }, {{Send, 12, "5,-2,-1,0,0,unit,0,0"}}},
        {[] {
             // DesignArea takes off the 40 pixels on the left: 100 x 1.5 - 40 = 110. The last pair
             // is cut to whole points before scaling, so 2.9 becomes 2 and then 3.
             U::showAds("u", 'A', 100, 10, 20, 30, QoAlignment::DesignArea, {2.9f, -4});
         },
         {{Send, 12, "A,110,15,30,45,u,3,-6"}}},
        {[] { U::hideAds(); }, {{Send, 13}}},
        {[] { U::showChartboost(kHome); }, {{Send, 31, "3"}}},
        {[] { U::showChartboostOnAppResume(true, false, 9); }, {{Send, 31, "2"}}},
        {[] { U::prepareAdsFullScreen("x"); }, {{Send, 41, "x"}}},
        {[] { U::showAdsFullScreen(); }, {{Send, 42}}},
        {[] { U::showOmbrixCrossInterstitial(); }, {{Send, 135}}},
        {[] { U::showFeedList(1, 2.5f, 3.126f, 4); }, {{Send, 139, "1.00|||2.50|||3.13|||4.00"}}},
        {[] { U::hideFeedList(); }, {{Send, 140}}},
        {[] { U::showOfferwall(); }, {{Send, 92}}},
        {[] { U::checkOfferwallRewardOnStartup(); }, {{Send, 96}}},
        {[] { U::setChartboostParentControlEnabled(); }, {{Send, 97}}},
        {[] { U::showMoreGameButton(100, -1, 74, 10, "id", "link", QoAlignment::RightOrTop, '1'); },
         {{Send, 19, "70,-1,111,15,1,id,link"}}},
        {[] { U::showMoreGameButtonNew(10, 20, 1, 2, true); }, {{Send, 19, "15,30,1,2,1"}}},
        {[] { U::showMoreGameButtonNew(10, 20, 1, 3, true); }, {}},
        {[] { U::hideMoreGameButton(); }, {{Send, 20}}},
        {[] { U::updateMoreGameData("t", true, "id"); }, {{Send, 21, "t,1,id"}}},
        {[] { U::updateMoreGameData("t", false, ""); },
         {{Callback, 7, "ERROR|please set APPID", -1}, {Send, 21, "t,0,"}}},
        {[] { U::setMoreGameFolder("f"); }, {{Send, 24, "f"}}},
        {[] { U::showMoreGameDialog("id", "link"); }, {{Send, 25, "id,link"}}},
        {[] { U::setMoreGameDialogClickCallbackEnabled(true); }, {{Send, 83, "1"}}},
        {[] { U::setMoreGameEventCallbackEnabled(); }, {{Send, 89}}},
        {[] { U::checkRatingOnStartup("", "", "link", false); }, {{Send, 22, ",,link,0"}}},
        {[] { U::promptForRating("a", "b", "link", true); }, {{Send, 23, "a,b,link,1"}, {Send, 43, "initiativeRate"}}},
        {[] { U::firstTimeRating("a", "b", "link"); }, {{Ask, 126}, {Send, 22, "a,b,link,0"}}},
        {[] { U::setRateClickCallbackEnabled(false); }, {{Send, 86, "0"}}},
        {[] { U::showMessage("", "100%s"); }, {{Callback, 7, "100%s", -1}}},
        {[] { U::showMessageYesNo("title", "text", 4, {}); }, {{Callback, 3, "title|text", 4}}},
        {[] { U::showMessage3Button("", "text", "one", "", "three", 5, {}); }, {{Callback, 27, "|text|one|three", 5}}},
        {[] { U::showAwardDialog("a", "b"); }, {{Send, 29, "a|b"}}},
        {[] { U::showForParentDialog("a", "b"); }, {{Send, 63, "a|b"}}},
        {[] { U::showVerificationDialog(7); }, {{Send, 108, "7"}}},
        {[] { U::openURL("link", true); }, {{Send, 1, "link|||1"}}},
        {[] { U::openNubaStory("link"); }, {{Send, 1, "link"}}},
        {[] { U::sendEMail("to", "", "body", "file"); }, {{Send, 2, "to||body|file"}}},
        {[] { U::sharePhoto("path", "text", "id"); }, {{Send, 8, "id|path|text"}}},
        {[] { U::richSharePhoto("path", "text", "a", "b"); }, {{Send, 8, "|path|text"}}},
        {[] {
             U::umengEvent("e", {"a", "b"});
         },
         {{Send, 43, "e,a,b"}}},
        {[] { U::umengEvent1("level", "3"); }, {{Send, 43, "level,3"}}},
        {[] { U::showARCamera(2, "t", true, false, false, true, {}, true, "x"); },
         {{Callback, 30, "t|1|0|0|1|1|x", 2}}},
        {[] { U::selectPhotoFromDeviceAlbum(1, {}, true); }, {{Callback, 30, "|0|0|0|0|0|OPEN_ALBUM,1", 1}}},
        {[] { U::selectPhotoFromDeviceCamera(1, {}, false); }, {{Callback, 30, "|0|0|0|0|0|OPEN_CAMERA,0", 1}}},
        {[] { U::talkingStartRecord(1, 2, 0.5f, true, 4, 6, {}); },
         {{Callback, 45, "1.000000,2.000000,0.500000,1,4.000000", 6}}},
        {[] { U::talkingStopRecord(); }, {{Send, 46}}},
        {[] { U::talkingStartPlayLast(1.5f, 2, {}); }, {{Callback, 47, "1.500000", 2}}},
        {[] { U::talkingStopPlaying(true); }, {{Send, 48, "1"}}},
        {[] {
             // The rectangle is scaled by 1.5 but not shifted for the hidden edge, and the empty
             // one goes out as zeros.
             U::playVideo("v", {}, "skip", {100, 20, 30, 40}, {});
         },
         {{Callback, 90, "v|skip|150,30,45,60|0,0,0,0"}}},
        {[] { U::playVibrateEffect(); }, {{Send, 117}}},
        {[] { U::playUIImpactFeedback(2); }, {{Send, 133, "2"}}},
        {[] { U::clearAllLocalNotifications(); }, {{Send, 49}}},
        {[] { U::addLocalNotification("t", 60, true, ""); }, {{Send, 50, "t|60.000000|1|"}}},
        {[] { U::requestAndroidPermission(U::str2Permission("1,3,")); }, {{Send, 6001, "1,3"}}},
        {[] { U::hasAndroidPermission(AndroidPermission::Camera); }, {{Ask, 6000, "2"}}},
        {[] { U::getAdsSize('5'); }, {{Ask, 102, "5"}}},
        {[] { U::getDeviceType(); }, {{Ask, 33}}},
        {[] { U::getDeviceOSFullname(); }, {{Ask, 106}}},
        {[] { U::getOrvaneStyleDeviceType(); }, {{Ask, 107}}},
        {[] { U::getPlatformStoreName(); }, {{Ask, 78}}},
        {[] { U::getSystemUptime(); }, {{Ask, 80}}},
        {[] { U::getLocalizedString("key"); }, {{Ask, 114, "key"}}},
        {[] { U::getTemporaryFolderPath(); }, {{Ask, 40}}},
        {[] { U::setOmbrixNativeAndroidVersion(2); }, {{Ask, 136, "2"}}},
    };
    // Some of these actions end the game when called before the start.
    U::start();
    for (const auto& [act, calls] : cases) EXPECT_EQ(callsOf(act), calls);
}

TEST_F(BridgeActionsTest, ReadsYesAndNo) {
    const struct {
        int code;
        bool (*question)();
        // The two answers are often close, because the questions read them differently: "1" is a
        // no for code 36 and a yes for code 118, and code 136 wants "Y" and not "Yes". That last
        // question first sets the version, since it reads what came back from that call.
        const char *yes, *no;
    } cases[] = {
        {36, U::isAdsVisible, "Y", "1"},
        {57, U::isAdsReallyVisible, "Y", ""},
        {118, [] { return U::isInterstitialReady(kHome); }, "1", "Y"},
        {93, U::isOfferwallReady, "1", "Y"},
        {79, U::isMoreGameEnabled, "", "0"},
        {32, U::backPressed, "1 closed a view", ""},
        {64, U::isNetworkAvailable, "Y", "N"},
        {104, U::isWifiNetworkAvailable, "Y", "y"},
        {33, U::isSmallScreen, "iPhone5", ""},
        {136, [] { return U::setOmbrixNativeAndroidVersion(2), U::isUseNewAndroidAdRule(); }, "Y", "Yes"},
    };
    for (const auto& [code, question, yes, no] : cases) {
        // Replacing the whole map leaves one code answered, so a question that asked under another
        // code would fail on its yes. The no comes first, so a remembered answer would show up
        // too.
        bridge_.answers = {{BridgeAction{code}, no}};
        EXPECT_FALSE(question()) << code;
        bridge_.answers = {{BridgeAction{code}, yes}};
        EXPECT_TRUE(question()) << code;
    }
    bridge_.answers[BridgeAction::BannerSize] = "{480.9,75}";
    // The answer is in pixels: 480.9 / 1.5 is 320.6, with the fraction dropped, and 75 / 1.5 is
    // 50.
    EXPECT_EQ(U::getAdsSize('5'), (Size{320, 50}));
}

TEST_F(BridgeActionsTest, KeepsAFactOnceItHasOne) {
    // No answer is set yet. This blank result must not be kept, or the channel set below would
    // never be seen.
    EXPECT_EQ(U::getOmbrixChannel(), "");
    bridge_.answers[BridgeAction::Channel] = "CAFE_BAZAAR";
    EXPECT_EQ(U::getOmbrixChannel(), "CAFE_BAZAAR");
    // The absence of an Ask shows that the channel is now remembered. This channel also changes
    // the code of the rating request, from 22 to 124.
    EXPECT_THAT(callsOf([] { U::firstTimeRating("a", "b", "c"); }), ElementsAre(BridgeCall{Send, 124, "a,b,c"}));
}

TEST_F(BridgeActionsTest, RequestsThatNeedTheStartEndTheGameWithoutIt) {
    // The fixture does not call start, so tests of actions that need it have to do so themselves.
    U::showAds("unit", '5', 0, 0, 0, 0);
    U::updateMoreGameData("", false, "id");
    EXPECT_TRUE(bridge_.calls.empty());
    EXPECT_TRUE(Director::instance().hasEnded());
    EXPECT_EQ(countLogged(": please call ::start"), 2);
}

TEST_F(BridgeActionsTest, DisabledAdsSendNothing) {
    U::start();
    // Set after the start, so the missing start cannot be what keeps the bridge silent. Even the
    // forced interstitial is held back, and the question about readiness is answered without
    // asking the platform.
    U::setAdsDisabled(true);
    U::showAds("unit", '5', -2, -2, 0, 0);
    U::showChartboost(1, true, true, kHome);
    U::prepareAdsFullScreen("");
    U::showAdsFullScreen();
    EXPECT_FALSE(U::isInterstitialReady(kHome));
    EXPECT_TRUE(bridge_.calls.empty());
    // The position asked for is noted although no ad was requested.
    EXPECT_EQ(U::getAdsLastPosY(), -2);
}

TEST_F(BridgeActionsTest, CountsInterstitialRequests) {
    std::vector<size_t> shown;
    // With an interval of 2, the second request shows an ad and the third does not. The fourth is
    // forced. It must also move the count on: had the count stayed at one since the last ad, the
    // fifth request would have shown the next, not the sixth.
    for (bool force : {false, false, false, true, false, false}) {
        U::showChartboost(2, false, force, kHome);
        shown.push_back(bridge_.calls.size());
    }
    EXPECT_THAT(shown, ElementsAre(0, 1, 1, 2, 2, 3));
}

TEST_F(BridgeActionsTest, ThePlayButtonSparesTheFirstPressAndQuickOnes) {
    const auto pressPlay = [] { U::showChartboostOnPlayButton(false, true, true, 1); };
    EXPECT_TRUE(callsOf(pressPlay).empty());
    wait(2.9f);
    EXPECT_TRUE(callsOf(pressPlay).empty());
    // This makes 3.1 seconds since the first press but 0.2 since the second, so a press that came
    // too soon does not start the wait again. The limit lies between 2.9 and 3.1 seconds.
    wait(0.2f);
    EXPECT_THAT(callsOf(pressPlay), ElementsAre(BridgeCall{Send, 31, "1"}));
}

TEST_F(BridgeActionsTest, TheFirstRunLastsUntilTheNextLaunchAndHasNoStartupAd) {
    const auto startupAd = [] { U::showChartboostOnAppStartup(false, true, false, 1); };
    EXPECT_TRUE(U::isInstallRun());
    U::start();
    // A second start within one launch must not count as another run, or the first run would be
    // over at once.
    U::start();
    EXPECT_FALSE(U::isInstallRun());
    EXPECT_TRUE(U::isFirstRunAfterInstall());
    EXPECT_TRUE(callsOf(startupAd).empty());

    // Stands for the next launch: what the process remembers is dropped, while the record that the
    // game has run before has to survive for the checks below.
    U::reset();
    U::start();
    EXPECT_FALSE(U::isFirstRunAfterInstall());
    EXPECT_THAT(callsOf(startupAd), ElementsAre(BridgeCall{Send, 31, "1"}));
}

}
}
