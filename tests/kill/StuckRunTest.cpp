// A run of the player that waits inside a frame, so that no frame's top comes round to see a signal, still ends on
// SIGTERM, and leaves no temporary data folder behind.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <thread>

#include "platform/desktop/EndingSignals.h"
#include "tests/autoplay/Player.h"

namespace pellora {
namespace {

/// Ten times the grace, counted in naps: then the frame ends after all, and the run with status 0, so that the test
/// cannot wait forever and a watchdog whose waits have grown long is caught.
constexpr auto kNap = std::chrono::milliseconds(100);
constexpr int kMostNaps = 10 * (EndingSignals::kTick * EndingSignals::kFrameGraceTicks / kNap);

/// Sends its data folder down the pipe from inside a frame, and stays in that frame. Any other end is status 0.
[[noreturn]] void getStuck(int pipe) {
    try {
        const EndingSignals endingSignals;
        Player player(RunOptions{});
        player.launch();
        player.setAfterFrame([&] {
            const std::string& folder = player.getOptions().dataDir;
            if (write(pipe, folder.data(), folder.size()) < 0) return;
            close(pipe);
            for (int nap = 0; nap < kMostNaps; ++nap) std::this_thread::sleep_for(kNap);
        });
        player.runFrame();
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
    }
    _exit(EXIT_SUCCESS);
}

TEST(StuckRunTest, ASignalEndsARunStuckInAFrameAndItsDataFolderGoes) {
    int ends[2] = {};
    ASSERT_EQ(pipe(ends), 0);
    const pid_t child = fork();
    if (child == 0) {
        close(ends[0]);
        getStuck(ends[1]);
    }
    close(ends[1]);
    std::string folder;
    char buffer[256];
    for (ssize_t got; (got = read(ends[0], buffer, sizeof buffer)) > 0;) folder.append(buffer, got);
    close(ends[0]);
    ASSERT_TRUE(!folder.empty() && std::filesystem::exists(folder)) << folder;

    kill(child, SIGTERM);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == EXIT_FAILURE) << "ended with status " << status;
    EXPECT_FALSE(std::filesystem::exists(folder));
}

}
}
