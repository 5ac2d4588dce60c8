/*
 * Runs callbacks after a delay or on every frame by registering them with the Scheduler, with this
 * single timer as their target. The key given to the Scheduler identifies a run and is what
 * `cancel` needs to end it. Answers from the bridge take the same way: they wait in the shared
 * state until `onTimer` delivers them.
 */
#include "ZuFramework/utils/QoUtilsTimer.h"

#include "ZuFramework/utils/UtilsState.h"
#include "engine/core/Scheduler.h"
#include "engine/scene/Director.h"

namespace pellora {

QoUtilsTimer& QoUtilsTimer::instance() {
    return utilsState().timer;
}

void QoUtilsTimer::delayExecute(float seconds, std::function<void(float)> callback) {
    instance().execute(seconds, std::move(callback));
}

void QoUtilsTimer::execute(float seconds, std::function<void(float)> callback) {
    // The counter gives each delayed call its own key, so several can wait side by side.
    Scheduler::instance().scheduleOnce(
        this, "_utilsTimer" + std::to_string(++delayedRuns_), seconds,
        [callback = std::move(callback)] { callback(Director::instance().getFrameInterval()); });
}

void QoUtilsTimer::start() {
    Scheduler::instance().scheduleOnce(this, "onTimer", 0, [this] { onTimer(); });
}

void QoUtilsTimer::onTimer() {
    BridgeState& bridge = utilsState().bridge;
    // The slot is emptied before the callback runs, so an answer is delivered once and a new one
    // can already be stored meanwhile.
    const auto answer = std::exchange(bridge.waitingAnswer, std::nullopt);
    // A copy: the callback may start another action, which takes its slot.
    const QoUtils::ActionCallback callback = bridge.callback;
    if (answer && callback) callback(answer->result, answer->data);
}

void QoUtilsTimer::runEveryFrame(const std::string& key, float delay, std::function<void(float)> callback) {
    if (delay <= 0) {
        Scheduler::instance().schedule(this, key, 0, std::move(callback));
        return;
    }
    // The wait uses the caller's key too, so `cancel` also works before the first step. The
    // repetition is registered before `callback(0)`, because that call may already cancel it, as a
    // fade of duration 0 does.
    Scheduler::instance().scheduleOnce(this, key, delay, [this, key, callback = std::move(callback)] {
        runEveryFrame(key, 0, callback);
        callback(0);
    });
}

void QoUtilsTimer::cancel(const std::string& key) {
    Scheduler::instance().unschedule(this, key);
}

void QoUtilsTimer::cancelAll() {
    Scheduler::instance().unscheduleAll(this);
}

}
