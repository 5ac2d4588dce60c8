// Times the frames of a run, as a player's machine would spend them: logic, then drawing until the GL has finished.
#pragma once

#include <chrono>
#include <string>
#include <vector>

namespace pellora {

class FrameStats {
public:
    /// Warms up the GL and opens a sound card (silent, unless SDL_AUDIODRIVER asks for another), as the host does
    /// before its first frame.
    static void openDevices();
    /// The most that the process has had resident so far.
    static double getPeakMegabytes();

    void runTimedFrame();
    /// Without timed frames, only the run's speed and memory.
    std::string report(double gameSeconds) const;

private:
    static std::string describeSoundBuffers();

    std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
    std::vector<float> logicMilliseconds_;
    std::vector<float> frameMilliseconds_;
    std::vector<float> drawCalls_;
};

}
