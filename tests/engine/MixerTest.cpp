#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>
#include <vector>

#include "engine/audio/Limiter.h"
#include "engine/audio/Mixer.h"
#include "tests/support/Allocations.h"

namespace pellora {
namespace {

/// At this rate a glide and the look-ahead take 5 frames, and copies of one sound are spread by 30.
constexpr int kRate = 1000;
constexpr int kGlideFrames = 5;
constexpr std::size_t kLate = kGlideFrames - 1;
constexpr int kSpreadFrames = 30;
constexpr int kFullScale = std::numeric_limits<std::int16_t>::max();
/// Less than some parts mix at once, so that mixing in parts is seen too.
constexpr std::size_t kMostFrames = 64;

class MixerTest : public ::testing::TestWithParam<int> {
protected:
    /// `frames` of `level` in every channel.
    std::shared_ptr<std::vector<std::int16_t>> makeSound(int frames, int level) const {
        return std::make_shared<std::vector<std::int16_t>>(frames * channels_, static_cast<std::int16_t>(level));
    }

    void add(int id, const std::shared_ptr<std::vector<std::int16_t>>& sound, bool loop = false, float volume = 1) {
        EXPECT_TRUE(mixer_.add(id, *sound, sound, loop, volume));
    }

    /// One channel's samples of the next `frames`, past the limiter's look-ahead.
    std::vector<int> mix(int frames, int channel = 0) {
        std::vector<std::int16_t> samples(frames * channels_);
        mixer_.mix(samples.data(), samples.size());
        std::vector<int> heard;
        heard.reserve(frames);
        for (int frame = 0; frame < frames; ++frame) heard.push_back(samples[frame * channels_ + channel]);
        return heard;
    }

    /// Mixes until what was changed before is heard to begin.
    void skipLookAhead() { mix(kLate); }

    static int largestStep(const std::vector<int>& samples, int from) {
        int largest = 0;
        for (std::size_t i = 1; i < samples.size(); ++i)
            largest = std::max(largest, std::abs(samples[i] - samples[i - 1]));
        return std::max(largest, std::abs(samples.front() - from));
    }

    std::size_t channels_ = static_cast<std::size_t>(GetParam());
    Mixer mixer_{GetParam(), kRate, kMostFrames};
};

TEST_P(MixerTest, SoundsAddUpAtTheirVolumesInEveryChannel) {
    add(1, makeSound(100, 1000));
    add(2, makeSound(100, 3000), false, 0.5f);
    skipLookAhead();
    for (std::size_t channel = 0; channel < channels_; ++channel) EXPECT_EQ(mix(1, channel)[0], 2500);
    EXPECT_EQ(mix(10), std::vector<int>(10, 2500));

    // A volume out of range is taken as its nearest bound, NaN as 0.
    mixer_.setVolume(1, NAN);
    mixer_.setVolume(2, 7);
    mix(kGlideFrames + kLate);
    EXPECT_EQ(mix(3), std::vector<int>(3, 3000));
}

TEST_P(MixerTest, EveryChangeGlidesAndAStoppedSoundIsHandedBackOnceSilent) {
    const auto music = makeSound(1000, 10000);
    add(1, music, true);
    add(2, makeSound(1000, 5000), true);
    skipLookAhead();
    EXPECT_EQ(mix(1)[0], 15000);

    struct Change {
        const char* what;
        void (*apply)(Mixer&);
        int heard;
    };
    const Change changes[] = {
        {"pause", [](Mixer& m) { m.setPaused(1, true); }, 5000},
        {"resume", [](Mixer& m) { m.setPaused(1, false); }, 15000},
        {"volume", [](Mixer& m) { m.setVolume(2, 0.2f); }, 11000},
        {"stop", [](Mixer& m) { m.stop(1); }, 1000},
        {"stop all", [](Mixer& m) { m.stopAll(); }, 0},
    };
    int level = 15000;
    for (const Change& change : changes) {
        change.apply(mixer_);
        const std::vector<int> heard = mix(kGlideFrames + kLate + 2);
        EXPECT_EQ(heard.back(), change.heard) << change.what;
        // A change of 10000 spread over the glide moves 2000 a frame.
        EXPECT_LE(largestStep(heard, level), 2000) << change.what;
        EXPECT_GT(largestStep(heard, level), 0) << change.what;
        level = heard.back();
    }
    EXPECT_EQ(mixer_.takeEnded().size(), 2u);
    EXPECT_EQ(mixer_.countSounds(), 0);
    EXPECT_FALSE(mixer_.isSilent());  // until the look-ahead has run dry
    mix(kGlideFrames);
    EXPECT_TRUE(mixer_.isSilent());
}

TEST_P(MixerTest, APausedSoundHoldsItsPlaceAndEndsIfStoppedMeanwhile) {
    auto ramp = std::make_shared<std::vector<std::int16_t>>();
    for (int frame = 0; frame < 100; ++frame)
        ramp->insert(ramp->end(), channels_, static_cast<std::int16_t>(frame * 10));
    add(1, ramp);
    mix(20);
    mixer_.setPaused(1, true);
    mix(50);
    EXPECT_FALSE(mixer_.isSilent());
    mixer_.setPaused(1, false);
    mixer_.setPaused(1, true);  // before the mixing thread has seen it: still paused
    mix(50);
    mixer_.setPaused(1, false);
    const std::vector<int> resumed = mix(kGlideFrames + kLate + 1);
    // It glided out around frame 20 and resumed from where it fell silent.
    EXPECT_NEAR(resumed.back(), 10 * (20 + kLate + 2 * kGlideFrames + 1), 10 * kGlideFrames);

    mixer_.setPaused(1, true);
    mix(kGlideFrames + kLate);
    mixer_.stop(1);
    mix(1);
    EXPECT_EQ(mixer_.takeEnded().size(), 1u);
}

TEST_P(MixerTest, CopiesStartedTogetherAreSpreadAndAPileUpStaysUnderFullScale) {
    const auto boom = makeSound(200, 20000);
    add(1, boom);
    add(2, boom);
    skipLookAhead();
    EXPECT_EQ(mix(kSpreadFrames - kGlideFrames), std::vector<int>(kSpreadFrames - kGlideFrames, 20000));

    for (int id = 3; id < 13; ++id) add(id, makeSound(200, 20000 - id));
    int loudest = 0;
    for (const int sample : mix(300)) loudest = std::max(loudest, std::abs(sample));
    EXPECT_LT(loudest, kFullScale);
    EXPECT_GT(loudest, 25000);
}

TEST_P(MixerTest, AThirdCopyStartedWithTheSecondIsSpreadFromIt) {
    const auto pip = makeSound(200, 1000);
    for (int id = 1; id <= 3; ++id) add(id, pip);
    skipLookAhead();
    const std::vector<int> heard = mix(3 * kSpreadFrames);
    EXPECT_EQ(heard[kSpreadFrames / 2], 1000);
    EXPECT_EQ(heard[kSpreadFrames + kSpreadFrames / 2], 2000);
    EXPECT_EQ(heard[2 * kSpreadFrames + kSpreadFrames / 2], 3000);
}

TEST_P(MixerTest, NoMoreThanTheLimitOfSoundsIsHeardAndEffectsMakeRoomForATrack) {
    const auto hum = makeSound(10, 1);
    for (int id = 0; id < Mixer::kSoundLimit; ++id) add(id, makeSound(10, 1), true);  // apart, so none is spread
    EXPECT_FALSE(mixer_.add(99, *hum, hum, true, 1));
    mixer_.stop(0);
    EXPECT_FALSE(mixer_.add(99, *hum, hum, true, 1));  // a sound gliding out still counts
    mix(kGlideFrames + 1);
    EXPECT_EQ(mixer_.takeEnded().size(), 1u);
    EXPECT_TRUE(mixer_.add(99, *hum, hum, true, 1));

    const auto music = makeSound(100, 5000);
    const auto next = makeSound(100, 3000);
    EXPECT_TRUE(mixer_.add(100, *music, music, true, 1, false, Mixer::Kind::Track));
    // Added while the first track's room is still made: an effect that is already gliding out is not chosen again.
    EXPECT_TRUE(mixer_.add(101, *next, next, true, 1, false, Mixer::Kind::Track));
    skipLookAhead();
    EXPECT_EQ(mix(kGlideFrames + 1).back(), 5000 + 3000 + Mixer::kSoundLimit - 2);
    EXPECT_EQ(mixer_.takeEnded().size(), 2u);
    EXPECT_EQ(mixer_.countSounds(), Mixer::kSoundLimit);
}

TEST_P(MixerTest, ASoundAddedPausedIsSilentUntilResumed) {
    const auto hum = makeSound(100, 5000);
    EXPECT_TRUE(mixer_.add(1, *hum, hum, false, 1, true));
    EXPECT_EQ(mix(20), std::vector<int>(20, 0));
    EXPECT_FALSE(mixer_.isSilent());  // it holds its place
    mixer_.setPaused(1, false);
    EXPECT_EQ(mix(kGlideFrames + kLate + 1).back(), 5000);
}

TEST_P(MixerTest, MixingAllocatesNothing) {
    add(1, makeSound(500, 1000), true);
    add(2, makeSound(500, 2000));
    std::vector<std::int16_t> samples(1000 * channels_);
    const AllocationCount allocations;
    mixer_.mix(samples.data(), samples.size());  // in parts, as it asks more than `kMostFrames`
    EXPECT_EQ(allocations.get(), 0);
    EXPECT_EQ(samples.back(), 1000);
}

TEST(LimiterTest, ThePeakIsBroughtUnderTheCeilingAndTheGainGlidesBack) {
    constexpr std::size_t kLookAhead = 5;
    constexpr std::size_t kRelease = 100;
    Limiter limiter(1, kLookAhead, kRelease, 1);
    std::vector<float> heard;
    for (int frame = 0; frame < 300; ++frame) {
        float sample = frame < 20 ? 2.0f : 0.5f;
        limiter.process(&sample);
        heard.push_back(sample);
    }
    // Once the peak has passed, the gain climbs from a half to 1 in a straight line over the release.
    const std::size_t pastPeak = 20 + kLookAhead;
    float largestRise = 0;
    for (std::size_t frame = 0; frame < heard.size(); ++frame) {
        EXPECT_LE(heard[frame], 1.0f) << frame;
        if (frame > pastPeak) largestRise = std::max(largestRise, heard[frame] - heard[frame - 1]);
    }
    EXPECT_NEAR(heard[pastPeak + kRelease / 4], 0.5f * (0.5f + 0.25f), 0.02f);
    EXPECT_LE(largestRise, 0.5f / kRelease + 1e-4f);
    EXPECT_FLOAT_EQ(heard.back(), 0.5f);
}

INSTANTIATE_TEST_SUITE_P(Channels, MixerTest, ::testing::Values(1, 2, 6));

}  // namespace
}  // namespace pellora
