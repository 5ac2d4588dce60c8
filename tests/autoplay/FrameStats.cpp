/*
 * Collects one sample of logic time, frame time and draw calls for each timed frame, and sums them
 * up as text. `runTimedFrame` appends the samples, and `report` sorts copies of them to find the
 * median, the 99th percentile and the worst. Sound is timed beside this by a listener that
 * `openDevices` installs, whose figures sit in one record behind a mutex, shared by the whole
 * process and not kept for each object.
 */
#include "tests/autoplay/FrameStats.h"

#include <GLES2/gl2.h>
#include <sys/resource.h>

#include <algorithm>
#include <cstdlib>
#include <mutex>

#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioEngine.h"
#include "engine/core/Text.h"
#include "engine/render/Renderer.h"
#include "engine/render/WarmUp.h"
#include "engine/scene/Director.h"

namespace pellora {
namespace {

constexpr float kLogicBudget = 2;
constexpr float kFrameBudget = 16.7f;
constexpr float kDrawCallBudget = 100;

using Stopwatch = std::chrono::steady_clock;

float millisecondsSince(Stopwatch::time_point start) {
    return std::chrono::duration<float, std::milli>(Stopwatch::now() - start).count();
}

/// How late the sound card's buffers come: a buffer that waits past its own length is heard as a skip.
struct SoundBuffers {
    // Held by both the listener and the report, so that they may run on different threads.
    std::mutex mutex;
    Stopwatch::time_point last;
    float longestWait = 0;  // ms
    float length = 0;       // ms
};
SoundBuffers s_soundBuffers;

void timeSoundBuffer(std::span<const std::int16_t> samples, int channels, int rate) {
    const std::scoped_lock lock(s_soundBuffers.mutex);
    // The length is 0 until the first buffer has come, so that one only starts the watch and
    // measures no wait.
    if (s_soundBuffers.length > 0) {
        s_soundBuffers.longestWait = std::max(s_soundBuffers.longestWait, millisecondsSince(s_soundBuffers.last));
    }
    s_soundBuffers.last = Stopwatch::now();
    // The samples of all channels are counted together: 1764 samples in 2 channels at 44100 Hz
    // last 1764000 / 88200 = 20 ms.
    s_soundBuffers.length = static_cast<float>(samples.size()) * 1000 / static_cast<float>(channels * rate);
}

// Takes the samples by value, so that sorting leaves the frames' own order alone.
std::string describe(const char* what, std::vector<float> samples, float budget) {
    if (samples.empty()) return {};
    std::ranges::sort(samples);
    // Rounds the index down: of 200 samples, 99% picks index 199 * 99 / 100 = 197, and 100% the
    // last one.
    const auto percentile = [&](std::size_t share) { return samples[(samples.size() - 1) * share / 100]; };
    const auto over = samples.end() - std::ranges::upper_bound(samples, budget);
    return format("%-12s median %6.2f   99%% %6.2f   worst %6.2f   %td over %g\n", what, percentile(50), percentile(99),
                  percentile(100), over, budget);
}

}

void FrameStats::openDevices() {
    warmUpRenderer();
    // Waits for the warm-up to end, or its GL work would be charged to the first timed frame.
    glFinish();
    setenv("SDL_AUDIODRIVER", "dummy", 0);  // unless another is asked for, such as the disk to record the mix
    AudioEngine::instance().openDevice();
    AudioDevice::setListener(timeSoundBuffer);
}

double FrameStats::getPeakMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    // Linux counts `ru_maxrss` in kilobytes: 204800 give 200 MB.
    return static_cast<double>(usage.ru_maxrss) / 1024;
}

void FrameStats::runTimedFrame() {
    const auto start = Stopwatch::now();
    const Renderer& renderer = Renderer::instance();
    const int earlierCalls = renderer.getDrawCallCount();
    Director::instance().runFrame(false);
    const int paintingCalls =
        renderer.getDrawCallCount() - earlierCalls;  // into render textures, by touches and timers
    logicMilliseconds_.push_back(millisecondsSince(start));
    Director::instance().drawScene();
    // GL calls may return before their work is done, so the frame's time is taken only after this.
    glFinish();
    frameMilliseconds_.push_back(millisecondsSince(start));
    drawCalls_.push_back(static_cast<float>(paintingCalls + renderer.getDrawCallCount()));
}

std::string FrameStats::report(double gameSeconds) const {
    // The last line counts all game time, timed or not: 180 game seconds in 20 real ones read as
    // 10800 frames and 9.0 for each real second.
    return describe("logic ms", logicMilliseconds_, kLogicBudget) +
           describe("frame ms", frameMilliseconds_, kFrameBudget) +
           describe("draw calls", drawCalls_, kDrawCallBudget) +
           format("%.0f frames, %.0f game seconds, %.1f for each real one; peak memory %.0f MB\n", gameSeconds * 60,
                  gameSeconds, gameSeconds * 1000 / millisecondsSince(start_), getPeakMegabytes()) +
           describeSoundBuffers();
}

std::string FrameStats::describeSoundBuffers() {
    const std::scoped_lock lock(s_soundBuffers.mutex);
    if (s_soundBuffers.length == 0) return "";
    return format("sound buffers of %.1f ms, the longest wait between two %.1f ms\n", s_soundBuffers.length,
                  s_soundBuffers.longestWait);
}

}
