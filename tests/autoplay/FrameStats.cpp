#include "tests/autoplay/FrameStats.h"

#include <GLES2/gl2.h>
#include <sys/resource.h>

#include <algorithm>

#include "engine/core/Text.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Director.h"

namespace pellora {
namespace {

using Stopwatch = std::chrono::steady_clock;

float millisecondsSince(Stopwatch::time_point start) {
    return std::chrono::duration<float, std::milli>(Stopwatch::now() - start).count();
}

std::string describe(const char* what, std::vector<float> samples) {
    if (samples.empty()) return {};
    std::ranges::sort(samples);
    const auto percentile = [&](std::size_t share) { return samples[(samples.size() - 1) * share / 100]; };
    return format("%-12s median %6.2f   99%% %6.2f   worst %6.2f\n", what, percentile(50), percentile(99),
                  percentile(100));
}

}

void FrameStats::runTimedFrame() {
    const auto start = Stopwatch::now();
    Director::instance().runFrame(false);
    logicMilliseconds_.push_back(millisecondsSince(start));
    Director::instance().drawScene();
    glFinish();
    frameMilliseconds_.push_back(millisecondsSince(start));
    drawCalls_.push_back(static_cast<float>(Renderer::instance().getDrawCallCount()));
}

std::string FrameStats::report(double gameSeconds) const {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return describe("logic ms", logicMilliseconds_) + describe("frame ms", frameMilliseconds_) +
           describe("draw calls", drawCalls_) +
           format("%.0f frames, %.0f game seconds, %.1f for each real one; peak memory %ld MB\n", gameSeconds * 60,
                  gameSeconds, gameSeconds * 1000 / millisecondsSince(start_), usage.ru_maxrss / 1024);
}

}
