// Music, the registry of effects, the mute switches and fades.
#include "ZuFramework/utils/QoUtils.h"
#include "engine/audio/AudioEngine.h"
#include "engine/core/Settings.h"
#include "tests/support/EngineTest.h"
#include "tests/support/RecordingBridge.h"
#include "tests/support/Wave.h"

namespace pellora {
namespace {

using U = QoUtils;

// The waves last 5 seconds, which the waits in the tests count on. "ding" is the one effect
// registered beforehand, so it comes first in the registry; other tests add more.
class SoundTest : public EngineTest {
protected:
    SoundTest() {
        for (const char* file : {"music.wav", "other.wav", "a/pop.wav", "b/pop.wav", "ding.wav"})
            assets_.write(file, makeWave(5));
        U::addEffect("ding.wav");
    }

    static float heard(int id) { return AudioEngine::instance().getActualVolume(id); }

    RecordingBridge bridge_;
};

TEST_F(SoundTest, OneTrackPlaysAtATimeAndIsNoEffect) {
    const int music = U::playBackgroundMusic("music.wav", 0.5f);
    // Asking for the track that already plays changes nothing: same id, and the volume of 1 is
    // ignored.
    EXPECT_EQ(U::playBackgroundMusic("music.wav", 1), music);
    EXPECT_EQ(heard(music), 0.5f);

    const int kept = U::playEffect("ding");
    const int stopped = U::playEffect("ding");
    U::stopAllEffectExcept({kept});
    U::pauseAllEffect();
    EXPECT_TRUE(U::isEffectPaused(kept));
    EXPECT_FALSE(U::isEffectPlayingOrPaused(stopped));
    U::stopAllEffect();
    // Longer than the wave, so the music must have started over, and none of the calls for effects
    // may have touched it.
    wait(6);
    EXPECT_TRUE(U::isEffectPlaying(music));

    EXPECT_TRUE(U::isEffectPlaying(U::playBackgroundMusic("other.wav")));
    EXPECT_FALSE(U::isEffectPlayingOrPaused(music));
}

TEST_F(SoundTest, KeysStayWithTheirFiles) {
    for (const char* file : {"a/pop.wav", "other.wav", "b/pop.wav", "missing.wav"}) U::addEffect(file);
    U::addEffectOnce("b/pop.wav");
    EXPECT_EQ(U::getEffectFileNameByKey("pop"), "a/pop.wav");
    EXPECT_EQ(U::playEffect("missing"), -1);
    // With "ding" and at most three files that exist, the indexes end at 3; the missing file must
    // not have taken one.
    EXPECT_EQ(U::playEffectByIndex(4), -1);
    EXPECT_EQ(countLogged("WARNING addEffect: Not found sound file: missing.wav"), 1);

    const int ding = U::playEffect("ding");
    // "ding" stood before the kept effects, so their places may shift, but each key must still
    // lead to its own file. Removing an effect also stops its sound.
    U::clearAllEffectExcept({"a/pop.wav", "other.wav"});
    EXPECT_EQ(U::getEffectFileNameByKey("pop"), "a/pop.wav");
    EXPECT_EQ(U::getEffectFileNameByKey("other"), "other.wav");
    EXPECT_EQ(U::getEffectIndexByKey("ding"), -1);
    EXPECT_FALSE(U::isEffectPlaying(ding));
}

TEST_F(SoundTest, TheTwoMuteSwitchesAreApartAndOutlastTheRun) {
    Settings::instance().setInt("isEffectMute", 1);
    const int effect = U::playEffect("ding", false, 0.8f);
    const int music = U::playBackgroundMusic("music.wav", 0.5f);
    // A muted effect runs on silently, so lifting the mute brings back its 0.8. The music likewise
    // keeps a volume that is set while it is muted.
    EXPECT_TRUE(U::isEffectPlaying(effect));
    EXPECT_EQ(heard(effect), 0);
    EXPECT_EQ(heard(music), 0.5f);

    U::setIsBGMusicMute(true);
    U::setIsEffectMute(false);
    U::setBackgroundMusicVolume(0.7f);
    EXPECT_EQ(heard(effect), 0.8f);
    EXPECT_EQ(heard(music), 0);
    EXPECT_EQ(Settings::instance().getInt("isBGMusicMute"), 1);
    EXPECT_EQ(Settings::instance().getInt("isEffectMute"), 0);
    U::setIsBGMusicMute(false);
    EXPECT_EQ(heard(music), 0.7f);
}

TEST_F(SoundTest, AnAdSilencesEverythingAndItsEndRespectsTheSwitches) {
    const int effect = U::playEffect("ding", false, 0.8f);
    const int music = U::playBackgroundMusic("music.wav", 0.5f);
    const std::pair<int, int> reports[] = {{94, 95}, {94, 76}, {119, 120}, {119, 55}};
    for (bool mute : {false, true}) {
        U::setIsBGMusicMute(mute);
        for (const auto& [pause, resume] : reports) {
            U::receiveReport(0, "", pause);
            // Volumes are not negative, so a sum of 0 means that both are silent.
            EXPECT_EQ(heard(effect) + heard(music), 0);
            U::receiveReport(0, "", resume);
            EXPECT_EQ(heard(effect), 0.8f);
            EXPECT_EQ(heard(music), mute ? 0 : 0.5f);
            EXPECT_TRUE(Director::instance().isLoopRunning());
        }
    }
}

TEST_F(SoundTest, AFadeWaitsRunsEvenlyAndEndsOnce) {
    const int effect = U::playEffect("ding");
    int ends = 0;
    U::stopEffectFadeOut(effect, 1, 0.5f, [&] { ++ends; });
    wait(0.4f);
    // Set during the delay of 0.5 seconds, so the fade must read its starting volume when it
    // begins. One second in, half of the fade is over: 0.8 * 0.5 = 0.4. Starting from 1 would give
    // 0.5.
    AudioEngine::instance().setVolume(effect, 0.8f);
    wait(0.6f);
    EXPECT_NEAR(heard(effect), 0.4f, 0.02f);
    EXPECT_EQ(ends, 0);
    wait(1);
    EXPECT_FALSE(U::isEffectPlayingOrPaused(effect));
    EXPECT_EQ(ends, 1);
}

TEST_F(SoundTest, AMusicFadeCanBeBrokenAndNeverLiftsTheMute) {
    const int music = U::playBackgroundMusic("music.wav");
    // A broken fade must neither stop the music nor call its end, so the callback fails the test.
    const std::string key = U::stopEffectFadeOut(music, 1, 0, [] { ADD_FAILURE(); });
    wait(0.5f);
    U::breakEffectVolumeFade(key);
    wait(1);
    EXPECT_NEAR(heard(music), 0.5f, 0.02f);

    U::setIsBGMusicMute(true);
    // A fade of no length still has to remember its target: silent now, 0.9 once the mute is
    // lifted.
    U::setEffectVolumeFadeTo(music, 0, 0.9f);
    step();
    EXPECT_EQ(heard(music), 0);
    U::setIsBGMusicMute(false);
    EXPECT_EQ(heard(music), 0.9f);
}

TEST_F(SoundTest, AMusicFadeHearsOnlyTheMusicMuteAndAnAd) {
    const struct {
        bool musicMute;
        bool effectMute;
        bool ad;
        float heard;
    } cases[] = {{false, false, false, 0.9f},
                 {false, true, false, 0.9f},
                 {true, false, false, 0},
                 {true, true, false, 0},
                 {false, false, true, 0}};
    const int music = U::playBackgroundMusic("music.wav", 0.5f);
    for (const auto& [musicMute, effectMute, ad, expected] : cases) {
        U::setIsBGMusicMute(musicMute);
        U::setIsEffectMute(effectMute);
        if (ad) U::pauseGameSound();
        U::setEffectVolumeFadeTo(music, 0.5f, 0.9f);
        wait(0.25f);
        EXPECT_EQ(heard(music) > 0, !musicMute && !ad) << musicMute << effectMute << ad;
        wait(0.5f);
        EXPECT_EQ(heard(music), expected) << musicMute << effectMute << ad;
        // Called without a pause too, where it must change nothing. After an ad the music comes
        // back at 0.9, so the fade went on unheard.
        U::resumeGameSound();
        EXPECT_EQ(heard(music), musicMute ? 0 : 0.9f) << musicMute << effectMute << ad;
        // Gives the next case the same start, since the fade left the volume at 0.9.
        U::setBackgroundMusicVolume(0.5f);
    }
}

}
}
