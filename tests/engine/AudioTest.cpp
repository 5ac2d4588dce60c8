#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <mutex>
#include <vector>

#include "engine/audio/AudioEngine.h"
#include "engine/audio/SoundLength.h"
#include "tests/support/EngineTest.h"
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
        EXPECT_EQ(id, AudioEngine::kInvalidId);
        EXPECT_EQ(countLogged(file), 1);
        audio_.pause(id);
        audio_.resume(id);
        audio_.setVolume(id, 1);
        audio_.stop(id);
        EXPECT_EQ(audio_.getState(id), AudioState::Unknown);
    }
}

TEST(SoundLengthTest, AnOggFileLastsToItsLastPage) {
    const auto page = [](char samplesOver256, const std::string& body) {
        std::string header = "OggS" + std::string(22, '\0') + '\1' + static_cast<char>(body.size());
        header[7] = samplesOver256;
        return header + body;
    };
    const std::string rate1024 = "\1vorbis" + std::string(6, '\0') + '\4' + std::string(2, '\0');
    const std::string file = page(0, rate1024) + page(4, "sound") + page(10, "OggS by chance");

    EXPECT_EQ(measureSoundLength(file), 2.5);
    EXPECT_EQ(measureSoundLength(file.substr(0, file.size() - 1)), std::nullopt);
    EXPECT_EQ(measureSoundLength(page(4, "another codec")), std::nullopt);
}

/// Waits for the mixing thread to put out that level, while frames run.
bool hears(int level) {
    static std::atomic<int> latest;
    latest = -1;
    Mix_SetPostMix([](void*, Uint8* samples, int) { latest = *reinterpret_cast<Sint16*>(samples); }, nullptr);
    for (int i = 0; i < 1000; ++i) {
        if (latest >= 0 && std::abs(latest - level) < 50) return true;
        SDL_Delay(5);
        Director::instance().runFrame(false);
    }
    return false;
}

/// Keeps every sample that the mixing thread puts out from its start to its end.
class Recording {
public:
    Recording() { Mix_SetPostMix(keep, this); }
    ~Recording() { Mix_SetPostMix(nullptr, nullptr); }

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
        int channels = 0;
        Mix_QuerySpec(nullptr, nullptr, &channels);
        const std::scoped_lock lock(mutex_);
        int largest = 0;
        for (std::size_t i = channels; i < samples_.size(); ++i) {
            largest = std::max(largest, std::abs(samples_[i] - samples_[i - channels]));
        }
        return largest;
    }

private:
    static void keep(void* self, Uint8* bytes, int length) {
        auto& recording = *static_cast<Recording*>(self);
        const auto* samples = reinterpret_cast<const Sint16*>(bytes);
        const std::scoped_lock lock(recording.mutex_);
        recording.samples_.insert(recording.samples_.end(), samples, samples + length / sizeof(Sint16));
    }

    std::mutex mutex_;
    std::vector<int> samples_;
};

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

TEST_F(AudioTest, ADeviceMixesEffectsWithStreamedMusic) {
    ASSERT_TRUE(openDeviceWith("dummy"));
    assets_.write("hum.wav", makeWave(1, 1000));
    assets_.write("music.wav", makeWave(20, 8000));

    const int music = audio_.play("music.wav", true, 0.5f, true);
    EXPECT_TRUE(Mix_PlayingMusic());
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

TEST_F(AudioTest, StoppedSoundsGlideOutAndTheNextTrackWaitsForTheSilence) {
    ASSERT_TRUE(openDeviceWith("dummy"));
    assets_.write("hum.wav", makeWave(10, 3000));
    assets_.write("music.wav", makeWave(20, 8000));
    assets_.write("next.wav", makeWave(20, 5000, 0.05));
    const int music = audio_.play("music.wav", true, 1, true);
    audio_.play("hum.wav", true);
    ASSERT_TRUE(hears(11000));

    Recording recording;
    audio_.uncache("hum.wav");
    EXPECT_TRUE(recording.reaches(8000));
    audio_.stop(music);
    const int next = audio_.play("next.wav", true, 1, true);
    EXPECT_EQ(audio_.getState(music), AudioState::Unknown);
    EXPECT_EQ(audio_.getState(next), AudioState::Playing);
    EXPECT_TRUE(recording.reaches(5000));
    EXPECT_LT(recording.largestStep(), 100);
}

}
}
