// The three calls to the platform, and what becomes of the reports that come back.
#include "ZuFramework/utils/Bridge.h"
#include "ZuFramework/utils/UtilsState.h"
#include "engine/core/Events.h"
#include "engine/core/Log.h"
#include "engine/core/Settings.h"
#include "engine/core/Value.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"

namespace pellora {
namespace {

// Seconds between a platform report and the game event it causes.
constexpr float kEventDelay = 0.1f;
constexpr char kFirstRunKey[] = "isFirstRunAfterInstall";
constexpr char kInstallRunKey[] = "isFirstRunAfterInstall2";
constexpr char kNewAdRuleKey[] = "IsNewOmbrixAndroidNativeVersion";

// Not owned, so the object must outlive its use here or be replaced through setBridge(). It sits
// outside UtilsState, so reset() keeps it. While it is null, sends are dropped.
Bridge* platform = nullptr;

BridgeState& bridge() {
    return utilsState().bridge;
}

// The value is moved into the callback, but the event name is kept as a bare pointer, so pass only
// constants or literals that are still there when the delay ends.
void postLater(const char* event, Value value) {
    QoUtils::delayExecute(kEventDelay, [event, value = std::move(value)](float) { postEvent(event, &value); });
}

void postMoreGameEvent(const char* what) {
    QoUtils::delayExecute(kEventDelay, [what](float) { postEvent(kMoreGameEvent, what); });
}

// Splits at the first comma only: "score,12,3" posts the event "score" with the value "12,3". Text
// with no comma or with an empty name is ignored. Unlike most reports, this one is posted at once,
// without the delay.
void postNamedEvent(const std::string& nameAndValue) {
    const size_t comma = nameAndValue.find(',');
    if (comma == 0 || comma == std::string::npos) return;
    const Value value(nameAndValue.substr(comma + 1));
    postEvent(nameAndValue.substr(0, comma), &value);
}

// No time passes while the loop stands, so these events arrive after the ad has closed.
void makeWayForAd(const std::string& data) {
    QoUtils::pauseGameSound();
    QoUtils::delayExecute(kEventDelay, [](float) { postEvent(kTouchCancelEvent); });
    postLater(kInterstitialStartedEvent, Value(data));
    Director::instance().stopLoop();
}

// The loop must run again before the delayed event can arrive, so it is restarted first. This
// undoes the stopLoop() and the sound pause of makeWayForAd().
void returnFromAd(const char* event, const std::string& data) {
    Director::instance().startLoop();
    QoUtils::resumeGameSound();
    postLater(event, Value(data));
}

}

// Built on first use, so it is ready whichever caller comes first, and it is the one instance that
// all helpers share.
UtilsState& utilsState() {
    static UtilsState state;
    return state;
}

// On failure this also ends the director, so callers should return at once when they get false.
bool requireStarted(const char* caller) {
    if (bridge().started) return true;
    QoUtils::log(caller, "please call ::start");
    Director::instance().end();
    return false;
}

void Bridge::report(int result, std::string data, int code) {
    // Handling is posted to the director rather than done inside the platform's call. The text is
    // moved into the task, which therefore owns it until it runs.
    Director::instance().post([result, data = std::move(data), code] { QoUtils::receiveReport(result, data, code); });
}

void QoUtils::setBridge(Bridge* bridge) {
    platform = bridge;
}

void QoUtils::start() {
    // A repeated call must do nothing, because each pass through the next line moves the install
    // keys one step further.
    if (std::exchange(bridge().started, true)) return;
    // The first launch clears only isFirstRunAfterInstall2, so isFirstRunAfterInstall() stays true
    // for that whole run. The next launch finds that key cleared and clears the other one.
    Settings::instance().setBool(isInstallRun() ? kInstallRunKey : kFirstRunKey, false);
}

void QoUtils::reset() {
    releaseLastScreenShot();
    QoUtilsTimer::instance().cancelAll();
    // Also clears the started flag, so requireStarted() fails until start() is called again.
    utilsState() = {};
    forgetSound();
}

void QoUtils::callaction_void(BridgeAction action, const std::string& argument) {
    if (platform) platform->send(action, argument);
}

void QoUtils::callaction_void_callback(BridgeAction action, int param, const std::string& argument,
                                       ActionCallback callback) {
    // Action and callback are stored before sending, so an answer that comes straight back finds
    // them in place. There is one slot: a new request replaces the callback of an earlier one.
    bridge().lastCallbackAction = static_cast<int>(action);
    bridge().callback = std::move(callback);
    if (platform) platform->sendWithCallback(action, param, argument);
}

std::string QoUtils::callaction_retstr(BridgeAction action, const std::string& argument) {
    return platform ? platform->ask(action, argument) : "";
}

void QoUtils::clearActionCallback() {
    bridge().callback = {};
}

int QoUtils::getLastActionCallbackType() {
    return bridge().lastCallbackAction;
}

// Low memory is recognised by its result, before the code is looked at. A report with a known code
// is handled as an event. Anything else counts as the answer to the pending request, or is dropped
// if no callback is stored. The answer is parked and the timer started; the callback is not called
// from here.
void QoUtils::receiveReport(int result, const std::string& data, int code) {
    if (result == kLowMemoryResult) {
        TextureCache::instance().removeUnusedTextures();
    } else if (!handleActionCallback(result, data, code) && bridge().callback) {
        bridge().waitingAnswer = {result, data};
        QoUtilsTimer::instance().start();
    }
}

// Returns false for codes it does not know, which tells receiveReport() to treat the report as an
// answer. A code added here therefore no longer reaches a waiting callback.
bool QoUtils::handleActionCallback(int result, const std::string& data, int code) {
    switch (static_cast<BridgeReport>(code)) {
        using enum BridgeReport;
        case Quit: Director::instance().end(); break;
        case CustomEvent: postNamedEvent(data); break;
        case MoreGameShown: postMoreGameEvent("show"); break;
        case MoreGameClosed: postMoreGameEvent("close"); break;
        case MoreGameSelected: postMoreGameEvent("selected"); break;
        case PauseSound: pauseGameSound(); break;
        case SoundMayResume:
        case ResumeSound: resumeGameSound(); break;
        // Passes on the numeric result, where the ad events below pass on the text.
        case Offerwall: postLater(kOfferwallEvent, Value(result)); break;
        case InterstitialStarted: makeWayForAd(data); break;
        case InterstitialClosed: returnFromAd(kInterstitialClosedEvent, data); break;
        case VideoClosed: returnFromAd(kVideoClosedEvent, data); break;
        case InterstitialFailed: postLater(kInterstitialFailedEvent, Value(data)); break;
        case AdClicked: postLater(kAdClickedEvent, Value(data)); break;
        case FeedListShown: postLater(kFeedListShownEvent, Value(data)); break;
        case FeedListHidden: postLater(kFeedListHiddenEvent, Value(data)); break;
        case PermissionAnswer:
            // The event is posted for either answer, but only "Y" makes it carry the permissions
            // that were requested.
            postLater(kPermissionEvent, Value(data == "Y" ? permission2Str(bridge().requestedPermissions) : ""));
            break;
        default: return false;
    }
    return true;
}

void QoUtils::log(std::string_view function, std::string_view message) {
    logDebug(kLogTag, std::string(function).append(": ").append(message));
}

void QoUtils::delayExecute(float seconds, std::function<void(float)> callback) {
    QoUtilsTimer::delayExecute(seconds, std::move(callback));
}

void QoUtils::setOmbrixNativeAndroidVersion(int version) {
    if (callaction_retstr(BridgeAction::NativeVersion, std::to_string(version)) == "Y") {
        // Written only on "Y" and not cleared on other answers, so a rule once switched on stays
        // on in the settings.
        Settings::instance().setInt(kNewAdRuleKey, 1);
    }
}

bool QoUtils::isUseNewAndroidAdRule() {
    return Settings::instance().getInt(kNewAdRuleKey) == 1;
}

bool QoUtils::isFirstRunAfterInstall() {
    return Settings::instance().getBool(kFirstRunKey, true);
}

// True only until the first start() after install, whereas isFirstRunAfterInstall() lasts until
// the second launch calls start().
bool QoUtils::isInstallRun() {
    return Settings::instance().getBool(kInstallRunKey, true);
}

void QoUtils::onAppResume(bool) {}

}
