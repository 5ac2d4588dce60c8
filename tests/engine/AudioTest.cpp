#include <SDL.h>
#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <cstdlib>
#include <filesystem>
#include <functional>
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
#include "tests/support/TempFolder.h"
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

TEST_F(AudioTest, ACardThatCannotBeOpenedLeavesNoSoundSystemBehind) {
    const std::string notAFolder = assets_.write("file", "");
    // The disk driver starts, and then cannot make the file it would play into.
    ASSERT_EQ(setenv("SDL_DISKAUDIOFILE", (notAFolder + "/sound.raw").c_str(), 1), 0);
    for (const char* driver : {"none such", "disk"}) {
        EXPECT_FALSE(openDeviceWith(driver)) << driver;
        EXPECT_EQ(SDL_WasInit(SDL_INIT_AUDIO), 0u) << driver;
    }
    unsetenv("SDL_DISKAUDIOFILE");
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

/// Runs frames, as the card plays, until `done` holds; false if it does not within a few seconds.
bool runFramesUntil(const std::function<bool()>& done) {
    // Only a guard against a test that hangs: about a minute of waits, which the card's and the decoders' threads
    // never need, however slow a sanitizer and a busy machine make them.
    constexpr int kMostFrames = 12000;
    for (int i = 0; i < kMostFrames; ++i) {
        if (done()) return true;
        SDL_Delay(5);
        Director::instance().runFrame(false);
    }
    return false;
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
        return runFramesUntil([&] {
            const std::scoped_lock lock(mutex_);
            return !samples_.empty() && std::abs(samples_.back() - level) < 50;
        });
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
        runFramesUntil([&] {
            const std::scoped_lock lock(mutex_);
            return samples_.size() >= until;
        });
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
        return runFramesUntil([&] {
            const std::scoped_lock lock(mutex_);
            return buffers_ >= until;
        });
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

/// Sees what the decoding threads and the length thread do, file by file, and can hold one decode or length read still
/// at one of its chunks (`kMeasuring` for the length) until it is let go or given up. Made after the card is opened; it
/// closes the card as it ends, so that no decode still sees it.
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

    /// With `pastGivingUp`, a decode given up is held on until it is let go, as a slow one would be.
    void holdAt(const std::string& file, int chunk, bool pastGivingUp = false) {
        const std::scoped_lock lock(mutex_);
        held_ = file;
        heldChunk_ = chunk;
        isHeldPastGivingUp_ = pastGivingUp;
    }
    /// Throws what an allocation too large throws, on the decoding thread, as the file's decode begins.
    void failOn(const std::string& file) {
        const std::scoped_lock lock(mutex_);
        failing_ = file;
    }

    /// Runs frames until the decode is held; false if it never comes.
    bool isReached() {
        return runFramesUntil([this] {
            const std::scoped_lock lock(mutex_);
            return isHolding_;
        });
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
    /// The files whose lengths have begun to be read, in turn.
    std::vector<std::string> getMeasured() {
        const std::scoped_lock lock(mutex_);
        return measured_;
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
        if (chunk == kMeasuring) measured_.push_back(file);
        if (chunk == 0) begun_.push_back(file);
        if (chunk == 0 && file == failing_) throw std::bad_alloc();
        if (file != held_) return;
        if (chunk > heldChunk_ && wasHeld_) ++chunksAfterHold_;
        if (chunk != heldChunk_ || wasHeld_) return;
        wasHeld_ = isHolding_ = true;
        const auto isLetGo = [this] { return isLetGo_; };
        isHeldPastGivingUp_ ? changed_.wait_for(lock, kLongestHold, isLetGo)
                            : changed_.wait_for(lock, stop, kLongestHold, isLetGo);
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
    bool isHeldPastGivingUp_ = false;
    std::string failing_;
    bool wasHeld_ = false;
    bool isHolding_ = false;
    bool isLetGo_ = false;
    bool isGivenUp_ = false;
    int chunksAfterHold_ = 0;
    std::vector<std::string> begun_;
    std::vector<std::string> measured_;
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

TEST_F(AudioTest, ATrackStoppedWhileItIsDecodedAndPlayedAgainIsHeard) {
    ASSERT_TRUE(openDeviceWith("dummy"));
    DecodeLatch latch;
    assets_.write("track.ogg", makeOgg(16, 4000, 22050));
    latch.holdAt("track.ogg", 1, true);
    const int first = audio_.play("track.ogg");
    ASSERT_TRUE(latch.isReached());
    audio_.stop(first);
    // Wanted again before the decode given up has ended: what it made is not this one's.
    audio_.play("track.ogg");
    latch.letGo();
    EXPECT_TRUE(latch.wasGivenUp());
    EXPECT_TRUE(hears(4000));
    EXPECT_EQ(latch.countDecodes("track.ogg"), 2);
    EXPECT_EQ(countLogged("track.ogg"), 0);
}

TEST_F(AudioTest, ATrackPlayedTwiceIsStillDecodedWhenTheFirstIsStopped) {
    ASSERT_TRUE(openDeviceWith("dummy"));
    DecodeLatch latch;
    assets_.write("track.ogg", makeOgg(16, 4000, 22050));
    latch.holdAt("track.ogg", 1);
    const int first = audio_.play("track.ogg");
    ASSERT_TRUE(latch.isReached());
    audio_.play("track.ogg");
    audio_.stop(first);
    latch.letGo();
    EXPECT_FALSE(latch.wasGivenUp());
    EXPECT_TRUE(hears(4000));
    EXPECT_EQ(latch.countDecodes("track.ogg"), 1);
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

TEST_F(AudioTest, APreloadedSoundPlayedBeforeItIsMeasuredGoesBeforeTheOtherPreloads) {
    DecodeLatch latch;
    for (const char* file : {"first.wav", "second.wav", "third.wav"}) assets_.write(file, makeWave(1));
    latch.holdAt("first.wav", kMeasuring);
    for (const char* file : {"first.wav", "second.wav", "third.wav"}) audio_.preload(file);
    ASSERT_TRUE(latch.isReached());
    audio_.play("third.wav");
    latch.letGo();
    audio_.waitUntilMeasured();
    EXPECT_EQ(latch.getMeasured(), (std::vector<std::string>{"first.wav", "third.wav", "second.wav"}));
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
    // The worker's barrier logs what was thrown, each time that the file is decoded, and a frame then reports it, once,
    // as a sound that cannot be played; the hum may be decoded and heard before either.
    const std::string path = Files::instance().findFullPath("heavy.ogg");
    EXPECT_TRUE(runFramesUntil([&] { return countBroken("sound", path) > 0; }));
    EXPECT_TRUE(hears(1000));
    EXPECT_EQ(countBroken("sound", path), 1);
    EXPECT_GE(countLogged("the sound decoder gave up " + path), 1);
}

/// The most samples a sound may claim, in bytes of 16-bit samples, and the largest sound file.
constexpr std::int64_t kMostDecodedBytes = std::int64_t{64} << 20;
const std::size_t kLargestFileBytes = Files::mostBytes("sound.ogg");

/// Where the first page that begins past `at` begins.
std::size_t findPageAfter(const std::string& file, std::size_t at) {
    return file.find("OggS", at);
}

/// Sound files that no sound of the game can be, each with what is wrong with it.
std::vector<std::pair<std::string, std::string>> makeOddSounds() {
    const std::string good = makeOgg(1, 1000);
    std::string noise(good.size(), '\0');
    std::mt19937 random(1);
    for (char& byte : noise) byte = static_cast<char>(random());
    const std::string twoSeconds = makeWave(2);
    // Long enough to fill several pages: the first gives where the samples begin, the last where they end; a header
    // that claims a length is damaged on such a file.
    const std::string pages = makeOgg(10, 1000);
    const std::size_t half = pages.size() / 2;
    std::string zeroed = pages;
    std::fill(zeroed.begin() + static_cast<std::ptrdiff_t>(half), zeroed.end(), '\0');
    std::string flipped = pages;
    flipped[half] = static_cast<char>(~flipped[half]);
    std::string lost = pages;
    const std::size_t lostAt = findPageAfter(pages, half);
    lost.erase(lostAt, findPageAfter(pages, lostAt + 1) - lostAt);
    constexpr std::uint32_t kMostFramesMono = kMostDecodedBytes / 2;
    return {
        {"a rate of 1", makeOgg(1, 1000, 44100, {.rate = 1})},
        {"a rate of 0", makeOgg(1, 1000, 44100, {.rate = 0})},
        {"a rate just below 8 kHz", makeOgg(1, 1000, 44100, {.rate = 7999})},
        {"a rate just above 192 kHz", makeOgg(1, 1000, 44100, {.rate = 192001})},
        {"a huge rate", makeOgg(1, 1000, 44100, {.rate = 0xffffffff})},
        {"no channels", makeOgg(1, 1000, 44100, {.channels = 0})},
        {"255 channels", makeOgg(1, 1000, 44100, {.channels = 255})},
        {"2^40 samples", makeOgg(10, 1000, 44100, {.lastSample = std::int64_t{1} << 40})},
        {"300 s at 192 kHz in 8 channels, in a small file",
         makeOgg(6, 1000, 44100, {.rate = 192000, .channels = 8, .lastSample = 300 * 192000})},
        {"one sample more than a sound may decode to",
         makeOgg(10, 1000, 44100, {.rate = 192000, .lastSample = kMostFramesMono + 1})},
        {"cut in its headers", good.substr(0, good.size() / 4)},
        {"cut at a byte", pages.substr(0, half)},
        {"cut where a page begins", pages.substr(0, findPageAfter(pages, half))},
        {"zeros over its second half", zeroed},
        {"a byte changed, its page's checksum wrong", flipped},
        {"a page lost", lost},
        {"bytes after its end", pages + "OggS"},
        {"two files one after the other", good + good},
        {"empty", ""},
        {"random bytes", noise},
        {"a wave at 1 frame a second", makeWave(2, 0, 0, 1)},
        {"a wave just below 8 kHz", makeWave(1, 0, 0, 7999)},
        {"a wave cut in its headers", twoSeconds.substr(0, 30)},
    };
}

TEST(SoundDecoderTest, OddHeadersAndDamagedStreamsAreRefusedBeforeAnySampleIsMade) {
    for (const auto& [what, bytes] : makeOddSounds()) {
        EXPECT_EQ(measureSound(bytes), std::nullopt) << what;
        EXPECT_EQ(decodeSound(bytes, 44100, 2), std::nullopt) << what;
    }
    const std::string good = makeOgg(1.5, 1000);
    EXPECT_DOUBLE_EQ(measureSound(good).value_or(0), 1.5);
    EXPECT_EQ(decodeSound(good, 48000, 2).value_or(Samples()).size(), 1.5 * 48000 * 2);
}

TEST(SoundDecoderTest, HeadersAtTheBoundsAreTakenAndADecodeMustGiveWhatTheyClaim) {
    constexpr std::int64_t kMostFramesMono = kMostDecodedBytes / 2;
    const struct {
        const char* what;
        std::string bytes;
        double seconds;
        bool decodes;
    } cases[] = {
        {"8 kHz", makeOgg(1, 1000, 44100, {.rate = 8000}), 44100.0 / 8000, true},
        {"192 kHz", makeOgg(1, 1000, 44100, {.rate = 192000}), 44100.0 / 192000, true},
        {"a wave at 8 kHz", makeWave(1, 0, 0, 8000), 1, true},
        {"a wave at 192 kHz", makeWave(1, 0, 0, 192000), 1, true},
        // What the headers claim is the most a sound may decode to, but the stream holds a second of it.
        {"as many samples as a sound may decode to",
         makeOgg(10, 1000, 44100, {.rate = 192000, .lastSample = kMostFramesMono}),
         static_cast<double>(kMostFramesMono) / 192000, false},
        {"a second more than the stream holds", makeOgg(10, 1000, 44100, {.lastSample = 11 * 44100}), 11, false},
        // The last page may end the stream before its last packet does.
        {"a sample fewer than the stream holds", makeOgg(10, 1000, 44100, {.lastSample = 10 * 44100 - 1}),
         10 - 1.0 / 44100, true},
    };
    for (const auto& each : cases) {
        EXPECT_DOUBLE_EQ(measureSound(each.bytes).value_or(0), each.seconds) << each.what;
        EXPECT_EQ(decodeSound(each.bytes, 44100, 2).has_value(), each.decodes) << each.what;
    }
}

/// A file of `size` bytes that begins with `bytes` and holds nothing else, mapped into memory without being read.
class SparseFile {
public:
    SparseFile(const std::string& bytes, std::size_t size) {
        const std::string path = folder_.write("large.ogg", bytes);
        std::filesystem::resize_file(path, size);
        const int file = ::open(path.c_str(), O_RDONLY);
        data_ = ::mmap(nullptr, size, PROT_READ, MAP_PRIVATE, file, 0);
        ::close(file);
        size_ = size;
    }
    SparseFile(const SparseFile&) = delete;
    SparseFile& operator=(const SparseFile&) = delete;
    ~SparseFile() { ::munmap(data_, size_); }

    std::string_view getBytes() const { return {static_cast<const char*>(data_), size_}; }
    /// Pages of the file that have been read, past its first `from` bytes.
    std::size_t countPagesReadFrom(std::size_t from) const {
        const auto page = static_cast<std::size_t>(::sysconf(_SC_PAGESIZE));
        const std::size_t first = (from + page - 1) / page;
        std::vector<unsigned char> resident((size_ + page - 1) / page);
        ::mincore(data_, size_, resident.data());
        return static_cast<std::size_t>(std::count_if(resident.begin() + static_cast<std::ptrdiff_t>(first),
                                                      resident.end(), [](unsigned char in) { return in & 1; }));
    }

private:
    TempFolder folder_;
    void* data_ = nullptr;
    std::size_t size_ = 0;
};

TEST(SoundDecoderTest, AFileFarLargerThanAnySoundIsRefusedUnread) {
    const std::string good = makeOgg(1, 1000);
    for (const std::size_t size : {kLargestFileBytes + 1, std::size_t{1} << 32}) {
        const SparseFile file(good, size);
        EXPECT_EQ(measureSound(file.getBytes()), std::nullopt) << size;
        EXPECT_EQ(decodeSound(file.getBytes(), 44100, 2), std::nullopt) << size;
        EXPECT_EQ(file.countPagesReadFrom(good.size()), 0) << size;
    }
    // Just within the size, it is read, and refused as a stream followed by zeros.
    const SparseFile file(good, kLargestFileBytes);
    EXPECT_EQ(measureSound(file.getBytes()), std::nullopt);
    EXPECT_GT(file.countPagesReadFrom(good.size()), 0);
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
