#include "engine/core/Settings.h"

#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>

#include "engine/core/Files.h"
#include "engine/core/Text.h"
#include "tests/support/EngineTest.h"

namespace pellora {
namespace {

class SettingsTest : public EngineTest {
protected:
    /// What a game that started now would read.
    int readSaved(const std::string& key) const {
        Settings other;
        other.open(file_);
        return other.getInt(key, -1);
    }

    Settings& settings_ = Settings::instance();
    const std::string file_ = saved_.path("settings.db");
};

TEST_F(SettingsTest, EveryKindOfValueSurvivesARestart) {
    const std::string awkward = "'); DROP TABLE settings; --\n心";
    ASSERT_TRUE(settings_.open(file_));
    settings_.setInt("hearts", -7);
    settings_.setBool("first", false);
    settings_.setDouble("time", 1'750'075'200'123.5);
    settings_.setString(awkward, awkward);
    settings_.setString("empty", "");
    settings_.close();
    EXPECT_EQ(settings_.getInt("hearts", 3), 3);

    ASSERT_TRUE(settings_.open(file_));
    EXPECT_EQ(settings_.getInt("hearts"), -7);
    EXPECT_FALSE(settings_.getBool("first", true));
    EXPECT_EQ(settings_.getDouble("time"), 1'750'075'200'123.5);
    EXPECT_EQ(settings_.getString(awkward), awkward);
    EXPECT_EQ(settings_.getString("empty", "absent"), "");
    EXPECT_TRUE(settings_.getBool("absent", true));
}

TEST_F(SettingsTest, AFrameIsSavedAtItsEndAlsoWithTheLoopStopped) {
    settings_.open(file_);
    settings_.setInt("hearts", 5);
    EXPECT_EQ(settings_.getInt("hearts"), 5);
    EXPECT_EQ(readSaved("hearts"), -1);
    step();
    EXPECT_EQ(readSaved("hearts"), 5);

    Director::instance().stopLoop();
    settings_.setInt("hearts", 6);
    step();
    EXPECT_EQ(readSaved("hearts"), 6);
}

TEST_F(SettingsTest, ADamagedFileIsSetAsideAndNeverOverwritten) {
    for (const std::string suffix : {".damaged", ".damaged2"}) {
        saved_.write("settings.db", "no database, but " + suffix);
        ASSERT_TRUE(settings_.open(file_));
        settings_.setInt("hearts", 1);
        settings_.close();
        EXPECT_EQ(readSaved("hearts"), 1);
    }
    EXPECT_EQ(Files::instance().read(file_ + ".damaged"), "no database, but .damaged");
    EXPECT_EQ(Files::instance().read(file_ + ".damaged2"), "no database, but .damaged2");
    EXPECT_EQ(countLogged("starts fresh"), 2);
}

TEST_F(SettingsTest, AFileThatWasCutShortCountsAsDamaged) {
    settings_.open(file_);
    for (int i = 0; i < 2000; ++i) settings_.setInt(format("key%d", i), i);
    settings_.close();
    std::filesystem::resize_file(file_, std::filesystem::file_size(file_) / 2);

    EXPECT_TRUE(settings_.open(file_));
    EXPECT_EQ(settings_.getInt("key0", -1), -1);
    EXPECT_TRUE(Files::instance().exists(file_ + ".damaged"));
}

TEST_F(SettingsTest, AnUnwritablePlaceIsReportedAndPlayGoesOn) {
    EXPECT_FALSE(settings_.open(saved_.write("a file", "") + "/settings.db"));
    settings_.setInt("hearts", 2);
    step();
    EXPECT_EQ(settings_.getInt("hearts"), 2);
    EXPECT_EQ(countLogged("cannot be saved"), 1);
}

TEST_F(SettingsTest, AFailedCommitIsReportedOnceAndGoesAlongWithTheNext) {
    settings_.open(file_);
    sqlite3* rival = nullptr;
    sqlite3_open(file_.c_str(), &rival);
    ASSERT_EQ(sqlite3_exec(rival, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
    for (const int hearts : {8, 9}) {
        settings_.setInt("hearts", hearts);
        step();
    }
    sqlite3_close(rival);
    EXPECT_EQ(countLogged("cannot be saved"), 1);

    settings_.setInt("level", 2);
    step();
    EXPECT_EQ(readSaved("hearts"), 9);
}

TEST_F(SettingsTest, AKilledGameLeavesEachFrameWholeOrAbsent) {
    constexpr int kKeys = 300;  // Several pages, so that a kill can fall inside a commit.
    const auto key = [](int i) { return format("a key long enough to fill pages %d", i); };

    int framesBefore = 0;
    for (int round = 0; round < 20; ++round) {
        int started[2];
        ASSERT_EQ(pipe(started), 0);
        const pid_t game = fork();
        ASSERT_GE(game, 0);
        if (game == 0) {
            settings_.open(file_);
            for (int frame = framesBefore + 1;; ++frame) {
                for (int i = 0; i < kKeys; ++i) settings_.setInt(key(i), frame);
                step();
                if (frame == framesBefore + 1) close(started[1]);
            }
        }
        close(started[1]);
        char nothing = 0;
        EXPECT_EQ(read(started[0], &nothing, 1), 0);
        close(started[0]);
        usleep(round * 173);
        kill(game, SIGKILL);
        waitpid(game, nullptr, 0);

        Settings survivor;
        ASSERT_TRUE(survivor.open(file_));
        const int frames = survivor.getInt(key(0));
        ASSERT_GT(frames, framesBefore);
        for (int i = 1; i < kKeys; ++i) ASSERT_EQ(survivor.getInt(key(i)), frames) << "round " << round;
        framesBefore = frames;
    }
}

}
}
