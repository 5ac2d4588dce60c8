// What becomes of the answers and events that the platform reports.
#include <gmock/gmock.h>

#include "ZuFramework/utils/QoUtils.h"
#include "engine/core/Value.h"
#include "engine/render/TextureCache.h"
#include "tests/support/EngineTest.h"
#include "tests/support/RecordingBridge.h"

namespace pellora {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Tests push reports in, let frames pass with step or wait, and then read heard_. Listeners and
// answer callbacks write to the same list, so one ElementsAre checks content, order and that
// nothing else came.
class BridgeReportsTest : public EngineTest {
protected:
    // Notes the event as "name=user data".
    void watch(const std::string& name) {
        // A test may watch one name several times, as the loop over the codes does with
        // zuMoreGameEvent. Each event is still expected once, so a later listen has to replace the
        // earlier one.
        scene().listen(name,
                       [this, name](const CustomEvent& event) { heard_.push_back(name + "=" + describe(event)); });
    }

    static std::string describe(const CustomEvent& event) {
        if (!event.userData) return "";
        // User data is an untyped pointer, so the cast must match what the sender stored:
        // characters for this event, a Value for the others.
        if (event.name == "zuMoreGameEvent") return event.getPointer<char>();
        const Value& value = *event.getPointer<Value>();
        return value.isNumber() ? std::to_string(value.asInt()) : value.asString();
    }

    QoUtils::ActionCallback noteAs(const std::string& name) {
        return [this, name](int result, const std::string& data) {
            heard_.push_back(name + std::to_string(result) + data);
        };
    }

    RecordingBridge bridge_;
    std::vector<std::string> heard_;
};

TEST_F(BridgeReportsTest, EventsArriveATenthOfASecondLater) {
    const struct {
        int code;
        std::string data, event, value;
    } cases[] = {
        {55, "v", kVideoClosedEvent, "v"},
        {68, "", "zuMoreGameEvent", "show"},
        {69, "", "zuMoreGameEvent", "close"},
        {70, "", "zuMoreGameEvent", "selected"},
        {91, "", "zuOfferwallNotifi", "42"},
        {121, "why", "zuInterstitialFailNotif", "why"},
        {122, "ad", "zuAdsClick", "ad"},
        {141, "a", "zuFeedListShowNotif", "a"},
        {142, "b", "zuFeedListHideNotif", "b"},
        {6002, "Y", "zuAndroidPermissionNotif", "1,3"},
        {6002, "N", "zuAndroidPermissionNotif", ""},
    };
    // The 6002 reports carry no list, yet "Y" has to yield "1,3", so the request must come before
    // the loop.
    QoUtils::requestAndroidPermission({AndroidPermission::WriteStorage, AndroidPermission::RecordAudio});
    // This callback waits through the whole loop. A code wrongly taken for an answer would add a
    // "never" note and fail the match.
    QoUtils::showMessageYesNo("", 0, noteAs("never"));
    for (const auto& [code, data, event, value] : cases) {
        heard_.clear();
        watch(event);
        QoUtils::receiveReport(42, data, code);
        step(5);
        EXPECT_THAT(heard_, IsEmpty()) << code;
        step(2);
        EXPECT_THAT(heard_, ElementsAre(event + "=" + value));
    }
}

TEST_F(BridgeReportsTest, ANamedEventArrivesAtOnce) {
    watch("score");
    watch("");
    // The text is cut at its first comma, so "score,a,b" gives "a,b". An empty name or a missing
    // comma sends nothing, hence the watch on "".
    for (const char* data : {"score,3", "score,a,b", "score,", ",score", "score"}) QoUtils::receiveReport(0, data, 56);
    EXPECT_THAT(heard_, ElementsAre("score=3", "score=a,b", "score="));
}

TEST_F(BridgeReportsTest, AnAdStopsTheLoopAndAQueuedReportRestartsIt) {
    for (const char* event : {kTouchCancelEvent, "zuInterstitialStartedNotif", "zuInterstitialClosedNotif"})
        watch(event);
    RecordingBridge::report(0, "in", 119);
    wait(1);
    EXPECT_FALSE(Director::instance().isLoopRunning());
    EXPECT_THAT(heard_, IsEmpty());

    // The loop stands still here, so this report has to be taken in without it. The events held
    // back since the ad began then follow in order.
    RecordingBridge::report(0, "out", 120);
    wait(0.2f);
    EXPECT_THAT(heard_, ElementsAre(kTouchCancelEvent + std::string("="), "zuInterstitialStartedNotif=in",
                                    "zuInterstitialClosedNotif=out"));
}

TEST_F(BridgeReportsTest, LowMemoryOnlyDropsUnusedTextures) {
    const std::string picture = writePicture("unused.png", 2, 2);
    ASSERT_TRUE(TextureCache::instance().addImage(picture));
    QoUtils::receiveReport(15, "", 16);
    EXPECT_FALSE(TextureCache::instance().getTextureForKey(picture));
    EXPECT_FALSE(Director::instance().hasEnded());
}

TEST_F(BridgeReportsTest, TheLastCallbackGetsTheNewestAnswerOnTheNextFrame) {
    QoUtils::receiveReport(0, "nobody asked", 3);
    QoUtils::showMessageYesNo("", 0, noteAs("first"));
    QoUtils::showMessage3Button("", 0, noteAs("second"));
    step();
    EXPECT_EQ(QoUtils::getLastActionCallbackType(), 27);

    QoUtils::receiveReport(1, "old", 27);
    // Both answers arrive before a frame runs, so the newer one replaces "old".
    QoUtils::receiveReport(2, "new", 27);
    QoUtils::receiveReport(3, "an event between", 122);
    EXPECT_THAT(heard_, IsEmpty());
    step(2);
    QoUtils::receiveReport(4, "again", 27);
    step();
    // An answer does not use the callback up, as "again" shows; the slot empties when a message
    // without a callback is shown.
    QoUtils::showMessage("empties the slot");
    QoUtils::receiveReport(5, "dropped", 27);
    step();
    EXPECT_THAT(heard_, ElementsAre("second2new", "second4again"));
}

TEST_F(BridgeReportsTest, ACallbackMayStartTheNextAction) {
    auto captured = std::make_shared<int>();
    const std::weak_ptr<int> alive = captured;
    // The callback holds the sole ownership of captured, so alive expires once the function object
    // is destroyed. Replacing the callback from inside must not destroy the one still running.
    QoUtils::showMessageYesNo("", 0, [this, &alive, captured = std::move(captured)](int, const std::string& data) {
        QoUtils::showMessageYesNo("", 0, noteAs("next"));
        QoUtils::receiveReport(2, "b", 3);
        heard_.push_back(data + (alive.expired() ? " destroyed" : " alive"));
    });
    QoUtils::receiveReport(1, "a", 3);
    step(2);
    EXPECT_THAT(heard_, ElementsAre("a alive", "next2b"));
}

}
}
