/*
 * Plays sounds by key through the controller, lets time pass with wait, and checks what the audio
 * engine then has sounding. The fixture writes two wave files and a table of rows, and the tests
 * draw on those rows. The waits fall just before and just after the moment when a sound should
 * start or end, so a change to a row's times or a file's length means working them out again.
 */
#include "ZuFramework/utils/QoUtils.h"
#include "engine/audio/AudioEngine.h"
#include "tests/services/ServicesTest.h"

namespace pellora {
namespace {

class AudioControllerTest : public ServicesTest {
protected:
    AudioControllerTest() {
        assets_.write("sfx/one.wav", makeWave(1));
        assets_.write("sfx/five.wav", makeWave(5));
        // The rows that name a, b and c are picked from but not played, as no such files are
        // written. The file of "lost" is not written either, and "random" has no PlayMode, which
        // gives a free random choice.
        writeTable("SoundTemplate", R"(
            <R Key="plain" Name="sfx/one.wav" Volume="0.5"/>
            <R Key="timed" Name="sfx/five.wav" Delay="1" Duration="2" Volume="1"/>
            <R Key="loop" Name="sfx/one.wav" IsLoop="true" Volume="1"/>
            <R Key="shy" Name="sfx/one.wav" Mutex="shy,loop" Volume="1"/>
            <R Key="both" Name="sfx/one.wav:sfx/five.wav" PlayMode="Order" Mutex="loop" Volume="1"/>
            <R Key="order" Name="a:b:c" PlayMode="Order"/>
            <R Key="fresh" Name="a:b:c" PlayMode="NoRepetitionRandom"/>
            <R Key="lone" Name="a" PlayMode="NoRepetitionRandom"/>
            <R Key="random" Name="a:b:c"/>
            <R Key="lost" Name="sfx/lost.wav"/>
            <R Key="empty"/>)");
    }

    // Asking for a path moves an Order list on, just as a play does.
    std::string pick(const std::string& key, int times) {
        std::string files;
        for (int i = 0; i < times; ++i) files += sound_.getSoundFilePath(key);
        return files;
    }

    /// Asks the audio engine rather than the controller.
    bool isAudible(const std::string& key) { return QoUtils::isEffectPlaying(sound_.getFreeConParam(key).audioId); }
};

TEST_F(AudioControllerTest, AKeyPlaysItsFileToTheEndAtItsVolumeAndMayOverlapItself) {
    const int first = sound_.play("plain");
    EXPECT_EQ(AudioEngine::instance().getVolume(first), 0.5f);
    wait(0.5f);
    EXPECT_NE(sound_.play("plain"), first);
    EXPECT_TRUE(QoUtils::isEffectPlaying(first));
    wait(0.9f);
    EXPECT_TRUE(sound_.isPlaying("plain"));
    wait(0.2f);
    EXPECT_FALSE(sound_.isPlaying("plain"));
}

TEST_F(AudioControllerTest, TheDelayRunsOutFirstAndThenTheDuration) {
    // There is no id to return until the delay of 1 s is over. The sound then lasts from 1 s to 3
    // s, though its file would run until 6 s.
    EXPECT_EQ(sound_.play("timed"), kNoSound);
    wait(0.9f);
    EXPECT_FALSE(sound_.isPlayingOrPaused("timed"));
    wait(0.3f);
    EXPECT_TRUE(isAudible("timed"));
    wait(1.7f);
    EXPECT_TRUE(isAudible("timed"));
    wait(0.4f);
    EXPECT_FALSE(isAudible("timed"));
    EXPECT_FALSE(sound_.isPlaying("timed"));
}

TEST_F(AudioControllerTest, GivenValuesReplaceThoseOfTheRow) {
    // After the key come the duration, the delay and the looping. A duration of 0 plays the file
    // to its end: "timed" runs from 0.5 s to 5.5 s and is still heard at 4.7 s, where the row's 2
    // s would have ended it.
    sound_.play("timed", 0, 0.5f);
    sound_.play("plain", 3, 0, true);
    wait(0.7f);
    EXPECT_TRUE(isAudible("timed"));
    wait(2);
    EXPECT_TRUE(isAudible("plain"));
    wait(2);
    EXPECT_FALSE(isAudible("plain"));
    EXPECT_TRUE(isAudible("timed"));
}

TEST_F(AudioControllerTest, PausingHoldsTheDelayTheDurationAndTheSound) {
    sound_.play("timed");
    wait(0.5f);
    sound_.pause("timed");
    wait(3);
    sound_.resume("timed");
    // Half of the delay had run before the pause, so this makes 0.8 s of it, and the next wait
    // passes the full second.
    wait(0.3f);
    EXPECT_FALSE(isAudible("timed"));
    wait(0.5f);
    ASSERT_TRUE(isAudible("timed"));

    sound_.pause("timed");
    // Longer than the file and the duration, so a clock that ran on during the pause would end the
    // sound.
    wait(6);
    EXPECT_FALSE(sound_.isPlaying("timed"));
    EXPECT_TRUE(sound_.isPlayingOrPaused("timed"));
    sound_.resume("timed");
    wait(1);
    EXPECT_TRUE(isAudible("timed"));
}

TEST_F(AudioControllerTest, AMutexKeyRefusesAPlayWhileItSoundsOrIsPaused) {
    ASSERT_NE(sound_.play("shy"), kNoSound);
    EXPECT_EQ(sound_.play("shy"), kNoSound);
    EXPECT_TRUE(isAudible("shy"));

    sound_.play("loop");
    // Outlasts the one-second file of "shy" itself, so that what refuses it now is "loop", the
    // other key in its mutex list.
    wait(10);
    EXPECT_EQ(sound_.play("shy"), kNoSound);
    sound_.pause("loop");
    EXPECT_EQ(sound_.play("both"), kNoSound);
    EXPECT_EQ(pick("both", 1), "sfx/one.wav") << "a refused play does not move on in the list";
    sound_.stop("loop");
    EXPECT_NE(sound_.play("shy"), kNoSound);
}

TEST_F(AudioControllerTest, PlayModesChooseTheFile) {
    EXPECT_EQ(pick("order", 5), "abcab");
    EXPECT_EQ(pick("lone", 3), "aaa");
    const std::string fresh = pick("fresh", 100);
    const std::string random = pick("random", 100);
    // A hundred picks make 99 neighbouring pairs, enough to expect all nine from a free choice,
    // while NoRepetitionRandom must give the six unlike pairs and no double.
    for (const std::string pair : {"aa", "ab", "ac", "ba", "bb", "bc", "ca", "cb", "cc"}) {
        EXPECT_EQ(fresh.find(pair) != std::string::npos, pair[0] != pair[1]) << pair;
        EXPECT_NE(random.find(pair), std::string::npos) << pair;
    }

    sound_.play("both");
    sound_.play("both");
    wait(2);
    EXPECT_TRUE(isAudible("both")) << "the second play has the long file";
}

TEST_F(AudioControllerTest, StoppingAKeyEndsEveryPlayOfItAndSparingItSparesThemAll) {
    // Two plays of "plain" are at most about 0.4 s old on return, so its one-second file cannot
    // have ended by itself before the checks.
    const auto playOften = [this](const char* key, int times) {
        std::vector<int> ids;
        for (int i = 0; i < times; ++i) {
            ids.push_back(sound_.play(key));
            wait(0.2f);
        }
        return ids;
    };
    const std::pair<const char*, int> cases[] = {{"loop", 2}, {"loop", 3}, {"plain", 2}};
    for (const auto& [key, plays] : cases) {
        std::vector<int> ids = playOften(key, plays);
        sound_.stop(key);
        for (const int id : ids) EXPECT_FALSE(QoUtils::isEffectPlayingOrPaused(id)) << key << " x" << plays;

        ids = playOften(key, plays);
        sound_.stopAllExcept({key});
        for (const int id : ids) EXPECT_TRUE(QoUtils::isEffectPlaying(id)) << key << " x" << plays << " spared";
        sound_.stop(key);
    }
}

TEST_F(AudioControllerTest, StoppingAllCancelsDelaysAndSparesTheListedKeysAndTheMusic) {
    sound_.playBackgroundMusic("plain");
    sound_.play("timed");
    sound_.play("plain");
    sound_.play("loop");
    sound_.stopAllExcept({"loop"});
    EXPECT_FALSE(isAudible("plain"));
    // Past the delay of "timed" and within its duration, so a delay that was not cancelled would
    // be heard here.
    wait(2);
    EXPECT_FALSE(isAudible("timed"));
    EXPECT_TRUE(isAudible("loop"));

    sound_.stopAllExcept();
    EXPECT_FALSE(isAudible("loop"));
    EXPECT_TRUE(QoUtils::isEffectPlaying(QoUtils::getBackgroundMusicId()));
    EXPECT_EQ(QoUtils::getBackgroundMusicVolume(), 0.5f);
}

TEST_F(AudioControllerTest, ClearingUnloadsTheOtherKeysWhichLoadAgainWhenPlayed) {
    sound_.play("loop");
    const int unloaded = sound_.play("timed", 0, 0);
    pick("order", 2);
    sound_.clearAllExcept({"loop", "order"});

    EXPECT_TRUE(isAudible("loop"));
    EXPECT_FALSE(QoUtils::isEffectPlaying(unloaded));
    // Two picks had moved the list on to c. Clearing starts it again at a, even for a key that is
    // spared.
    EXPECT_EQ(pick("order", 1), "a");
    EXPECT_NE(sound_.play("timed", 0, 0), kNoSound);
}

TEST_F(AudioControllerTest, WhatIsMissingPlaysNothingAndAMissingKeyIsReported) {
    EXPECT_FALSE(hasSoundKey("no:key"));
    sound_.stop("no:key");
    EXPECT_EQ(countLogged("no:key"), 0);
    for (const char* key : {"no:key", "lost", "empty"}) {
        EXPECT_EQ(sound_.play(key), kNoSound) << key;
        EXPECT_FALSE(sound_.isPlayingOrPaused(key)) << key;
    }
    EXPECT_EQ(countLogged("no:key"), 1);

    sound_.playBackgroundMusic("plain", 0.25f);
    sound_.playBackgroundMusic("no:key");
    EXPECT_EQ(AudioEngine::instance().getVolume(QoUtils::getBackgroundMusicId()), 0.25f);
}

}
}
