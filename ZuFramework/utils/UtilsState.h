// What `QoUtils` remembers, bar its sound, in one place so that it can be forgotten at once. For the files of this
// folder only.
#pragma once

#include <map>
#include <optional>

#include "ZuFramework/utils/QoUtils.h"
#include "ZuFramework/utils/QoUtilsTimer.h"

namespace pellora {

struct BridgeState {
    struct Answer {
        int result = 0;
        std::string data;
    };

    bool started = false;
    QoUtils::ActionCallback callback;
    int lastCallbackAction = 0;
    std::optional<Answer> waitingAnswer;
    QoUtils::Permissions requestedPermissions;
    std::map<BridgeAction, std::string> facts;
};

struct AdState {
    bool disabled = false;
    int lastBannerY = -1;
    int interstitialRequests = 0;
};

/// At most one of the two is set.
struct ScreenShot {
    RefPtr<Image> image;
    std::string file;
};

struct UtilsState {
    BridgeState bridge;
    AdState ads;
    ScreenShot screenShot;
    std::map<std::string, std::int64_t> clickTimes;
    QoUtilsTimer timer;
};

UtilsState& utilsState();

/// Ends the game, with a line in the log, unless `QoUtils::start` has run.
bool requireStarted(const char* caller);

}
