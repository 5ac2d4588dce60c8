// The watchdog that bounds the end after a signal, each end in a child process of its own.
#include "platform/desktop/EndingSignals.h"

#include <gmock/gmock.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <latch>
#include <vector>

namespace pellora {
namespace {

using ::testing::HasSubstr;
using ::testing::IsEmpty;
using namespace std::chrono_literals;
using Phase = EndingSignals::Phase;

/// A child's naps while it waits for the watchdog, in place of a clock.
constexpr auto kNap = 10ms;
/// Three times the longest end, counted in naps: a child that is still there then ends with `kOutlived`, so that the
/// test cannot wait forever and a watchdog whose waits have grown long is caught.
constexpr int kMostNaps = 3 * (EndingSignals::kTick * EndingSignals::kEndTicks / kNap);
constexpr int kOutlived = 3;

struct Ended {
    /// The exit status, or 128 and the signal.
    int status;
    std::string errors;
};

/// Runs `child` in a process of its own with its errors in a pipe, while `parent` gets its id.
Ended runChild(const std::function<int()>& child, const std::function<void(pid_t)>& parent = {}) {
    int errors[2] = {};
    EXPECT_EQ(pipe(errors), 0);
    const pid_t id = fork();
    if (id == 0) {
        dup2(errors[1], STDERR_FILENO);
        close(errors[0]);
        close(errors[1]);
        _exit(child());
    }
    close(errors[1]);
    if (parent) parent(id);
    Ended ended{-1, ""};
    char buffer[256];
    for (ssize_t got; (got = read(errors[0], buffer, sizeof buffer)) > 0;) ended.errors.append(buffer, got);
    close(errors[0]);
    int status = 0;
    EXPECT_EQ(waitpid(id, &status, 0), id);
    ended.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    return ended;
}

/// Naps until the watchdog has counted more than `ticks` since the signal; false if it never did.
bool waitForTicks(int ticks) {
    for (int nap = 0; nap < kMostNaps; ++nap) {
        if (EndingSignals::countTicks() > ticks) return true;
        std::this_thread::sleep_for(kNap);
    }
    return false;
}

[[noreturn]] void napUntilEnded() {
    for (int nap = 0; nap < kMostNaps; ++nap) std::this_thread::sleep_for(kNap);
    _exit(kOutlived);
}

TEST(EndingSignalsTest, AnEndIsCutOffOnlyOnceItsPhaseHasHadItsTime) {
    // The README's promise for a stuck frame.
    EXPECT_EQ(EndingSignals::kTick * EndingSignals::kFrameGraceTicks, 2s);
    struct Case {
        Phase phase;
        int ticks;
        const char* why;
    };
    constexpr int kGrace = EndingSignals::kFrameGraceTicks;
    constexpr int kEnd = EndingSignals::kEndTicks;
    const Case cases[] = {
        {Phase::Playing, kGrace - 1, nullptr},     {Phase::Playing, kGrace, "stuck in a frame"},
        {Phase::Starting, kGrace, nullptr},        {Phase::Starting, kEnd - 1, nullptr},
        {Phase::Starting, kEnd, "still starting"}, {Phase::Closing, kGrace, nullptr},
        {Phase::Closing, kEnd - 1, nullptr},       {Phase::Closing, kEnd, "still closing"},
    };
    for (const auto& [phase, ticks, why] : cases) {
        const std::optional<std::string_view> found = EndingSignals::findOverdue(phase, ticks);
        SCOPED_TRACE(::testing::Message() << static_cast<int>(phase) << " after " << ticks << " ticks");
        if (why) {
            EXPECT_THAT(std::string(found.value_or("")), HasSubstr(why));
        } else {
            EXPECT_FALSE(found) << *found;
        }
    }
}

// Starting and closing may take longer than a frame's grace; a further signal ends either at once.
TEST(EndingSignalsTest, AStartOrACloseLongerThanAFramesGraceGoesOnUnlessASecondSignalComes) {
    struct Case {
        bool hasStarted;
        bool isSignalledAgain;
        int status;
        const char* says;
    };
    const Case cases[] = {
        {false, false, EXIT_SUCCESS, nullptr},
        {true, false, EXIT_SUCCESS, nullptr},
        {false, true, EXIT_FAILURE, "ending at once on SIGINT: a further signal came while the game was starting"},
        {true, true, EXIT_FAILURE, "ending at once on SIGINT: a further signal came while the game was closing"},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(::testing::Message()
                     << "started " << each.hasStarted << ", signalled again " << each.isSignalledAgain);
        const Ended ended = runChild([&each] {
            const EndingSignals endingSignals;
            if (each.hasStarted) EndingSignals::takeRequest();
            raise(SIGTERM);
            if (each.hasStarted && EndingSignals::takeRequest() != SIGTERM) return EXIT_FAILURE;
            if (!waitForTicks(EndingSignals::kFrameGraceTicks)) return kOutlived;
            if (each.isSignalledAgain) {
                raise(SIGINT);
                napUntilEnded();
            }
            // The start's first frame sees the signal, and the close ends well.
            return EndingSignals::takeRequest() == SIGTERM ? EXIT_SUCCESS : EXIT_FAILURE;
        });
        EXPECT_EQ(ended.status, each.status) << ended.errors;
        if (each.says) {
            EXPECT_THAT(ended.errors, HasSubstr(each.says));
        } else {
            EXPECT_THAT(ended.errors, IsEmpty());
        }
    }
}

TEST(EndingSignalsTest, ACloseThatDoesNotEndIsCutOffAndSaysSo) {
    const Ended ended = runChild([]() -> int {
        const EndingSignals endingSignals;
        EndingSignals::takeRequest();
        raise(SIGTERM);
        EndingSignals::takeRequest();
        napUntilEnded();
    });
    EXPECT_EQ(ended.status, EXIT_FAILURE);
    EXPECT_THAT(ended.errors,
                HasSubstr("ending at once on SIGTERM: the game is still closing, 10.0 s after the signal"));
}

// A stop longer than the grace, once the watchdog counts and before the frame that sees the signal, is no stuck frame.
TEST(EndingSignalsTest, AProcessStoppedAndContinuedAfterASignalIsNotStuck) {
    int toParent[2] = {};
    int toChild[2] = {};
    ASSERT_EQ(pipe(toParent), 0);
    ASSERT_EQ(pipe(toChild), 0);
    const Ended ended = runChild(
        [&] {
            const EndingSignals endingSignals;
            EndingSignals::takeRequest();
            char byte = 0;
            // Ready for the signal, then counting it, and then continued after the stop.
            if (write(toParent[1], &byte, 1) != 1 || !waitForTicks(0) || write(toParent[1], &byte, 1) != 1 ||
                read(toChild[0], &byte, 1) != 1) {
                return EXIT_FAILURE;
            }
            // Still in the frame, while the watchdog counts on.
            if (!waitForTicks(EndingSignals::countTicks())) return kOutlived;
            return EndingSignals::takeRequest() == SIGTERM ? EXIT_SUCCESS : EXIT_FAILURE;
        },
        [&](pid_t child) {
            char byte = 0;
            ASSERT_EQ(read(toParent[0], &byte, 1), 1);
            kill(child, SIGTERM);
            ASSERT_EQ(read(toParent[0], &byte, 1), 1);
            kill(child, SIGSTOP);
            int status = 0;
            ASSERT_EQ(waitpid(child, &status, WUNTRACED), child);
            ASSERT_TRUE(WIFSTOPPED(status));
            std::this_thread::sleep_for(EndingSignals::kTick * EndingSignals::kFrameGraceTicks + 1s);
            kill(child, SIGCONT);
            ASSERT_EQ(write(toChild[1], &byte, 1), 1);
        });
    for (const int end : {toParent[0], toParent[1], toChild[0], toChild[1]}) close(end);
    EXPECT_EQ(ended.status, EXIT_SUCCESS) << ended.errors;
    EXPECT_THAT(ended.errors, IsEmpty());
}

// A folder that outlives the signals' handlers, as a static one does, goes before them; a child that was forked leaves
// its parent's folder alone.
TEST(EndingSignalsTest, TheFoldersOfTheProcessGoWhileItsSignalsAreStillAnswered) {
    const TemporaryFolder parents;
    const Ended ended = runChild([] {
        const TemporaryFolder childs;
        { const EndingSignals endingSignals; }
        return std::filesystem::exists(childs.path()) ? EXIT_FAILURE : EXIT_SUCCESS;
    });
    EXPECT_EQ(ended.status, EXIT_SUCCESS) << "the child's folder outlived its signals' handlers";
    EXPECT_TRUE(std::filesystem::exists(parents.path()));
}

// As when a remover in another process is killed halfway, or gives up at what this one removes.
TEST(EndingSignalsTest, AFolderGoesWholeThoughAnotherRemoverIsAtWorkInIt) {
    constexpr int kRounds = 10;
    constexpr int kFolders = 20;
    constexpr int kFilesInEach = 10;
    for (int round = 0; round < kRounds; ++round) {
        std::optional<TemporaryFolder> folder(std::in_place);
        const std::string root = folder->path();
        ASSERT_FALSE(root.empty());
        std::vector<std::filesystem::path> inner;
        for (int each = 0; each < kFolders; ++each) {
            inner.push_back(root + "/" + std::to_string(each));
            std::filesystem::create_directory(inner.back());
            for (int file = 0; file < kFilesInEach; ++file) std::ofstream(inner.back() / std::to_string(file)) << file;
        }
        std::latch start(2);
        std::thread rival([&] {
            start.arrive_and_wait();
            std::error_code ignored;
            for (std::size_t each = 0; each < inner.size() / 2; ++each)
                std::filesystem::remove_all(inner[each], ignored);
        });
        start.arrive_and_wait();
        folder.reset();
        rival.join();
        ASSERT_FALSE(std::filesystem::exists(root)) << "in round " << round;
    }
}

}
}
