// The platform's services other than ads: dialogs, sharing, camera and voice, permissions and facts about the device.
#include "ZuFramework/utils/BridgeFields.h"
#include "ZuFramework/utils/UtilsState.h"
#include "engine/core/Log.h"

namespace pellora {
namespace {

constexpr char kStoryAlbumLink[] = "https://ombrix.example/nuba/stories";
// Fills the param's place for messages that are shown with an empty callback.
constexpr int kNoParam = -1;

// Without a title the text goes alone, with no leading bar, so the platform gets either "text" or
// "title|text".
std::string titled(const std::string& title, const std::string& text) {
    return title.empty() ? text : joinFields("|", {title, text});
}

// Gives "x,y,width,height" in the platform's coordinates. Each value is cut to a whole number
// before the conversion, so 10.9 is converted as 10.
std::string screenRectField(const Rect& rect) {
    return joinFields(",", {QoUtils::design2RuntimeX(static_cast<int>(rect.x), QoAlignment::LeftOrBottom),
                            QoUtils::design2RuntimeY(static_cast<int>(rect.y), QoAlignment::LeftOrBottom),
                            QoUtils::design2RuntimeW(static_cast<int>(rect.width)),
                            QoUtils::design2RuntimeH(static_cast<int>(rect.height))});
}

// Album and camera share the Camera action; the source word and the flag travel together in its
// last field, separated by a comma.
void selectPhoto(const char* source, int param, QoUtils::ActionCallback callback, bool flag) {
    QoUtils::showARCamera(param, "", false, false, false, false, std::move(callback), false,
                          joinFields(",", {source, flag}));
}

// Asks until the platform has an answer, and keeps that.
std::string lastingFact(BridgeAction action) {
    // The first lookup creates an empty entry, and empty means not known yet. An empty answer
    // therefore leads to a new question at the next call.
    std::string& fact = utilsState().bridge.facts[action];
    if (fact.empty()) fact = QoUtils::callaction_retstr(action);
    return fact;
}

}

void QoUtils::showMessage(const std::string& text) {
    callaction_void_callback(BridgeAction::Message, kNoParam, text, {});
}

void QoUtils::showMessage(const std::string& title, const std::string& text) {
    showMessage(titled(title, text));
}

void QoUtils::showMessageYesNo(const std::string& text, int param, ActionCallback callback) {
    callaction_void_callback(BridgeAction::MessageYesNo, param, text, std::move(callback));
}

void QoUtils::showMessageYesNo(const std::string& title, const std::string& text, int param, ActionCallback callback) {
    showMessageYesNo(titled(title, text), param, std::move(callback));
}

void QoUtils::showMessage3Button(const std::string& text, int param, ActionCallback callback) {
    callaction_void_callback(BridgeAction::MessageThreeButtons, param, text, std::move(callback));
}

// Title, text and first button are sent even when empty, but an empty second or third button
// leaves no gap. With button2 empty and button3 "Later" the fields are title, text, button1,
// "Later", so "Later" arrives in second place.
void QoUtils::showMessage3Button(const std::string& title, const std::string& text, const std::string& button1,
                                 const std::string& button2, const std::string& button3, int param,
                                 ActionCallback callback) {
    std::string fields = joinFields("|", {title, text, button1});
    if (!button2.empty()) fields += "|" + button2;
    if (!button3.empty()) fields += "|" + button3;
    showMessage3Button(fields, param, std::move(callback));
}

// Sends the title's field even when it is empty, unlike showMessage, which then leaves it out.
void QoUtils::showAwardDialog(const std::string& title, const std::string& text) {
    callaction_void(BridgeAction::ShowAwardDialog, joinFields("|", {title, text}));
}

void QoUtils::showForParentDialog(const std::string& appId, const std::string& link) {
    callaction_void(BridgeAction::ShowForParentDialog, joinFields("|", {appId, link}));
}

void QoUtils::showVerificationDialog(int number) {
    callaction_void(BridgeAction::ShowVerificationDialog, std::to_string(number));
}

// Here yes is an answer that begins with '1'; the permission and network questions expect "Y"
// instead.
bool QoUtils::backPressed() {
    return callaction_retstr(BridgeAction::BackPressed).starts_with('1');
}

// The suffix puts a 1 into the fourth field and leaves the two between empty. Without it the link
// is sent alone.
void QoUtils::openURL(const std::string& link, bool outside) {
    callaction_void(BridgeAction::OpenUrl, outside ? link + "|||1" : link);
}

// An empty link opens the story album's own page.
void QoUtils::openNubaStory(const std::string& link) {
    openURL(link.empty() ? kStoryAlbumLink : link, false);
}

void QoUtils::sendEMail(const std::string& recipient, const std::string& subject, const std::string& body,
                        const std::string& attachment) {
    callaction_void(BridgeAction::SendMail, joinFields("|", {recipient, subject, body, attachment}));
}

// The fields go out in another order than the parameters come in: app id, photo path, text.
void QoUtils::facebookUploadPhoto(const std::string& photoPath, const std::string& text, const std::string& appId) {
    callaction_void(BridgeAction::SharePhoto, joinFields("|", {appId, photoPath, text}));
}

void QoUtils::sharePhoto(const std::string& photoPath, const std::string& text, const std::string& appId) {
    facebookUploadPhoto(photoPath, text, appId);
}

// The last two parameters are ignored and the app id is sent empty, so this does no more than
// sharePhoto.
void QoUtils::richSharePhoto(const std::string& photoPath, const std::string& text, const std::string&,
                             const std::string&) {
    sharePhoto(photoPath, text, "");
}

// Name and values form one comma-separated text: "level" with "3" and "win" becomes "level,3,win".
// Nothing is escaped, so a comma inside a value would read as the start of another one.
void QoUtils::umengEvent(const std::string& name, const std::vector<std::string>& values) {
    std::string fields = name;
    for (const std::string& value : values) fields += "," + value;
    callaction_void(BridgeAction::AnalyticsEvent, fields);
}

void QoUtils::umengEvent0(const std::string& name) {
    umengEvent(name, {});
}

void QoUtils::umengEvent1(const std::string& name, const std::string& value) {
    umengEvent(name, {value});
}

// flag5 stands after the callback in the parameter list, but it is sent right behind the other
// four flags and before `extra`. The platform reads the fields by place, so keep this order.
void QoUtils::showARCamera(int param, const std::string& text, bool flag1, bool flag2, bool flag3, bool flag4,
                           ActionCallback callback, bool flag5, const std::string& extra) {
    callaction_void_callback(BridgeAction::Camera, param,
                             joinFields("|", {text, flag1, flag2, flag3, flag4, flag5, extra}), std::move(callback));
}

void QoUtils::selectPhotoFromDeviceAlbum(int param, ActionCallback callback, bool flag) {
    selectPhoto("OPEN_ALBUM", param, std::move(callback), flag);
}

void QoUtils::selectPhotoFromDeviceCamera(int param, ActionCallback callback, bool flag) {
    selectPhoto("OPEN_CAMERA", param, std::move(callback), flag);
}

// All five settings go as one text separated by commas, where most other calls here use bars.
void QoUtils::talkingStartRecord(float a, float b, float c, bool flag, float d, int param, ActionCallback callback) {
    callaction_void_callback(BridgeAction::StartRecording, param, joinFields(",", {a, b, c, flag, d}),
                             std::move(callback));
}

void QoUtils::talkingStopRecord() {
    callaction_void(BridgeAction::StopRecording);
}

void QoUtils::talkingStartPlayLast(float value, int param, ActionCallback callback) {
    callaction_void_callback(BridgeAction::PlayRecording, param, BridgeField(value).text, std::move(callback));
}

void QoUtils::talkingStopPlaying(bool flag) {
    callaction_void(BridgeAction::StopPlayingRecording, BridgeField(flag).text);
}

// Bars separate the four fields because the two rectangles use commas inside:
// "file|picture|x,y,w,h|x,y,w,h". The callback goes with param 0.
void QoUtils::playVideo(const std::string& file, ActionCallback callback, const std::string& skipPicture,
                        const Rect& skipRect, const Rect& secondRect) {
    callaction_void_callback(
        BridgeAction::PlayVideo, 0,
        joinFields("|", {file, skipPicture, screenRectField(skipRect), screenRectField(secondRect)}),
        std::move(callback));
}

void QoUtils::playVibrateEffect() {
    callaction_void(BridgeAction::Vibrate);
}

void QoUtils::playUIImpactFeedback(int style) {
    callaction_void(BridgeAction::ImpactFeedback, std::to_string(style));
}

void QoUtils::clearAllLocalNotifications() {
    callaction_void(BridgeAction::ClearLocalNotifications);
}

void QoUtils::addLocalNotification(const std::string& text, float seconds, bool flag, const std::string& extra) {
    callaction_void(BridgeAction::AddLocalNotification, joinFields("|", {text, seconds, flag, extra}));
}

// Writes the enum's numbers, such as "3,7", and "" for an empty list. The numbers are what the
// platform receives, so renumbering the enum changes the meaning of a request.
std::string QoUtils::permission2Str(const Permissions& permissions) {
    std::string text;
    for (AndroidPermission permission : permissions) {
        if (!text.empty()) text += ',';
        text += std::to_string(static_cast<int>(permission));
    }
    return text;
}

// Reads back what permission2Str writes. The numbers are cast unchecked, so one without a name in
// the enum still enters the list.
QoUtils::Permissions QoUtils::str2Permission(const std::string& text) {
    std::vector<int> numbers;
    parseIntString(text, numbers);
    Permissions permissions;
    for (int number : numbers) permissions.push_back(static_cast<AndroidPermission>(number));
    return permissions;
}

// Asks one question for the whole list. Anything but exactly "Y", an empty answer included, counts
// as no.
bool QoUtils::hasAndroidPermission(const Permissions& permissions) {
    return callaction_retstr(BridgeAction::HasPermission, permission2Str(permissions)) == "Y";
}

bool QoUtils::hasAndroidPermission(AndroidPermission permission) {
    return hasAndroidPermission(Permissions{permission});
}

void QoUtils::requestAndroidPermission(const Permissions& permissions) {
    // Stored before the platform is asked, so the list is already in place if an answer comes
    // during the call. A new request replaces the list of the one before.
    utilsState().bridge.requestedPermissions = permissions;
    const std::string text = permission2Str(permissions);
    callaction_void(BridgeAction::RequestPermission, text);
    logDebug(kLogTag, "QoUtils Request Android Permission : " + text + ".");
}

void QoUtils::requestAndroidPermission(AndroidPermission permission) {
    requestAndroidPermission(Permissions{permission});
}

// Store name, channel and device type go through lastingFact, so the platform is not asked again
// once it has given an answer.
std::string QoUtils::getPlatformStoreName() {
    return lastingFact(BridgeAction::StoreName);
}

std::string QoUtils::getOmbrixChannel() {
    return lastingFact(BridgeAction::Channel);
}

std::string QoUtils::getDeviceType() {
    return lastingFact(BridgeAction::DeviceType);
}

// Not kept like the facts above: this and the analytics device type are asked for at every call.
std::string QoUtils::getDeviceOSFullname() {
    return callaction_retstr(BridgeAction::SystemName);
}

std::string QoUtils::getOrvaneStyleDeviceType() {
    return callaction_retstr(BridgeAction::AnalyticsDeviceType);
}

std::string QoUtils::getLocalizedString(const std::string& key) {
    return callaction_retstr(BridgeAction::LocalizedString, key);
}

// Passed on as the platform gives it. It may be empty or lack the closing '/', and
// saveLastScreenShot handles both.
std::string QoUtils::getTemporaryFolderPath() {
    return callaction_retstr(BridgeAction::TemporaryFolder);
}

// An empty answer or one that does not start with a number gives 0, so 0 can also mean that there
// was no answer.
int QoUtils::getSystemUptime() {
    return std::atoi(callaction_retstr(BridgeAction::SystemUptime).c_str());
}

bool QoUtils::isNetworkAvailable() {
    return callaction_retstr(BridgeAction::IsNetworkAvailable) == "Y";
}

bool QoUtils::isWifiNetworkAvailable() {
    return callaction_retstr(BridgeAction::IsWifiAvailable) == "Y";
}

// Matches the exact name only; a longer type that merely begins with it does not count.
bool QoUtils::isIPhone5() {
    return getDeviceType() == "iPhone5";
}

// Every type that begins with "iPhone" counts as small, "iPhone5" included. Android devices and
// iPads do not.
bool QoUtils::isSmallScreen() {
    return getDeviceType().starts_with("iPhone");
}

// The bare "iPhone" is compared whole, so "iPhone5" is not slow, while every type that begins with
// "Android" is.
bool QoUtils::isLowPerformanceDevice() {
    const std::string type = getDeviceType();
    return type == "iPhone" || type.starts_with("Android");
}

// Leaves Android out, and takes in "iPad1", which isLowPerformanceDevice does not.
bool QoUtils::isIosLowPerformanceDevice() {
    const std::string type = getDeviceType();
    return type == "iPhone" || type == "iPad1";
}

// The three iOS tests build on each other: this one adds "iPad2" to the list above, and the next
// adds "iPadMini1". A type added to the first therefore counts in all three.
bool QoUtils::isIosLowPerformanceDeviceIPad2() {
    return isIosLowPerformanceDevice() || getDeviceType() == "iPad2";
}

bool QoUtils::isIosLowPerformanceDeviceIPad2Mini1() {
    return isIosLowPerformanceDeviceIPad2() || getDeviceType() == "iPadMini1";
}

}
