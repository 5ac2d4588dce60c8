#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <mutex>
#include <vector>

#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioEngine.h"
#include "tests/support/EngineTest.h"
#include "tests/support/Ogg.h"
#include "tests/support/Wave.h"

namespace pellora {
namespace {

class AudioTest : public EngineTest {
protected:
    AudioTest() {
        assets_.write("pop.wav", makeWave(1));
        assets_.write("tune.wav", makeWave(2));
    }

    static bool openDeviceWith(const char* driver) {
        SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, driver, SDL_HINT_OVERRIDE);
        return AudioEngine::instance().openDevice();
    }

    AudioEngine& audio_ = AudioEngine::instance();
};

TEST_F(AudioTest, WithoutASoundCardASoundLastsItsLengthNotCountingPauses) {
    EXPECT_FALSE(openDeviceWith("none such"));
    EXPECT_EQ(countLogged("without sound"), 1);
    const int plain = audio_.play("pop.wav");
    const int paused = audio_.play("pop.wav", false, 0);
    const int looping = audio_.play("pop.wav", true);
    wait(0.5f);
    audio_.pause(paused);
    step(29);
    audio_.pause(paused);
    EXPECT_EQ(audio_.getState(plain), AudioState::Playing);
    step();
    EXPECT_EQ(audio_.getState(plain), AudioState::Unknown);

    wait(3);
    EXPECT_EQ(audio_.getState(paused), AudioState::Paused);
    audio_.resumeAll();
    step(29);
    EXPECT_EQ(audio_.getState(paused), AudioState::Playing);
    step();
    audio_.pauseAll();
    EXPECT_EQ(audio_.getState(paused), AudioState::Unknown);
    EXPECT_EQ(audio_.getState(looping), AudioState::Paused);
    EXPECT_GT(audio_.play("pop.wav"), looping);
}

TEST_F(AudioTest, TheMasterVolumeScalesWhatIsHeardAndKeepsOwnVolumes) {
    const int effect = audio_.play("pop.wav", false, 0.8f);
    const int music = audio_.play("tune.wav", true, 0.6f, true);

    audio_.setAllVolume(0.5f, music);
    EXPECT_FLOAT_EQ(audio_.getActualVolume(effect), 0.4f);
    EXPECT_FLOAT_EQ(audio_.getVolume(effect), 0.8f);
    EXPECT_FLOAT_EQ(audio_.getActualVolume(music), 0.6f);

    audio_.setVolume(effect, NAN);
    EXPECT_EQ(audio_.getVolume(effect), 0);
    audio_.setVolume(effect, 0.8f);
    audio_.setAllVolumeValue(-3);
    EXPECT_FLOAT_EQ(audio_.getActualVolume(effect), 0.4f);
    EXPECT_EQ(audio_.getActualVolume(audio_.play("pop.wav")), 0);
    EXPECT_EQ(audio_.getActualVolume(audio_.play("pop.wav", false, 1, true)), 1);

    audio_.setAllVolume(0);
    EXPECT_EQ(audio_.getActualVolume(music), 0);
}

TEST_F(AudioTest, ExceptionsAreSparedAndUnloadingStopsOnlyThatFile) {
    const int first = audio_.play("pop.wav");
    const int second = audio_.play("pop.wav");
    const int music = audio_.play("tune.wav", true);

    audio_.pauseAllExcept(music);
    audio_.resumeAllExcept(second);
    EXPECT_EQ(audio_.getState(first), AudioState::Playing);
    EXPECT_EQ(audio_.getState(second), AudioState::Paused);

    audio_.stopAllExcept({second, music});
    EXPECT_EQ(audio_.getState(first), AudioState::Unknown);
    EXPECT_EQ(audio_.getState(second), AudioState::Paused);
    audio_.uncache("pop.wav");
    EXPECT_EQ(audio_.getState(second), AudioState::Unknown);
    EXPECT_EQ(audio_.getState(music), AudioState::Playing);
}

TEST_F(AudioTest, AMissingOrMalformedFileIsLoggedOnceAndItsIdIsHarmless) {
    assets_.write("noise.ogg", "OggS and no more");
    for (const char* file : {"noise.ogg", "absent.ogg"}) {
        audio_.preload(file);
        const int id = audio_.play(file);
        step();
        EXPECT_EQ(audio_.getState(id), AudioState::Unknown);
        EXPECT_EQ(countLogged(file), 1);
        audio_.pause(id);
        audio_.resume(id);
        audio_.setVolume(id, 1);
        audio_.stop(id);
        EXPECT_EQ(audio_.getState(id), AudioState::Unknown);
    }
}

/// Keeps every sample that the card is sent from its start to its end, and when each buffer came.
class Recording {
public:
    Recording() {
        AudioDevice::setListener(
            [this](std::span<const std::int16_t> samples, int channels, int rate) { keep(samples, channels, rate); });
    }
    ~Recording() { AudioDevice::setListener({}); }

    /// Waits, while frames run, for the last sample kept to be near `level`.
    bool reaches(int level) {
        for (int i = 0; i < 1000; ++i) {
            {
                const std::scoped_lock lock(mutex_);
                if (!samples_.empty() && std::abs(samples_.back() - level) < 50) return true;
            }
            SDL_Delay(5);
            Director::instance().runFrame(false);
        }
        return false;
    }

    /// The largest change from one sample to the next of the same channel.
    int largestStep() {
        const std::scoped_lock lock(mutex_);
        int largest = 0;
        for (std::size_t i = channels_; i < samples_.size(); ++i) {
            largest = std::max(largest, std::abs(samples_[i] - samples_[i - channels_]));
        }
        return largest;
    }

    int loudest() {
        const std::scoped_lock lock(mutex_);
        int loudest = 0;
        for (const int sample : samples_) loudest = std::max(loudest, std::abs(sample));
        return loudest;
    }

    /// The longest time between two buffers, in buffers.
    double longestWait() {
        const std::scoped_lock lock(mutex_);
        return longestWait_ / bufferSeconds_;
    }

    /// Runs frames until the card has been sent that many more seconds.
    void listen(double seconds) {
        std::size_t until = 0;
        {
            const std::scoped_lock lock(mutex_);
            until =
                samples_.size() + static_cast<std::size_t>(seconds * static_cast<double>(channels_) / frameSeconds_);
        }
        for (int i = 0; i < 1000; ++i) {
            {
                const std::scoped_lock lock(mutex_);
                if (samples_.size() >= until) return;
            }
            SDL_Delay(5);
            Director::instance().runFrame(false);
        }
    }

    int last() {
        const std::scoped_lock lock(mutex_);
        return samples_.empty() ? -1 : samples_.back();
    }

private:
    void keep(std::span<const std::int16_t> samples, int channels, int rate) {
        const auto now = std::chrono::steady_clock::now();
        const std::scoped_lock lock(mutex_);
        if (!samples_.empty()) {
            longestWait_ = std::max(longestWait_, std::chrono::duration<double>(now - lastBuffer_).count());
        }
        lastBuffer_ = now;
        channels_ = static_cast<std::size_t>(channels);
        frameSeconds_ = 1.0 / rate;
        bufferSeconds_ = static_cast<double>(samples.size()) / channels / rate;
        samples_.insert(samples_.end(), samples.begin(), samples.end());
    }

    std::mutex mutex_;
    std::vector<int> samples_;
    std::size_t channels_ = 1;
    std::chrono::steady_clock::time_point lastBuffer_;
    double longestWait_ = 0;
    double bufferSeconds_ = 1;
    double frameSeconds_ = 1;
};

/// Waits for the card to be sent that level, while frames run.
bool hears(int level) {
    return Recording().reaches(level);
}

TEST_F(AudioTest, EffectsPreloadOnOtherThreadsAndPlayAtOnceEvenIfUnloadedMeanwhile) {
    ASSERT_TRUE(openDeviceWith("dummy"));
    assets_.write("hum.wav", makeWave(1, 1000));
    assets_.write("buzz.wav", makeWave(5, 3000));
    audio_.preload("hum.wav");
    audio_.preload("buzz.wav");
    audio_.uncache("buzz.wav");
    audio_.preload("buzz.wav");
    audio_.play("buzz.wav", true);  // perhaps before the decoder has it
    EXPECT_TRUE(hears(3000));
    step(10);
    audio_.play("hum.wav", true);
    EXPECT_TRUE(hears(4000));
}

TEST_F(AudioTest, ADeviceMixesEffectsWithMusic) {
    ASSERT_TRUE(openDeviceWith("dummy"));
    assets_.write("hum.wav", makeWave(1, 1000));
    assets_.write("music.wav", makeWave(20, 8000));

    const int music = audio_.play("music.wav", true, 0.5f, true);
    const int hum = audio_.play("hum.wav", true);
    audio_.play("hum.wav", true);
    EXPECT_TRUE(hears(6000));
    audio_.setAllVolume(0.5f, music);
    EXPECT_TRUE(hears(5000));
    audio_.pauseAllExcept(hum);
    EXPECT_TRUE(hears(500));
    audio_.resumeAll();
    audio_.uncache("hum.wav");
    EXPECT_TRUE(hears(4000));

    audio_.pause(music);
    audio_.stop(music);
    EXPECT_TRUE(hears(0));
    audio_.play("music.wav", true, 1, true);
    EXPECT_TRUE(hears(8000));
}

TEST_F(AudioTest, StoppedSoundsAndTracksGlideOut) {
    ASSERT_TRUE(openDeviceWith("dummy"));
    assets_.write("hum.wav", makeWave(10, 3000));
    assets_.write("music.wav", makeWave(20, 8000));
    assets_.write("next.wav", makeWave(20, 5000, 0.05));
    const int music = audio_.play("music.wav", true, 1, true);
    audio_.play("hum.wav", true);
    ASSERT_TRUE(hears(11000));
    // Heard before it is stopped: a stop that cut the sound would be in the recording.
    Recording recording;
    ASSERT_TRUE(recording.reaches(11000));

    audio_.uncache("hum.wav");
    EXPECT_TRUE(recording.reaches(8000));
    audio_.stop(music);
    const int next = audio_.play("next.wav", true, 1, true);
    EXPECT_EQ(audio_.getState(music), AudioState::Unknown);
    EXPECT_EQ(audio_.getState(next), AudioState::Playing);
    EXPECT_TRUE(recording.reaches(5000));
    EXPECT_LT(recording.largestStep(), 100);
}

TEST_F(AudioTest, PausingResumingAndQuittingGlide) {
    ASSERT_TRUE(openDeviceWith("dummy"));
    constexpr int kLevel = 20000;
    constexpr int kRate = 44100;  // the card's, so that nothing but the glide changes the level
    assets_.write("music.wav", makeWave(20, kLevel, 0, kRate));
    assets_.write("hum.wav", makeWave(20, 2000, 0, kRate));
    audio_.play("music.wav", true, 1, true);
    audio_.play("hum.wav", true);
    ASSERT_TRUE(hears(kLevel + 2000));
    Recording recording;
    ASSERT_TRUE(recording.reaches(kLevel + 2000));

    audio_.pauseAll();
    EXPECT_TRUE(recording.reaches(0));
    audio_.resumeAll();
    EXPECT_TRUE(recording.reaches(kLevel + 2000));
    audio_.shutDown();
    EXPECT_EQ(recording.last(), 0);
    // A gain goes from 0 to 1 over 5 ms.
    constexpr int kGlideFrames = kRate / 200;
    EXPECT_LE(recording.largestStep(), (kLevel + 2000) / kGlideFrames + 1);
}

TEST_F(AudioTest, APileUpOfLoudSoundsStaysUnderFullScaleAndOneAloneIsUntouched) {
    ASSERT_TRUE(openDeviceWith("dummy"));
    constexpr int kMusicLevel = 15000;
    constexpr int kEffectLevel = 23000;
    constexpr int kEffects = 10;
    constexpr int kRate = 44100;  // the card's, which the decoder then leaves as it is
    assets_.write("music.wav", makeWave(20, kMusicLevel, 0, kRate));
    for (int i = 0; i < kEffects; ++i) {
        assets_.write("boom" + std::to_string(i) + ".wav", makeWave(0.3 + 0.01 * i, kEffectLevel, 0.01, kRate));
        audio_.preload("boom" + std::to_string(i) + ".wav");
    }
    {
        Recording alone;
        audio_.play("boom0.wav");
        EXPECT_TRUE(alone.reaches(kEffectLevel));
        EXPECT_TRUE(alone.reaches(0));
        EXPECT_LE(std::abs(alone.loudest() - kEffectLevel), 1);
    }

    Recording pileUp;
    audio_.play("music.wav", true, 1, true);
    ASSERT_TRUE(pileUp.reaches(kMusicLevel));
    EXPECT_LE(std::abs(pileUp.loudest() - kMusicLevel), 1);
    for (int copy = 0; copy < 5; ++copy) audio_.play("boom0.wav");
    for (int i = 1; i < kEffects; ++i) audio_.play("boom" + std::to_string(i) + ".wav");
    pileUp.listen(0.5);
    EXPECT_TRUE(pileUp.reaches(kMusicLevel));
    EXPECT_LT(pileUp.loudest(), std::numeric_limits<std::int16_t>::max());
    EXPECT_GT(pileUp.loudest(), kMusicLevel + kEffectLevel / 2);
}

TEST_F(AudioTest, DecodingLongFilesNeverHoldsUpTheCard) {
    ASSERT_TRUE(openDeviceWith("dummy"));
    assets_.write("hum.wav", makeWave(20, 1000));
    Recording recording;
    audio_.play("hum.wav", true);
    ASSERT_TRUE(recording.reaches(1000));
    for (int i = 0; i < 3; ++i) {
        const std::string track = "track" + std::to_string(i) + ".ogg";
        assets_.write(track, makeOgg(40 + i, 2000, 22050));
        audio_.play(track, false, 0.5f);
        const std::string effect = "effect" + std::to_string(i) + ".ogg";
        assets_.write(effect, makeOgg(14, 4000));
        audio_.preload(effect);
    }
    // The three tracks at once, each heard at half its level once it is decoded.
    EXPECT_TRUE(recording.reaches(4000));
    EXPECT_LT(recording.longestWait(), 2);
}

}
}
