// The game's way to the platform (ads, dialogs, sharing, device facts) and the small services that every layer uses:
// sound, files, texts, time, geometry, screenshots and path files. Main thread only, bar the pure text functions.
// Where a text is optional, "" leaves it out: never pass a null pointer.
#pragma once

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ZuFramework/utils/BridgeCodes.h"
#include "engine/core/Color.h"
#include "engine/core/Geometry.h"
#include "engine/core/Object.h"

namespace pellora {

class Action;
class Bridge;
class Image;
class Node;
class ParticleSystem;
class RenderTexture;
class Scene;
class Texture;
class TransitionScene;

/// A point that a path passes through, with the handles of the segments that arrive there and leave from there.
struct BezierNode {
    Vec2 anchor;
    Vec2 arrivingHandle;
    Vec2 leavingHandle;
};

class QoUtils {
public:
    using ActionCallback = std::function<void(int result, const std::string& data)>;
    using Permissions = std::vector<AndroidPermission>;
    using PointList = std::vector<Vec2>;

    static constexpr char kLogTag[] = "QoUtils";

    QoUtils() = delete;

    // The bridge

    /// Not owned. Without a bridge nothing is sent and every answer is "".
    static void setBridge(Bridge* bridge);
    static void start();
    /// Forgets all that this class remembers, bar the bridge, for a process that runs the game more than once.
    static void reset();

    static void callaction_void(BridgeAction action, const std::string& argument = {});
    /// There is one callback slot: `callback` gets every unhandled report until the next such call replaces it.
    static void callaction_void_callback(BridgeAction action, int param, const std::string& argument,
                                         ActionCallback callback);
    static std::string callaction_retstr(BridgeAction action, const std::string& argument = {});
    static void clearActionCallback();
    static int getLastActionCallbackType();
    /// The way in for every answer and event of the platform.
    static void receiveReport(int result, const std::string& data, int code);
    /// Acts on a report that is an event; false for one that is an answer.
    static bool handleActionCallback(int result, const std::string& data, int code);

    /// Writes "function: message" to the debug log, under the framework's tag.
    static void log(std::string_view function, std::string_view message);

    /// Not tied to any node: guard a callback that uses one.
    static void delayExecute(float seconds, std::function<void(float)> callback);

    static void setOmbrixNativeAndroidVersion(int version);
    static bool isUseNewAndroidAdRule();
    static bool isFirstRunAfterInstall();
    static bool isInstallRun();
    static void onAppResume(bool longAway);

    // Design units and screen pixels

    static int design2RuntimeX(int x, QoAlignment alignment);
    static int design2RuntimeY(int y, QoAlignment alignment);
    static int design2RuntimeW(int width);
    static int design2RuntimeH(int height);
    static float runtime2DesignW(int width);
    static float runtime2DesignH(int height);

    // Ads

    static void setAdsDisabled(bool disabled);
    static bool isAdsDisabled();
    /// Negative positions and sizes of 0 are placement codes, and reach the platform as they are.
    static void showAds(const std::string& adUnitId, char sizeLetter, int x, int y, int width, int height,
                        QoAlignment alignment = QoAlignment::DesignArea, Vec2 offset = {});
    static void hideAds();
    static bool isAdsVisible();
    static bool isAdsReallyVisible();
    static int getAdsLastPosY();
    static Size getAdsSize(char sizeLetter);
    static void showChartboost(QoChartboostLocation location);
    /// Shows one at each `every`th request, or now when forced.
    static void showChartboost(int every, bool force, bool force2, QoChartboostLocation location);
    static void showChartboostOnAppStartup(bool skip, bool force, bool force2, int every);
    static void showChartboostOnAppResume(bool force, bool force2, int every);
    static void showChartboostOnPlayButton(bool ignored, bool force, bool force2, int every);
    static bool isInterstitialReady(QoChartboostLocation location);
    static void prepareAdsFullScreen(const std::string& text);
    static void showAdsFullScreen();
    static void showOmbrixCrossInterstitial();
    static void showFeedList(float x, float y, float width, float height);
    static void hideFeedList();
    static void showOfferwall();
    static bool isOfferwallReady();
    static void checkOfferwallRewardOnStartup();
    static void setChartboostParentControlEnabled();

    // More games and rating

    static void showMoreGameButton(int x, int y, int width, int height, const std::string& appId,
                                   const std::string& storeLink, QoAlignment alignment, char letter);
    /// Each alignment is 1 or 2.
    static void showMoreGameButtonNew(int width, int height, int hAlign, int vAlign, bool flag);
    static void hideMoreGameButton();
    static void updateMoreGameData(const std::string& text, bool flag, const std::string& appId);
    static void setMoreGameFolder(const std::string& folder);
    static void showMoreGameDialog(const std::string& appId, const std::string& storeLink);
    static bool isMoreGameEnabled();
    static void setMoreGameDialogClickCallbackEnabled(bool enabled);
    static void setMoreGameEventCallbackEnabled();

    static void callRating(bool prompt, const std::string& title, const std::string& text, const std::string& storeLink,
                           bool flag);
    static void checkRatingOnStartup(const std::string& title, const std::string& text, const std::string& storeLink,
                                     bool flag);
    static void promptForRating(const std::string& title, const std::string& text, const std::string& storeLink,
                                bool flag);
    static void firstTimeRating(const std::string& title, const std::string& text, const std::string& storeLink);
    static void setRateClickCallbackEnabled(bool enabled);

    // The platform's own dialogs

    static void showMessage(const std::string& text);
    static void showMessage(const std::string& title, const std::string& text);
    static void showMessageYesNo(const std::string& text, int param, ActionCallback callback);
    static void showMessageYesNo(const std::string& title, const std::string& text, int param, ActionCallback callback);
    static void showMessage3Button(const std::string& text, int param, ActionCallback callback);
    static void showMessage3Button(const std::string& title, const std::string& text, const std::string& button1,
                                   const std::string& button2, const std::string& button3, int param,
                                   ActionCallback callback);
    static void showAwardDialog(const std::string& title, const std::string& text);
    static void showForParentDialog(const std::string& appId, const std::string& link);
    static void showVerificationDialog(int number);
    static bool backPressed();

    // Links, mail, sharing, analytics

    static void openURL(const std::string& link, bool outside);
    static void openNubaStory(const std::string& link = {});
    static void sendEMail(const std::string& recipient, const std::string& subject, const std::string& body,
                          const std::string& attachment);
    static void facebookUploadPhoto(const std::string& photoPath, const std::string& text, const std::string& appId);
    static void sharePhoto(const std::string& photoPath, const std::string& text, const std::string& appId);
    static void richSharePhoto(const std::string& photoPath, const std::string& text, const std::string& title,
                               const std::string& link);
    static void umengEvent(const std::string& name, const std::vector<std::string>& values);
    static void umengEvent0(const std::string& name);
    static void umengEvent1(const std::string& name, const std::string& value);

    // Camera, voice, video, haptics, notifications

    static void showARCamera(int param, const std::string& text, bool flag1, bool flag2, bool flag3, bool flag4,
                             ActionCallback callback, bool flag5, const std::string& extra);
    static void selectPhotoFromDeviceAlbum(int param, ActionCallback callback, bool flag);
    static void selectPhotoFromDeviceCamera(int param, ActionCallback callback, bool flag);
    static void talkingStartRecord(float a, float b, float c, bool flag, float d, int param, ActionCallback callback);
    static void talkingStopRecord();
    static void talkingStartPlayLast(float value, int param, ActionCallback callback);
    static void talkingStopPlaying(bool flag);
    static void playVideo(const std::string& file, ActionCallback callback, const std::string& skipPicture,
                          const Rect& skipRect, const Rect& secondRect);
    static void playVibrateEffect();
    static void playUIImpactFeedback(int style);
    static void clearAllLocalNotifications();
    static void addLocalNotification(const std::string& text, float seconds, bool flag, const std::string& extra);

    // Permissions and device facts

    static std::string permission2Str(const Permissions& permissions);
    static Permissions str2Permission(const std::string& text);
    static bool hasAndroidPermission(const Permissions& permissions);
    static bool hasAndroidPermission(AndroidPermission permission);
    /// The answer comes as `kPermissionEvent`.
    static void requestAndroidPermission(const Permissions& permissions);
    static void requestAndroidPermission(AndroidPermission permission);

    static std::string getPlatformStoreName();
    static std::string getOmbrixChannel();
    static std::string getDeviceType();
    static std::string getDeviceOSFullname();
    static std::string getOrvaneStyleDeviceType();
    static std::string getLocalizedString(const std::string& key);
    static std::string getTemporaryFolderPath();
    static int getSystemUptime();
    static bool isNetworkAvailable();
    static bool isWifiNetworkAvailable();
    static bool isIPhone5();
    static bool isSmallScreen();
    static bool isLowPerformanceDevice();
    static bool isIosLowPerformanceDevice();
    static bool isIosLowPerformanceDeviceIPad2();
    static bool isIosLowPerformanceDeviceIPad2Mini1();
    static bool isIosRetina() { return true; }
    static int getIOSDisplayScaleTimes() { return 1; }
    static float getDeviceOSVersion() { return 0; }
    static std::string getDeviceOrientation() { return "0"; }
    static std::string getStatusBarOrientation() { return "0"; }
    static std::string getSystemLanguage() { return "EN"; }

    // Music and the mute switches. A sound's id is -1 when nothing plays.

    /// The track that is already on goes on unchanged.
    static int playBackgroundMusic(const std::string& file, float volume = 1);
    static void stopBackgroundMusic();
    static void pauseBackgroundMusic();
    static void resumeBackgroundMusic();
    static void setBackgroundMusicVolume(float volume);
    static float getBackgroundMusicVolume();
    static int getBackgroundMusicId();

    static bool getIsBGMusicMute();
    static void setIsBGMusicMute(bool mute);
    static bool getIsEffectMute();
    static void setIsEffectMute(bool mute);

    /// Silence around an ad: everything plays on, unheard.
    static void pauseGameSound();
    static void resumeGameSound();
    /// A real pause, for the time in the background.
    static void pauseSound3x();
    static void resumeSound();

    // Sound effects, registered under their file's base name

    static std::string getEffectKeyByFileName(const std::string& path);
    static void addEffect(const std::string& key, const std::string& file);
    static void addEffect(const std::string& file);
    static void addEffectOnce(const std::string& file);
    static int getEffectIndexByKey(const std::string& key);
    static std::string getEffectFileNameByKey(const std::string& key);
    /// Unload the sound, and leave it registered.
    static void releaseEffect(const std::string& file);
    static void releaseEffectByKey(const std::string& key);
    static void clearAllEffectExcept(const std::vector<std::string>& files);
    static void clearAllEffect();
    static void clearEffect();

    static int playEffect(const std::string& key, bool loop = false, float volume = 1);
    static int playEffectForce(const std::string& key, bool loop = false, float volume = 1);
    static int playEffectByIndex(int index, bool loop = false, float volume = 1);
    static int playEffectForceByIndex(int index, bool loop = false, float volume = 1);
    static void stopEffect(int id);
    static void pauseEffect(int id);
    static void resumeEffect(int id);
    static void stopAllEffect();
    static void stopAllEffectExcept(const std::vector<int>& ids);
    static void pauseAllEffect();
    static void resumeAllEffect();
    static bool isEffectPlaying(int id);
    static bool isEffectPaused(int id);
    static bool isEffectPlayingOrPaused(int id);

    /// Both return the key that breaks the fade.
    static std::string setEffectVolumeFadeTo(int id, float duration, float target, float delay = 0,
                                             bool stopAtEnd = false, std::function<void()> onEnd = {});
    static std::string stopEffectFadeOut(int id, float duration, float delay = 0, std::function<void()> onEnd = {});
    static void breakEffectVolumeFade(const std::string& key);

    // Time and chance

    /// True when more than `milliseconds` have passed since this key last answered true.
    static bool canClick(const std::string& key, long milliseconds);
    static std::int64_t millisecond();
    static std::string getSystemYMDHMS();
    static std::string getSystemYMD();
    static void randomize();
    /// From 0 to `count` - 1; 0 when `count` is 0.
    static int randomInt(int count);
    /// One of the colours; any colour when there are none.
    static Color randomColor(const std::vector<Color>& colors);

    // Files

    static bool fileExists(const std::string& path);
    static std::string createFileName(std::string_view prefix, int number, int digits,
                                      std::string_view extension = ".png");
    static std::string createFileNameSuffix(std::string_view prefix, int first, int second, int digits);
    static std::vector<std::string> createFileList(std::string_view prefix, int count, int start, int digits);
    static void deleteFileList(std::vector<std::string>& list);
    /// Up to and including the last "/".
    static std::string getFilePath(std::string_view path);
    static std::string getFileName(std::string_view path);
    static int getFileNameNo(std::string_view path);
    /// With the separator "_": "a_2.png" loses its suffix as "a.png", and gains the suffix "3" as "a_3.png".
    static std::string removeFileSuffix(std::string_view file, std::string_view separator);
    static std::string addFileSuffix(std::string_view file, std::string_view separator, std::string_view suffix);
    static std::string addFileSuffix(std::string_view file, std::string_view separator, int suffix);
    /// Made if missing; ends with "/". "" when the game has no folder to write in, which is never the current one.
    static std::string getWritableFolderPath(const std::string& subFolder = {});
    static std::string getCachesFolderPath(const std::string& subFolder = {});
    /// 0 on success.
    static int deleteFile(const std::string& path);
    static bool copyFile(const std::string& from, const std::string& to);
    /// The names of the plain, unhidden files with that ending; nothing when the folder cannot be read.
    static std::optional<std::vector<std::string>> listFolder(const std::string& folder, const std::string& suffix);
    enum class SortMode { None = 0, Ascending = 1, Reversed = 2 };
    static void getFolderFiles(const std::string& folder, std::vector<std::string>& out, const std::string& suffix,
                               SortMode sortMode);

    // Texts. Given a `std::string` variable these change it; given any other text they return a copy.

    static bool replace(std::string& text, std::string_view from, std::string_view to);
    [[nodiscard]] static std::string replace(std::string_view text, std::string_view from, std::string_view to);
    static bool replaceAll(std::string& text, std::string_view from, std::string_view to);
    [[nodiscard]] static std::string replaceAll(std::string_view text, std::string_view from, std::string_view to);
    /// Widths up to 9 fill with zeros, larger ones with spaces.
    static void stringAddInt(std::string& text, int number, int width);
    [[nodiscard]] static std::string stringAddInt(std::string_view text, int number, int width);

    static bool startWith(std::string_view text, std::string_view prefix) { return text.starts_with(prefix); }
    static bool endWith(std::string_view text, std::string_view suffix) { return text.ends_with(suffix); }
    static bool equals(std::string_view a, std::string_view b) { return a == b; }
    /// A run of separator characters is one cut. A leading one gives an empty piece, a trailing one does not.
    static void split(std::string_view text, std::string_view separators, std::vector<std::string>& out);
    static std::vector<std::string> split(std::string_view text, std::string_view separators);

    /// "{x,y}"; a text without a comma changes nothing.
    static void parsePositionCString(const char* text, float& x, float& y);
    static void parsePositionString(std::string_view text, float& x, float& y);
    /// "r|g|b"; black for anything else.
    static Color parseColorString(std::string_view text);
    /// Appends the numbers of "1,2,3".
    static void parseIntString(std::string_view text, std::vector<int>& out);

    // Angles, rectangles and nodes

    static constexpr float radianToDegree(float radians) { return toDegrees(radians); }
    static constexpr float degreeToRadian(float degrees) { return toRadians(degrees); }
    /// The slope of the line through both points.
    static float twoPointRadian(Vec2 a, Vec2 b);
    /// The direction from `b` to `a`, counter-clockwise from the x axis, never negative. Equal points give a half turn.
    static float twoPointRadianNormal(Vec2 a, Vec2 b);
    static float twoPointDegreeNormal(Vec2 a, Vec2 b);
    /// The angle between two directions, 0 to 180.
    static float subDegree(float a, float b);
    /// The angle at `corner` between the ways to its two neighbours: 180 on a straight line.
    static float getCornerDegree(Vec2 before, Vec2 corner, Vec2 after);

    static Rect calculateAABBInWorld(const Node* node);
    static Rect combineAABBInWorld(const Rect& rect, const Node* node);
    static Rect combineAABBInWorld(std::initializer_list<const Node*> nodes);
    static void zoomRect(Rect& rect, float factor);

    static Vec2 getNodeToWorldScale(const Node* node);
    static float getNodeToWorldRotation(const Node* node);
    static Vec2 getNodeToWorldRotationXY(const Node* node);
    /// Both keep the node's picture in place; the first only that of an unrotated node.
    static void setNodeAnchorPoint(Node* node, Vec2 anchor);
    static void setNodeAnchorPoint2(Node* node, Vec2 anchor);
    static bool isVisibleInParent(const Node* node);
    /// Both search all descendants, a node's own children first.
    static Node* findChildByTag(const Node* node, int tag);
    static Node* findChildByNameStartWith(const Node* node, const std::string& prefix);

    static std::unique_ptr<PointList> cloneCcpArray(const PointList& points);
    static void clearCcpArray(PointList& points);
    static void releaseCcpArray(std::unique_ptr<PointList>& points);

    /// Fades through black when `seconds` is not 0.
    static void showScene(Scene* scene, float seconds = 0);
    static void showScene(TransitionScene* transition);

    /// Defined by the toolkit, whose nodes have a centre of their own. The effect is named after its file.
    static ParticleSystem* playParticle(const std::string& file, Node* parent, int z, bool autoRemove, bool centred,
                                        Vec2 position = {}, float scale = 1, float rotation = 0);

    // The last screenshot

    /// A `rect` without width is the visible area; `frameSize` captures in screen pixels, not design units.
    static Texture* captureScreen(Node* node, const Rect& rect, bool frameSize);
    static Texture* captureScreen(Node* node, bool frameSize);
    static Texture* captureScreenFromRender(RenderTexture* render);
    static Texture* captureScreenFromFile(const std::string& file);
    static Texture* getLastScreenShotTexture();
    /// Null when the screenshot came from a file.
    static Image* getLastScreenShotImage();
    static void releaseLastScreenShot();
    static bool saveLastScreenShot(const std::string& path, bool toRGB, bool unpremultiply);
    /// Saves in the temporary folder and returns the path, "" on failure.
    static std::string saveLastScreenShot(bool jpg, bool unpremultiply);
    /// True once the photo is on its way into the album, named after `name` and the time, and never in the place of
    /// another: it is written off the frame loop, and a frame tells the platform (`PictureSaved` with the path that it
    /// took, `AlbumChanged`) once it is there. When it cannot be saved, the platform hears `PictureNotSaved`.
    static bool saveLastScreenShotToSystemAlbum(const std::string& name, bool jpg, bool unpremultiply);
    /// The same for a photo's bytes, whose file name ends in `extension`.
    static bool savePhotoToSystemAlbum(const std::string& name, std::string photo, const std::string& extension);

    /// Set while a capture draws. The offset is where the captured node's corner lies in the picture.
    static inline bool s_isCaptureScreen = false;
    static inline bool s_isCaptureScreenFrameSize = false;
    static inline Vec2 s_isCaptureScreenOffset{};

    // Path files. Each reader gives one list a curve; none for a file that is missing or broken, which is logged by
    // name: a point of no numbers or beyond ten screens, a curve that names no point of the file, or more points or
    // curves than any path needs.

    static std::vector<std::vector<BezierNode>> preReadBezierPlist(const std::string& file);
    static std::vector<PointList> readBezierPonitsFromPlist(const std::string& file, int spacing, int samples);
    /// A placing, then one move of `duration` seconds a segment. With `loop` the last move closes the path.
    static std::vector<std::vector<RefPtr<Action>>> readBezierActionPlist(const std::string& file, float duration,
                                                                          bool loop);
    static Vec2 getBezierPoint(Vec2 p0, Vec2 p1, Vec2 p2, Vec2 p3, float t);
    /// Appends points of one cubic segment about `spacing` apart, without its end.
    static void getPointVector(PointList& out, Vec2 p0, Vec2 p1, Vec2 p2, Vec2 p3, int spacing, int samples);

private:
    static void forgetSound();
    /// The master volume is the effects' mute, so the music stands outside it.
    static void applyMusicVolume();
    static bool isMusic(int id);
    struct Fade;
    static void stepFade(Fade& fade, float dt);

    // The music track
    static inline std::string s_currentBGMusic;
    static inline int s_bgMusicEffectId = -1;
    /// A track was started and not stopped.
    static inline bool s_bgMusicIsPlaying = false;
    /// The track's volume when not muted.
    static inline float s_bgMusicVolume = 1;
    /// Between `pauseGameSound` and `resumeGameSound`: a fade must not make the music heard meanwhile.
    static inline bool s_gameSoundPaused = false;

    // The mute switches, unset until read from the settings
    static inline std::optional<bool> s_bgMusicMute;
    static inline std::optional<bool> s_effectMute;

    // The registry of effects: two lists of one length, where key i is the base name of file i
    static inline std::vector<std::string> s_effectKeyVector;
    static inline std::vector<std::string> s_effectVector;

    /// Numbers the fades' timer keys; it only grows.
    static inline int s_fadeCount = 0;
};

}
