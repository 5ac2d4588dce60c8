// Keeps a pile-up of sounds under full scale without touching anything that fits. It looks a few milliseconds ahead:
// the gain falls in a straight line to what the loudest frame of that stretch needs, and rises back slowly, so a peak
// is neither clipped nor heard to pump.
#pragma once

#include <cstddef>
#include <vector>

namespace pellora {

class Limiter {
public:
    /// `lookAhead` frames, at least one, is also how late each frame comes out; the gain climbs back from 0 to 1 in
    /// `releaseFrames`.
    Limiter(std::size_t channels, std::size_t lookAhead, std::size_t releaseFrames, float ceiling);

    /// Takes the newest frame and puts in its place the one from `lookAhead - 1` frames ago, brought under the ceiling.
    void process(float* frame);

private:
    float takeRequiredGain(const float* frame);
    /// Finds the least gain that the last `lookAhead` frames asked for, and how long ago.
    void findLeastRequired();

    std::size_t channels_;
    std::size_t lookAhead_;
    float release_;
    float ceiling_;
    std::vector<float> delayed_;
    std::vector<float> required_;
    std::vector<float> held_;
    std::size_t at_ = 0;
    float least_ = 1;
    std::size_t leastAge_ = 0;
    float hold_ = 1;
    /// The sum of `held_`, whose mean is the gain.
    double heldSum_;
};

}  // namespace pellora
