#include "engine/core/Worker.h"

#include <gmock/gmock.h>

#include <latch>
#include <new>
#include <semaphore>
#include <stdexcept>

#include "tests/support/EngineTest.h"

namespace pellora {
namespace {

using ::testing::ElementsAre;
using ::testing::Pair;

using TestWorker = Worker<std::string>;

/// A job that makes its key.
TestWorker::Job makes(std::string key) {
    return [key = std::move(key)](const std::stop_token&) { return key; };
}

/// A job that makes its key once it has started and `held` lets it go.
TestWorker::Job makesWhenLetGo(std::string key, std::latch& started, std::binary_semaphore& held) {
    return [key = std::move(key), &started, &held](const std::stop_token&) {
        started.count_down();
        held.acquire();
        return key;
    };
}

/// The keys of what the jobs made, in the order they ended, and "-" for one that made nothing.
std::vector<std::string> takeKeys(TestWorker& worker) {
    worker.waitUntilIdle();
    std::vector<std::string> keys;
    for (const auto& [key, made] : worker.takeDone()) keys.push_back(made ? key : key + "-");
    return keys;
}

class WorkerThreadsTest : public EngineTest {};

TEST_F(WorkerThreadsTest, WhatAJobThrowsEndsThatJobLoggedAndTheNextOnesRun) {
    TestWorker worker("the test worker");
    worker.add("memory", [](const std::stop_token&) -> std::string { throw std::bad_alloc(); });
    worker.add("after", makes("after"));
    worker.add("runtime", [](const std::stop_token&) -> std::string { throw std::runtime_error("no disk"); });
    worker.add("last", makes("last"));
    EXPECT_THAT(takeKeys(worker), ElementsAre("memory-", "after", "runtime-", "last"));
    EXPECT_EQ(countLogged("the test worker gave up memory: std::bad_alloc"), 1);
    EXPECT_EQ(countLogged("the test worker gave up runtime: no disk"), 1);
}

// While a job runs or what it made waits, its key is taken; a waiting job moves to where it is added again.
TEST_F(WorkerThreadsTest, JobsRunInTheirOrderUrgentOnesFirstAndOneAtATimeForAKey) {
    TestWorker worker("the test worker");
    std::latch started(1);
    std::binary_semaphore held(0);
    ASSERT_TRUE(worker.add("held", makesWhenLetGo("held", started, held)));
    started.wait();
    worker.add("b", makes("b"));
    worker.add("c", makes("c"));
    worker.add("urgent", makes("urgent"), true);
    EXPECT_TRUE(worker.add("b", makes("b")));
    EXPECT_FALSE(worker.add("held", makes("twice")));
    held.release();
    EXPECT_THAT(takeKeys(worker), ElementsAre("held", "urgent", "c", "b"));

    worker.add("waits", makes("waits"));
    worker.waitUntilIdle();
    EXPECT_FALSE(worker.add("waits", makes("again"))) << "what it made waits to be taken";
    EXPECT_THAT(worker.takeDone(), ElementsAre(Pair("waits", std::optional<std::string>("waits"))));
    EXPECT_TRUE(worker.add("waits", makes("again")));
    EXPECT_THAT(takeKeys(worker), ElementsAre("waits"));
}

/// A job that runs until it is given up, and says whether it was.
TestWorker::Job runsUntilGivenUp(std::latch& started) {
    return [&started](const std::stop_token& giveUp) {
        started.count_down();
        std::binary_semaphore done(0);
        const std::stop_callback wake(giveUp, [&] { done.release(); });
        done.acquire();
        return std::string("given up");
    };
}

TEST_F(WorkerThreadsTest, AForgottenOrStoppedJobIsGivenUpAndWhatItMadeIsDropped) {
    TestWorker worker("the test worker");
    std::latch started(1);
    worker.add("forgotten", runsUntilGivenUp(started));
    worker.add("dropped", makes("dropped"));
    started.wait();
    worker.forget("dropped");
    worker.forget("forgotten");
    EXPECT_THAT(takeKeys(worker), ElementsAre());
    EXPECT_TRUE(worker.add("forgotten", makes("forgotten"))) << "forgotten, it may be added again";
    EXPECT_THAT(takeKeys(worker), ElementsAre("forgotten"));

    std::latch startedAgain(1);
    worker.add("stopped", runsUntilGivenUp(startedAgain));
    bool hasRun = false;
    worker.add("never", [&hasRun](const std::stop_token&) {
        hasRun = true;
        return std::string("never");
    });
    startedAgain.wait();
    worker.stop();
    EXPECT_FALSE(hasRun);
    EXPECT_FALSE(worker.isRunning());
    EXPECT_THAT(worker.takeDone(), ElementsAre());
    worker.add("restarted", makes("restarted"));
    EXPECT_TRUE(worker.isRunning());
    EXPECT_THAT(takeKeys(worker), ElementsAre("restarted"));
}

}  // namespace
}  // namespace pellora
