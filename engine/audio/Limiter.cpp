#include "engine/audio/Limiter.h"

#include <algorithm>
#include <cmath>

namespace pellora {

Limiter::Limiter(std::size_t channels, std::size_t lookAhead, std::size_t releaseFrames, float ceiling)
    : channels_(std::max<std::size_t>(channels, 1)),
      lookAhead_(std::max<std::size_t>(lookAhead, 1)),
      release_(1.0f / static_cast<float>(std::max<std::size_t>(releaseFrames, 1))),
      ceiling_(ceiling),
      delayed_(lookAhead_ * channels_),
      required_(lookAhead_, 1),
      held_(lookAhead_, 1),
      heldSum_(static_cast<double>(lookAhead_)) {}

void Limiter::process(float* frame) {
    // Every gain that is averaged into a frame's gain is at most what that frame required: the mean is too.
    const float required = takeRequiredGain(frame);
    if (required <= least_) {
        least_ = required;
        leastAge_ = 0;
    } else if (++leastAge_ >= lookAhead_) {
        findLeastRequired();
    }
    hold_ = std::min(least_, hold_ + release_);
    heldSum_ += hold_ - held_[at_];
    held_[at_] = hold_;
    const float gain = std::min(1.0f, static_cast<float>(heldSum_ / static_cast<double>(lookAhead_)));

    float* delayed = &delayed_[at_ * channels_];
    at_ = (at_ + 1) % lookAhead_;
    const float* oldest = &delayed_[at_ * channels_];
    std::copy(frame, frame + channels_, delayed);
    for (std::size_t channel = 0; channel < channels_; ++channel) frame[channel] = oldest[channel] * gain;
}

float Limiter::takeRequiredGain(const float* frame) {
    float peak = 0;
    for (std::size_t channel = 0; channel < channels_; ++channel) peak = std::max(peak, std::abs(frame[channel]));
    const float required = peak > ceiling_ ? ceiling_ / peak : 1;
    required_[at_] = required;
    return required;
}

void Limiter::findLeastRequired() {
    // Ages count back from the newest, at `at_`; of equal gains the youngest is kept, as it stays longest.
    least_ = 1;
    leastAge_ = 0;
    for (std::size_t age = 0; age < lookAhead_; ++age) {
        const float required = required_[(at_ + lookAhead_ - age) % lookAhead_];
        if (required < least_) {
            least_ = required;
            leastAge_ = age;
        }
    }
}

}  // namespace pellora
