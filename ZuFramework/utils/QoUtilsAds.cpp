// Ads, the more-games button and rating, and the screen coordinates of the views that the platform lays over the game.
#include "ZuFramework/utils/BridgeFields.h"
#include "ZuFramework/utils/UtilsState.h"
#include "engine/core/Settings.h"
#include "engine/scene/View.h"

namespace pellora {
namespace {

constexpr char kFirstPlayKey[] = "isFirstPlay";
// A gap in milliseconds, handed to canClick() together with the name "playClick".
constexpr long kPlayClickMilliseconds = 3000;

// Returns a reference into the shared state, so writes here last until QoUtils::reset() replaces
// that state.
AdState& ads() {
    return utilsState().ads;
}

float pixelsAPoint() {
    return View::instance().getScale();
}

// Scales a design coordinate, then shifts it by the origin of the points-to-pixels rectangle: not
// at all for left or bottom, twice for right or top, once for anything else. With scale 2 and
// origin 10, design 100 becomes 200, 220 or 210. The cast drops the fraction only after the shift
// is added, so the two parts are not rounded separately.
int toScreen(int design, float designOrigin, QoAlignment alignment) {
    const float scaled = pixelsAPoint() * design;
    switch (alignment) {
        case QoAlignment::LeftOrBottom: return static_cast<int>(scaled);
        case QoAlignment::RightOrTop: return static_cast<int>(scaled + 2 * designOrigin);
        default: return static_cast<int>(scaled + designOrigin);
    }
}

// A negative coordinate is a placement code.
std::string placeField(int x, int y, QoAlignment alignment) {
    // Each axis is judged on its own, so x = -1 with y = 50 sends -1 untouched beside a converted
    // y. Zero counts as a real coordinate and is converted.
    return joinFields(",", {x >= 0 ? QoUtils::design2RuntimeX(x, alignment) : x,
                            y >= 0 ? QoUtils::design2RuntimeY(y, alignment) : y});
}

// Gate for requests that bring up or prepare ads. While ads are disabled the request is dropped
// silently, and the caller gets no sign of it. Hiding a banner does not go through here, so it
// still works after ads have been disabled.
void sendUnlessDisabled(BridgeAction action, const std::string& argument = {}) {
    if (!ads().disabled) QoUtils::callaction_void(action, argument);
}

}

int QoUtils::design2RuntimeX(int x, QoAlignment alignment) {
    return toScreen(x, View::instance().getPointsToPixels().origin.x, alignment);
}

int QoUtils::design2RuntimeY(int y, QoAlignment alignment) {
    return toScreen(y, View::instance().getPointsToPixels().origin.y, alignment);
}

// Sizes are scaled without the origin shift that positions get, because a length does not depend
// on where the view sits. The fraction is cut off: 15 at scale 1.5 gives 22.
int QoUtils::design2RuntimeW(int width) {
    return static_cast<int>(width * pixelsAPoint());
}

int QoUtils::design2RuntimeH(int height) {
    return static_cast<int>(height * pixelsAPoint());
}

// Reverse of design2RuntimeW(), but keeps the fraction: 101 pixels at scale 2 are 50.5 design
// units.
float QoUtils::runtime2DesignW(int width) {
    return width / pixelsAPoint();
}

float QoUtils::runtime2DesignH(int height) {
    return height / pixelsAPoint();
}

// Only sets the flag that later requests check. A banner already on screen stays there until
// hideAds() is called.
void QoUtils::setAdsDisabled(bool disabled) {
    ads().disabled = disabled;
}

bool QoUtils::isAdsDisabled() {
    return ads().disabled;
}

// Takes design units and sends screen pixels. The position takes up two comma-separated values, so
// the field order is size letter, x, y, width, height, unit id, offset x, offset y, and the
// receiving side has to read them in that order. A width or height of zero or less is passed on
// unscaled.
void QoUtils::showAds(const std::string& adUnitId, char sizeLetter, int x, int y, int width, int height,
                      QoAlignment alignment, Vec2 offset) {
    if (!requireStarted("showAds")) return;
    // Keeps the design value as given, not the converted one, and does so even when ads are
    // disabled and nothing is sent.
    ads().lastBannerY = y;
    sendUnlessDisabled(
        BridgeAction::ShowBanner,
        joinFields(",", {sizeLetter, placeField(x, y, alignment), width > 0 ? design2RuntimeW(width) : width,
                         height > 0 ? design2RuntimeH(height) : height, adUnitId,
                         design2RuntimeW(static_cast<int>(offset.x)), design2RuntimeH(static_cast<int>(offset.y))}));
}

void QoUtils::hideAds() {
    callaction_void(BridgeAction::HideBanner);
}

bool QoUtils::isAdsVisible() {
    return callaction_retstr(BridgeAction::IsBannerVisible) == "Y";
}

bool QoUtils::isAdsReallyVisible() {
    return callaction_retstr(BridgeAction::IsBannerReallyVisible) == "Y";
}

int QoUtils::getAdsLastPosY() {
    return ads().lastBannerY;
}

// The platform answers in pixels and the caller gets design units: 640 by 100 at scale 2 comes
// back as 320 by 50. Both numbers start at zero so that they hold a defined value before parsing.
Size QoUtils::getAdsSize(char sizeLetter) {
    float width = 0;
    float height = 0;
    parsePositionString(callaction_retstr(BridgeAction::BannerSize, std::string(1, sizeLetter)), width, height);
    return {runtime2DesignW(static_cast<int>(width)), runtime2DesignH(static_cast<int>(height))};
}

// Sends the location as its enum number, so renumbering QoChartboostLocation changes what the
// platform receives. Calling this overload directly leaves the request counter alone.
void QoUtils::showChartboost(QoChartboostLocation location) {
    sendUnlessDisabled(BridgeAction::ShowInterstitial, std::to_string(static_cast<int>(location)));
}

// Shows an ad on the request whose count equals every. With every = 3, two requests return early,
// and the third resets the counter and shows. Either force flag shows at once and also restarts
// the count. Startup, resume and play button requests share this one counter.
void QoUtils::showChartboost(int every, bool force, bool force2, QoChartboostLocation location) {
    if (++ads().interstitialRequests != every && !force && !force2) return;
    // Reset before the disabled check inside the other overload, so a turn is used up even if the
    // ad is then dropped.
    ads().interstitialRequests = 0;
    showChartboost(location);
}

void QoUtils::showChartboostOnAppStartup(bool skip, bool force, bool force2, int every) {
    // On the first run after install nothing is shown or counted, unless skip is true, which skips
    // the first-run test and not the ad.
    if (!isFirstRunAfterInstall() && !skip) showChartboost(every, force, force2, QoChartboostLocation::Startup);
}

void QoUtils::showChartboostOnAppResume(bool force, bool force2, int every) {
    showChartboost(every, force, force2, QoChartboostLocation::Resume);
}

void QoUtils::showChartboostOnPlayButton(bool, bool force, bool force2, int every) {
    // Checked first, so a refused click neither uses up the free first play nor advances the ad
    // counter.
    if (!canClick("playClick", kPlayClickMilliseconds)) return;
    // The first accepted play is free of ads and only clears the saved flag. Later ones go through
    // the counter, where the first play was not counted.
    if (Settings::instance().getBool(kFirstPlayKey, true)) {
        Settings::instance().setBool(kFirstPlayKey, false);
    } else {
        showChartboost(every, force, force2, QoChartboostLocation::Startup);
    }
}

bool QoUtils::isInterstitialReady(QoChartboostLocation) {
    // The flag is tested first, so the platform is not asked at all while ads are disabled.
    return !ads().disabled && callaction_retstr(BridgeAction::IsInterstitialReady) == "1";
}

void QoUtils::prepareAdsFullScreen(const std::string& text) {
    sendUnlessDisabled(BridgeAction::PrepareFullScreenAd, text);
}

void QoUtils::showAdsFullScreen() {
    sendUnlessDisabled(BridgeAction::ShowFullScreenAd);
}

void QoUtils::showOmbrixCrossInterstitial() {
    log("showOmbrixCrossInterstitial", "QoUtils::showOmbrixCrossInterstitial Play Ads");
    // Sent directly, so disabling ads does not hold it back.
    callaction_void(BridgeAction::ShowCrossInterstitial);
}

// Coordinates go out as given, without the design-to-screen conversion that showAds() applies.
void QoUtils::showFeedList(float x, float y, float width, float height) {
    callaction_void(BridgeAction::ShowFeedList, joinFields("|||", {{x, 2}, {y, 2}, {width, 2}, {height, 2}}));
}

void QoUtils::hideFeedList() {
    callaction_void(BridgeAction::HideFeedList);
}

void QoUtils::showOfferwall() {
    callaction_void(BridgeAction::ShowOfferwall);
}

bool QoUtils::isOfferwallReady() {
    return callaction_retstr(BridgeAction::IsOfferwallReady) == "1";
}

void QoUtils::checkOfferwallRewardOnStartup() {
    callaction_void(BridgeAction::CheckOfferwallReward);
}

void QoUtils::setChartboostParentControlEnabled() {
    callaction_void(BridgeAction::EnableAdParentControl);
}

void QoUtils::showMoreGameButton(int x, int y, int width, int height, const std::string& appId,
                                 const std::string& storeLink, QoAlignment alignment, char letter) {
    // Position is converted like a banner's, with negative codes kept, but width and height are
    // always scaled.
    callaction_void(BridgeAction::ShowMoreGameButton,
                    joinFields(",", {placeField(x, y, alignment), design2RuntimeW(width), design2RuntimeH(height),
                                     letter, appId, storeLink}));
}

// Uses the same action as showMoreGameButton() with a different, shorter field list: alignment
// numbers take the place of coordinates. Both alignments must be 1 or 2, otherwise the call is
// logged and dropped.
void QoUtils::showMoreGameButtonNew(int width, int height, int hAlign, int vAlign, bool flag) {
    if ((hAlign != 1 && hAlign != 2) || (vAlign != 1 && vAlign != 2)) {
        log("showMoreGameButtonNew", "Wrong Alignment Parameter for showMoreGameButtonNew.");
        return;
    }
    callaction_void(BridgeAction::ShowMoreGameButton,
                    joinFields(",", {design2RuntimeW(width), design2RuntimeH(height), hAlign, vAlign, flag}));
}

void QoUtils::hideMoreGameButton() {
    callaction_void(BridgeAction::HideMoreGameButton);
}

void QoUtils::updateMoreGameData(const std::string& text, bool flag, const std::string& appId) {
    // The message does not stop the call; the update is still sent once start() has run.
    if (appId.empty() || appId == "debug_appid") showMessage("ERROR", "please set APPID");
    if (!requireStarted("updateMoreGameData")) return;
    callaction_void(BridgeAction::UpdateMoreGameData, joinFields(",", {text, flag, appId}));
}

void QoUtils::setMoreGameFolder(const std::string& folder) {
    callaction_void(BridgeAction::SetMoreGameFolder, folder);
}

void QoUtils::showMoreGameDialog(const std::string& appId, const std::string& storeLink) {
    callaction_void(BridgeAction::ShowMoreGameDialog, joinFields(",", {appId, storeLink}));
}

// Any answer other than "0" counts as enabled, whereas the visibility checks above accept nothing
// but "Y".
bool QoUtils::isMoreGameEnabled() {
    return callaction_retstr(BridgeAction::IsMoreGameEnabled) != "0";
}

void QoUtils::setMoreGameDialogClickCallbackEnabled(bool enabled) {
    // Borrows BridgeField for its text form of a bool, so the flag is written the same way as
    // inside joined fields.
    callaction_void(BridgeAction::ReportMoreGameClicks, BridgeField(enabled).text);
}

void QoUtils::setMoreGameEventCallbackEnabled() {
    callaction_void(BridgeAction::ReportMoreGameEvents);
}

// Both rating paths send the same four fields and differ only in the action, so a change to the
// field order affects both.
void QoUtils::callRating(bool prompt, const std::string& title, const std::string& text, const std::string& storeLink,
                         bool flag) {
    callaction_void(prompt ? BridgeAction::PromptForRating : BridgeAction::CheckRating,
                    joinFields(",", {title, text, storeLink, flag}));
}

void QoUtils::checkRatingOnStartup(const std::string& title, const std::string& text, const std::string& storeLink,
                                   bool flag) {
    callRating(false, title, text, storeLink, flag);
}

void QoUtils::promptForRating(const std::string& title, const std::string& text, const std::string& storeLink,
                              bool flag) {
    callRating(true, title, text, storeLink, flag);
    // Counts the request to rate, whatever the player then does, since no answer is awaited here.
    umengEvent0("initiativeRate");
}

// Only these two channels have the separate first-time action. Others fall back to the ordinary
// startup check, with its flag set to false.
void QoUtils::firstTimeRating(const std::string& title, const std::string& text, const std::string& storeLink) {
    const std::string channel = getOmbrixChannel();
    if (channel == "GOOGLE_PLAY" || channel == "CAFE_BAZAAR") {
        callaction_void(BridgeAction::FirstTimeRating, joinFields(",", {title, text, storeLink}));
    } else {
        checkRatingOnStartup(title, text, storeLink, false);
    }
}

void QoUtils::setRateClickCallbackEnabled(bool enabled) {
    callaction_void(BridgeAction::ReportRateClicks, BridgeField(enabled).text);
}

}
