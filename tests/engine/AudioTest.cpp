#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <cstdlib>
#include <filesystem>
#include <limits>
#include <map>
#include <mutex>
#include <new>
#include <random>
#include <vector>

#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioEngine.h"
#include "engine/audio/Mixer.h"
#include "engine/audio/SoundDecoder.h"
#include "engine/core/Files.h"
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
    // A card opened and closed before leaves no sound system behind that a later opening would find.
    ASSERT_TRUE(openDeviceWith("dummy"));
    audio_.shutDown();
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

/// Keeps every sample that the card is sent from its start to its end, and counts the buffers.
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

    /// Runs frames until the card has been sent that many more buffers; false if it stops getting them.
    bool getsBuffers(int count) {
        int until = 0;
        {
            const std::scoped_lock lock(mutex_);
            until = buffers_ + count;
        }
        for (int i = 0; i < 1000; ++i) {
            {
                const std::scoped_lock lock(mutex_);
                if (buffers_ >= until) return true;
            }
            SDL_Delay(5);
            Director::instance().runFrame(false);
        }
        return false;
    }

private:
    void keep(std::span<const std::int16_t> samples, int channels, int rate) {
        const std::scoped_lock lock(mutex_);
        channels_ = static_cast<std::size_t>(channels);
        frameSeconds_ = 1.0 / rate;
        samples_.insert(samples_.end(), samples.begin(), samples.end());
        ++buffers_;
    }

    std::mutex mutex_;
    std::vector<int> samples_;
    std::size_t channels_ = 1;
    double frameSeconds_ = 1;
    int buffers_ = 0;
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

/// Sees what the decoding threads do, file by file, and can hold one decode still at one of its chunks until it is
/// let go or given up. Made after the card is opened; it closes the card as it ends, so that no decode still sees it.
class DecodeLatch {
public:
    DecodeLatch() {
        s_latch = this;
        watchDecoding(see);
    }
    ~DecodeLatch() {
        letGo();
        AudioEngine::instance().shutDown();
        watchDecoding(nullptr);
        s_latch = nullptr;
    }
    DecodeLatch(const DecodeLatch&) = delete;
    DecodeLatch& operator=(const DecodeLatch&) = delete;

    void holdAt(const std::string& file, int chunk) {
        const std::scoped_lock lock(mutex_);
        held_ = file;
        heldChunk_ = chunk;
    }
    /// Throws what an allocation too large throws, on the decoding thread, as the file's decode begins.
    void failOn(const std::string& file) {
        const std::scoped_lock lock(mutex_);
        failing_ = file;
    }

    /// Runs frames until the decode is held; false if it never comes.
    bool isReached() {
        for (int i = 0; i < 1000; ++i) {
            {
                const std::scoped_lock lock(mutex_);
                if (isHolding_) return true;
            }
            SDL_Delay(5);
            Director::instance().runFrame(false);
        }
        return false;
    }
    void letGo() {
        {
            const std::scoped_lock lock(mutex_);
            isLetGo_ = true;
        }
        changed_.notify_all();
    }
    /// Waits until the held decode has gone on or given up.
    bool wasGivenUp() {
        std::unique_lock lock(mutex_);
        changed_.wait(lock, [this] { return !isHolding_; });
        return isGivenUp_;
    }

    int countDecodes(const std::string& file) {
        const std::scoped_lock lock(mutex_);
        return static_cast<int>(std::ranges::count(begun_, file));
    }
    /// The files whose decodes have begun, in turn.
    std::vector<std::string> getBegun() {
        const std::scoped_lock lock(mutex_);
        return begun_;
    }
    /// Chunks of the held file decoded after the one it was held at.
    int countChunksAfterHold() {
        const std::scoped_lock lock(mutex_);
        return chunksAfterHold_;
    }

private:
    /// Long enough for any machine to ask for the decode to end: a decode held longer was not given up.
    static constexpr auto kLongestHold = std::chrono::seconds(20);

    static void see(const std::string& path, int chunk, const std::stop_token& stop) {
        s_latch->seeChunk(std::filesystem::path(path).filename().string(), chunk, stop);
    }

    void seeChunk(const std::string& file, int chunk, const std::stop_token& stop) {
        std::unique_lock lock(mutex_);
        if (chunk == 0) begun_.push_back(file);
        if (file == failing_) throw std::bad_alloc();
        if (file != held_) return;
        if (chunk > heldChunk_ && wasHeld_) ++chunksAfterHold_;
        if (chunk != heldChunk_ || wasHeld_) return;
        wasHeld_ = isHolding_ = true;
        changed_.wait_for(lock, stop, kLongestHold, [this] { return isLetGo_; });
        isGivenUp_ = stop.stop_requested();
        isHolding_ = false;
        lock.unlock();
        changed_.notify_all();
    }

    static inline DecodeLatch* s_latch = nullptr;
    std::mutex mutex_;
    std::condition_variable_any changed_;
    std::string held_;
    int heldChunk_ = 0;
    std::string failing_;
    bool wasHeld_ = false;
    bool isHolding_ = false;
    bool isLetGo_ = false;
    bool isGivenUp_ = false;
    int chunksAfterHold_ = 0;
    std::vector<std::string> begun_;
};

TEST_F(AudioTest, DecodingLongFilesNeverHoldsUpTheCard) {
    ASSERT_TRUE(openDeviceWith("dummy"));
    DecodeLatch latch;
    assets_.write("hum.wav", makeWave(20, 1000));
    assets_.write("track.ogg", makeOgg(16, 4000, 22050));
    Recording recording;
    audio_.play("hum.wav", true);
    ASSERT_TRUE(recording.reaches(1000));
    latch.holdAt("track.ogg", 1);
    audio_.play("track.ogg", false, 0.5f);
    ASSERT_TRUE(latch.isReached());

    // Held in the middle of its decode, the track keeps nothing from the card.
    EXPECT_TRUE(recording.getsBuffers(10));
    latch.letGo();
    EXPECT_FALSE(latch.wasGivenUp());
    EXPECT_TRUE(recording.reaches(3000));
}

TEST_F(AudioTest, ADecodeThatNobodyWaitsForIsGivenUp) {
    assets_.write("track.ogg", makeOgg(16, 4000, 22050));
    const struct {
        const char* why;
        void (*endWaiting)(int id);
    } cases[] = {
        {"stopped", [](int id) { AudioEngine::instance().stop(id); }},
        {"unloaded", [](int) { AudioEngine::instance().uncache("track.ogg"); }},
        {"quitting", [](int) { AudioEngine::instance().shutDown(); }},
    };
    for (const auto& each : cases) {
        ASSERT_TRUE(openDeviceWith("dummy"));
        DecodeLatch latch;
        latch.holdAt("track.ogg", 1);
        const int id = audio_.play("track.ogg");
        ASSERT_TRUE(latch.isReached()) << each.why;
        each.endWaiting(id);
        EXPECT_TRUE(latch.wasGivenUp()) << each.why;
        EXPECT_EQ(latch.countChunksAfterHold(), 0) << each.why;
    }
}

TEST_F(AudioTest, AFileIsDecodedOnceAtATimeAndOnlyEffectsAreKept) {
    ASSERT_TRUE(openDeviceWith("dummy"));
    DecodeLatch latch;
    assets_.write("pop.wav", makeWave(1, 1000));
    assets_.write("track.wav", makeWave(16, 2000));
    latch.holdAt("pop.wav", 0);
    audio_.preload("pop.wav");
    ASSERT_TRUE(latch.isReached());
    audio_.play("pop.wav", true);  // tapped while it is decoded
    step();
    latch.letGo();
    EXPECT_TRUE(hears(1000));
    audio_.play("pop.wav");

    const int track = audio_.play("track.wav");
    EXPECT_TRUE(hears(3000));
    audio_.stop(track);
    audio_.play("track.wav");
    EXPECT_TRUE(hears(3000));
    EXPECT_EQ(latch.countDecodes("pop.wav"), 1);
    // A track takes memory only while it is heard: played again, it is decoded again.
    EXPECT_EQ(latch.countDecodes("track.wav"), 2);
}

TEST_F(AudioTest, ATappedSoundGoesBeforeThePreloads) {
    ASSERT_TRUE(openDeviceWith("dummy"));
    DecodeLatch latch;
    for (const char* file : {"first.wav", "second.wav", "third.wav", "tapped.wav"}) assets_.write(file, makeWave(1));
    latch.holdAt("first.wav", 0);
    audio_.preload("first.wav");
    ASSERT_TRUE(latch.isReached());
    audio_.preload("second.wav");
    audio_.preload("third.wav");
    step();
    audio_.play("tapped.wav");
    step();
    latch.letGo();
    step();
    for (int i = 0; i < 1000 && latch.getBegun().size() < 4; ++i) SDL_Delay(5);
    EXPECT_EQ(latch.getBegun(), (std::vector<std::string>{"first.wav", "tapped.wav", "second.wav", "third.wav"}));
}

TEST_F(AudioTest, ASoundPausedWhileItIsDecodedStaysPausedUntilResumed) {
    ASSERT_TRUE(openDeviceWith("dummy"));
    DecodeLatch latch;
    constexpr int kRate = 44100;  // the card's, so that the level of each is heard as it is
    assets_.write("hum.wav", makeWave(5, 3000, 0, kRate));
    assets_.write("pip.wav", makeWave(5, 500, 0, kRate));
    latch.holdAt("hum.wav", 0);
    const int hum = audio_.play("hum.wav", true);
    ASSERT_TRUE(latch.isReached());
    step();
    audio_.pause(hum);
    latch.letGo();
    // Once the decoded hum has been taken, a later sound shows that it is not heard.
    Recording recording;
    audio_.play("pip.wav", true);
    ASSERT_TRUE(recording.reaches(500));
    recording.listen(0.2);
    EXPECT_EQ(recording.loudest(), 500);
    audio_.resume(hum);
    EXPECT_TRUE(recording.reaches(3500));
}

TEST_F(AudioTest, MusicIsHeardAmongAsManyEffectsAsCanBeHeard) {
    ASSERT_TRUE(openDeviceWith("dummy"));
    constexpr int kEffectLevel = 10;
    for (int i = 0; i < Mixer::kSoundLimit; ++i) {
        const std::string effect = "hum" + std::to_string(i) + ".wav";
        assets_.write(effect, makeWave(1, kEffectLevel));
        audio_.play(effect, true);
    }
    ASSERT_TRUE(hears(Mixer::kSoundLimit * kEffectLevel));
    assets_.write("music.wav", makeWave(20, 8000));
    const int music = audio_.play("music.wav", true, 1, true);
    // One effect made room for it.
    EXPECT_TRUE(hears(8000 + (Mixer::kSoundLimit - 1) * kEffectLevel));
    EXPECT_EQ(audio_.getState(music), AudioState::Playing);
}

TEST_F(AudioTest, SoundsThatEndedMakeRoomForOneDecodedMeanwhile) {
    ASSERT_TRUE(openDeviceWith("dummy"));
    DecodeLatch latch;
    std::vector<int> ids;
    for (int i = 0; i < Mixer::kSoundLimit; ++i) {
        const std::string effect = "hum" + std::to_string(i) + ".wav";
        assets_.write(effect, makeWave(1, 10));
        ids.push_back(audio_.play(effect, true));
    }
    ASSERT_TRUE(hears(Mixer::kSoundLimit * 10));
    assets_.write("late.wav", makeWave(1, 2000));
    latch.holdAt("late.wav", 0);
    audio_.play("late.wav", true);
    ASSERT_TRUE(latch.isReached());
    for (const int id : ids) audio_.stop(id);
    ASSERT_TRUE(hears(0));
    latch.letGo();
    EXPECT_TRUE(hears(2000));
}

TEST_F(AudioTest, WhatADecodeThrowsEndsOnlyThatSound) {
    ASSERT_TRUE(openDeviceWith("dummy"));
    DecodeLatch latch;
    assets_.write("heavy.ogg", makeOgg(1, 3000));
    assets_.write("hum.wav", makeWave(5, 1000));
    latch.failOn("heavy.ogg");
    audio_.play("heavy.ogg");
    audio_.play("hum.wav", true);
    EXPECT_TRUE(hears(1000));
    EXPECT_EQ(countLogged("heavy.ogg"), 1);
}

/// Sound files that no sound of the game can be, each with what is wrong with it.
std::vector<std::pair<std::string, std::string>> makeOddSounds() {
    const std::string good = makeOgg(1, 1000);
    std::string noise(good.size(), '\0');
    std::mt19937 random(1);
    for (char& byte : noise) byte = static_cast<char>(random());
    const std::string twoSeconds = makeWave(2);
    return {
        {"a rate of 1", makeOgg(1, 1000, 44100, {.rate = 1})},
        {"a rate of 0", makeOgg(1, 1000, 44100, {.rate = 0})},
        {"a huge rate", makeOgg(1, 1000, 44100, {.rate = 0xffffffff})},
        {"no channels", makeOgg(1, 1000, 44100, {.channels = 0})},
        {"255 channels", makeOgg(1, 1000, 44100, {.channels = 255})},
        // Long enough to fill several pages: the first gives where the samples begin, the last where they end.
        {"2^40 samples", makeOgg(10, 1000, 44100, {.lastSample = std::int64_t{1} << 40})},
        {"cut in its headers", good.substr(0, good.size() / 4)},
        {"empty", ""},
        {"random bytes", noise},
        {"a wave at 1 frame a second", makeWave(2, 0, 0, 1)},
        {"a wave cut in its headers", twoSeconds.substr(0, 30)},
    };
}

TEST(SoundDecoderTest, OddHeadersAreRefusedBeforeAnySampleIsMade) {
    for (const auto& [what, bytes] : makeOddSounds()) {
        EXPECT_EQ(measureSound(bytes), std::nullopt) << what;
        EXPECT_EQ(decodeSound(bytes, 44100, 2), std::nullopt) << what;
    }
    const std::string good = makeOgg(1.5, 1000);
    EXPECT_DOUBLE_EQ(measureSound(good).value_or(0), 1.5);
    EXPECT_EQ(decodeSound(good, 48000, 2).value_or(Samples()).size(), 1.5 * 48000 * 2);
}

TEST_F(AudioTest, OddSoundFilesAreReportedByNameAndTheGamePlaysOn) {
    ASSERT_TRUE(openDeviceWith("dummy"));
    assets_.write("hum.wav", makeWave(5, 1000));
    std::vector<std::string> files;
    for (const auto& [what, bytes] : makeOddSounds())
        files.push_back(assets_.write("odd" + std::to_string(files.size()) + ".ogg", bytes));
    const std::string tooBig = assets_.write("tooBig.ogg", makeOgg(1, 1000));
    std::filesystem::resize_file(tooBig, Files::mostBytes(tooBig) + 1);
    files.push_back(tooBig);
    std::filesystem::create_directory(assets_.path("folder.ogg"));
    files.push_back("folder.ogg");
    files.push_back("removed.ogg");
    for (const std::string& file : files) audio_.play(file);
    audio_.play("hum.wav", true);
    EXPECT_TRUE(hears(1000));
    for (const std::string& file : files) {
        EXPECT_EQ(countLogged(std::filesystem::path(file).filename().string()), 1) << file;
    }
}

}  // namespace
}  // namespace pellora
