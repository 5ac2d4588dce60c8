// The numbers and names that the game and its platform agree on: the actions that go out, the reports that come
// back, and the custom events that those reports turn into. The numbers are a wire format: never renumber them.
#pragma once

namespace pellora {

enum class BridgeAction {
    OpenUrl = 1,
    SendMail = 2,
    MessageYesNo = 3,
    AlbumFolder = 5,
    Message = 7,
    SharePhoto = 8,
    ShowBanner = 12,
    HideBanner = 13,
    SplashEnded = 14,
    Quit = 16,
    PictureSaved = 17,
    FeedbackMailSuffix = 18,
    ShowMoreGameButton = 19,
    HideMoreGameButton = 20,
    UpdateMoreGameData = 21,
    CheckRating = 22,
    PromptForRating = 23,
    SetMoreGameFolder = 24,
    ShowMoreGameDialog = 25,
    MessageThreeButtons = 27,
    ListFolder = 28,
    ShowAwardDialog = 29,
    Camera = 30,
    ShowInterstitial = 31,
    BackPressed = 32,
    DeviceType = 33,
    AlbumChanged = 34,
    IsBannerVisible = 36,
    TemporaryFolder = 40,
    PrepareFullScreenAd = 41,
    ShowFullScreenAd = 42,
    AnalyticsEvent = 43,
    StartRecording = 45,
    StopRecording = 46,
    PlayRecording = 47,
    StopPlayingRecording = 48,
    ClearLocalNotifications = 49,
    AddLocalNotification = 50,
    IsBannerReallyVisible = 57,
    ShowForParentDialog = 63,
    IsNetworkAvailable = 64,
    StoreName = 78,
    IsMoreGameEnabled = 79,
    SystemUptime = 80,
    ReportMoreGameClicks = 83,
    ReportRateClicks = 86,
    ReportMoreGameEvents = 89,
    PlayVideo = 90,
    ShowOfferwall = 92,
    IsOfferwallReady = 93,
    CheckOfferwallReward = 96,
    EnableAdParentControl = 97,
    BannerSize = 102,
    IsWifiAvailable = 104,
    SystemName = 106,
    AnalyticsDeviceType = 107,
    ShowVerificationDialog = 108,
    LocalizedString = 114,
    Vibrate = 117,
    IsInterstitialReady = 118,
    FirstTimeRating = 124,
    Channel = 126,
    ImpactFeedback = 133,
    ShowCrossInterstitial = 135,
    NativeVersion = 136,
    ShowFeedList = 139,
    HideFeedList = 140,
    HasPermission = 6000,
    RequestPermission = 6001,
    ExtraMoreGameButton = 7000,
    /// The photo meant for the album, named in the argument, could not be saved there.
    PictureNotSaved = 7001,
};

/// A report with any other code is the answer to the last callback action.
enum class BridgeReport {
    Quit = 16,
    VideoClosed = 55,
    CustomEvent = 56,  // data: the event's name, a comma, its value
    MoreGameShown = 68,
    MoreGameClosed = 69,
    MoreGameSelected = 70,
    SoundMayResume = 76,
    Offerwall = 91,
    PauseSound = 94,
    ResumeSound = 95,
    InterstitialStarted = 119,
    InterstitialClosed = 120,
    InterstitialFailed = 121,
    AdClicked = 122,
    FeedListShown = 141,
    FeedListHidden = 142,
    PermissionAnswer = 6002,
};

/// A report with this result, whatever its code, says that the device is short of memory.
inline constexpr int kLowMemoryResult = 15;

/// No user data. Every node that holds a touch ends it as if the finger had been lifted.
inline constexpr char kTouchCancelEvent[] = "zuTouchCancelNotif";
/// User data: a `const char*`, "show", "close" or "selected".
inline constexpr char kMoreGameEvent[] = "zuMoreGameEvent";
/// User data: a `Value*` with the report's result.
inline constexpr char kOfferwallEvent[] = "zuOfferwallNotifi";
/// User data: a `Value*` with the granted permissions' numbers, "" when they were refused.
inline constexpr char kPermissionEvent[] = "zuAndroidPermissionNotif";
/// User data of the rest: a `Value*` with the report's text.
inline constexpr char kVideoClosedEvent[] = "zuVideoClosedNotif";
inline constexpr char kInterstitialStartedEvent[] = "zuInterstitialStartedNotif";
inline constexpr char kInterstitialClosedEvent[] = "zuInterstitialClosedNotif";
inline constexpr char kInterstitialFailedEvent[] = "zuInterstitialFailNotif";
inline constexpr char kAdClickedEvent[] = "zuAdsClick";
inline constexpr char kFeedListShownEvent[] = "zuFeedListShowNotif";
inline constexpr char kFeedListHiddenEvent[] = "zuFeedListHideNotif";

/// What a design coordinate keeps on a screen of another shape.
enum class QoAlignment { DesignArea = 0, LeftOrBottom = 1, RightOrTop = 2 };

enum class QoChartboostLocation { PhotoClosed = 0, Startup = 1, Resume = 2, Home = 3 };

enum class AndroidPermission { ReadStorage = 0, WriteStorage = 1, Camera = 2, RecordAudio = 3, PhoneState = 4 };

}
