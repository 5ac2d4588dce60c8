// The scheduler target of the bridge's deliveries, of delayed calls and of volume fades. It belongs to no scene, so
// what it runs outlasts a scene change.
#pragma once

#include <functional>
#include <string>

namespace pellora {

class QoUtilsTimer {
public:
    static QoUtilsTimer& instance();
    static void delayExecute(float seconds, std::function<void(float)> callback);

    void execute(float seconds, std::function<void(float)> callback);
    /// Has `onTimer` run on the next frame, once however often this is called.
    void start();
    /// Hands the waiting answer to the bridge's callback.
    void onTimer();

    void runEveryFrame(const std::string& key, float delay, std::function<void(float)> callback);
    void cancel(const std::string& key);
    void cancelAll();

private:
    int delayedRuns_ = 0;
};

}
