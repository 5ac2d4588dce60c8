// Kills a playing process again and again, and starts the next from the same data folder; and kills a picture while it
// is written.
// PELLORA_KILLS says how often, for a longer run than the usual one.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <numeric>
#include <random>

#include "app/core/GameManager.h"
#include "app/scenes/P101.h"
#include "engine/core/Files.h"
#include "engine/core/Settings.h"
#include "tests/autoplay/Progress.h"
#include "tests/autoplay/Serving.h"
#include "tests/autoplay/Visiting.h"
#include "tests/support/Environment.h"
#include "tests/support/TempFolder.h"

namespace pellora {
namespace {

constexpr int kUsualKills = 5;
/// Each life's hearts to spend, so that kills fall on purchases in every life and not only in the first.
constexpr int kPocketMoney = 30;
constexpr int kMostFrames = 5000;
constexpr int kMostFramesAfterASave = 90;
/// About as long as a save takes.
constexpr int kLongestFuseNanoseconds = 150'000;

/// About the size of a photo of a large screen, so that a write takes long enough to be cut.
constexpr size_t kPhotoBytes = 8 << 20;
constexpr int kPhotoWrites = 12;

/// A save here is one of a purchase or a reward.
enum class Aim { AnyFrame, DuringASave, SoonAfterASave };
constexpr Aim kAims[] = {Aim::AnyFrame, Aim::DuringASave, Aim::SoonAfterASave};

struct Report {
    /// Otherwise the save has only begun.
    bool isSaved;
    Progress progress;
};

/// The kernel sends the signal, wherever the process then is.
void killSelfIn(long nanoseconds) {
    sigevent event{};
    event.sigev_notify = SIGEV_SIGNAL;
    event.sigev_signo = SIGKILL;
    const itimerspec fuse{{}, {nanoseconds / 1'000'000'000, nanoseconds % 1'000'000'000}};
    timer_t timer{};
    if (timer_create(CLOCK_MONOTONIC, &event, &timer) != 0 || timer_settime(timer, 0, &fuse, nullptr) != 0)
        _exit(EXIT_FAILURE);
}

/// Keeps the shop until it is killed, and reports what it found at the start and each save since.
class Victim {
public:
    Victim(int life, int pipe) : life_(life), pipe_(pipe), aim_(kAims[life % std::size(kAims)]), dice_(life) {
        if (aim_ == Aim::AnyFrame) framesLeft_ = roll(kMostFrames);
    }

    [[noreturn]] void play(const std::string& dataDir) {
        try {
            watchSaves();
            RunOptions options;
            options.seed = life_;
            options.dataDir = dataDir;
            Player player(options);
            last_ = Progress::read();
            report(true);
            giveHearts();
            isPlaying_ = true;
            player.setAfterFrame([this] { onFrameEnded(); });
            for (enterHall(player);;) keepShopForARound(player);
        } catch (const std::exception& failure) {
            std::cerr << failure.what() << '\n';
        }
        _exit(EXIT_FAILURE);
    }

private:
    /// A save of its own, made before any kill is aimed.
    void giveHearts() {
        if (life_ == 0) Settings::instance().setBool(P101::kFirstDessertKey, false);
        gameManager().addHeartNum(kPocketMoney);
        last_ = Progress::read();
        Settings::instance().flush();
        report(true);
    }

    /// Listens to the statements of every database that this process opens from now on.
    void watchSaves() {
        static Victim* const victim = this;
        static const auto onStatement = [](unsigned, void*, void*, void* sql) {
            if (std::string_view(static_cast<const char*>(sql)).starts_with("BEGIN")) victim->onSaveBegun();
            return 0;
        };
        const auto onOpen = [](sqlite3* database, char**, const sqlite3_api_routines*) {
            return sqlite3_trace_v2(database, SQLITE_TRACE_STMT, onStatement, nullptr);
        };
        sqlite3_auto_extension(reinterpret_cast<void (*)()>(+onOpen));
    }

    void onSaveBegun() {
        if (!isPlaying_ || std::exchange(last_, Progress::read()) == Progress::read()) return;
        report(false);
        isSaving_ = true;
        if (aim_ == Aim::DuringASave) lightFuse();
        if (aim_ == Aim::SoonAfterASave && framesLeft_ <= 0) framesLeft_ = roll(kMostFramesAfterASave);
    }

    void onFrameEnded() {
        if (std::exchange(isSaving_, false)) report(true);
        if (--framesLeft_ == 0) lightFuse();
    }

    void lightFuse() { killSelfIn(roll(kLongestFuseNanoseconds)); }

    void report(bool isSaved) const {
        const Report news{isSaved, last_};
        if (write(pipe_, &news, sizeof news) != sizeof news) _exit(EXIT_FAILURE);
    }

    int roll(int most) { return std::uniform_int_distribution(1, most)(dice_); }

    int life_;
    int pipe_;
    Aim aim_;
    std::mt19937 dice_;
    int framesLeft_ = 0;
    bool isPlaying_ = false;
    bool isSaving_ = false;
    Progress last_;
};

std::vector<Report> liveAndDie(int life, const std::string& dataDir) {
    int ends[2] = {};
    EXPECT_EQ(pipe(ends), 0);
    const pid_t child = fork();
    if (child == 0) Victim(life, ends[1]).play(dataDir);
    close(ends[1]);

    std::vector<Report> reports;
    for (Report report{}; read(ends[0], &report, sizeof report) == sizeof report;) reports.push_back(report);
    close(ends[0]);
    int status = 0;
    EXPECT_EQ(waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the game did not play until it was killed";
    return reports;
}

int countStars(const Progress& progress) {
    return std::accumulate(progress.stars.begin(), progress.stars.end(), 0);
}

/// A kill may come between any two saves, so each has to be whole in itself.
void expectWholeStep(const Progress& before, const Progress& after) {
    EXPECT_EQ(after.openRecipes & before.openRecipes, before.openRecipes);
    EXPECT_EQ(after.decorations & before.decorations, before.decorations);
    const int bought = after.purchases - before.purchases;
    if (bought > 0 || after.hearts < before.hearts) {
        EXPECT_EQ(before.hearts - after.hearts, bought) << "half a purchase";
    }
    EXPECT_GE(std::pair(after.level, after.levelPoints), std::pair(before.level, before.levelPoints));
    if (after.level == before.level) {
        EXPECT_EQ(after.levelPoints - before.levelPoints, countStars(after) - countStars(before))
            << "a star without its point";
    }
}

TEST(KillTest, TheGameStartsAgainWithEverySaveWholeOrNotMade) {
    const char* asked = std::getenv("PELLORA_KILLS");
    const int kills = asked ? std::stoi(asked) : kUsualKills;
    const TempFolder data;
    // A life ends without cleaning up after itself, so it must leave nothing in the temporary folder.
    const TempFolder temporaries;
    const Environment environment({{"TMPDIR", temporaries.path().c_str()}});
    Progress saved;
    Progress beingSaved;
    int cutSaves = 0;
    int purchases = 0;
    int cutPurchases = 0;

    // One life more, to see what the last kill has left.
    for (int life = 0; life <= kills && !HasFailure(); ++life) {
        SCOPED_TRACE("life " + std::to_string(life));
        const std::vector<Report> reports = liveAndDie(life, data.path());
        ASSERT_FALSE(reports.empty());
        const Progress& found = reports.front().progress;
        EXPECT_TRUE(life == 0 || found == saved || found == beingSaved) << "progress was lost or torn";

        saved = found;
        for (const auto& [isSaved, progress] : reports) {
            expectWholeStep(saved, progress);
            purchases += progress.purchases > saved.purchases && !isSaved;
            beingSaved = progress;
            if (isSaved) saved = progress;
        }

        const Report& last = reports.back();
        cutSaves += !last.isSaved;
        cutPurchases += !last.isSaved && last.progress.purchases > saved.purchases;
    }
    EXPECT_TRUE(std::filesystem::is_empty(temporaries.path())) << "a life left something in " << temporaries.path();
    EXPECT_GT(purchases, 0);
    std::cout << kills << " kills, " << cutSaves << " in the frame of a save; " << purchases << " purchases under way, "
              << cutPurchases << " of them killed; " << saved.openRecipes.count() << " recipes, house " << saved.level
              << " and " << saved.levelPoints << " points in the end\n";
}

/// The picture of one round: each has its own bytes.
std::string photo(int round) {
    return std::string(kPhotoBytes, static_cast<char>('a' + round));
}

TEST(KillTest, APictureKilledWhileItIsWrittenIsFoundAsItWasOrAsItBecame) {
    const TempFolder folder;
    const std::string path = folder.path("p918cream.png");
    const auto started = std::chrono::steady_clock::now();
    ASSERT_TRUE(Files::writeWhole(path, photo(0)));
    const auto writeNanoseconds = std::chrono::nanoseconds(std::chrono::steady_clock::now() - started).count();
    std::mt19937 dice(1);
    int keptBefore = 0;
    int shown = 0;  // the round whose picture the file holds
    for (int round = 1; round <= kPhotoWrites; ++round) {
        const std::string next = photo(round);
        // Anywhere in the write, or just after it.
        const long fuse = std::uniform_int_distribution<long>(1, writeNanoseconds * 5 / 4)(dice);
        const pid_t child = fork();
        if (child == 0) {
            killSelfIn(fuse);
            Files::writeWhole(path, next);
            for (;;) pause();
        }
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
        const std::string found = Files::instance().read(path).value_or("");
        const bool isBefore = found == photo(shown);
        EXPECT_TRUE(isBefore || found == next) << "round " << round << ": " << found.size() << " bytes, torn or lost";
        keptBefore += isBefore;
        if (!isBefore) shown = round;
    }
    EXPECT_GT(keptBefore, 0) << "no kill fell inside a write";
    // The next write clears away what the killed ones left half-filled beside the picture, and leaves alone the file
    // of a writer that still runs, which holds a lock on it.
    const std::string running = ".p918cream.png." + std::to_string(getpid()) + "-999";
    std::ofstream(folder.path(running)) << "half";
    const int writer = open(folder.path(running).c_str(), O_RDONLY | O_CLOEXEC);
    ASSERT_EQ(flock(writer, LOCK_EX), 0);
    ASSERT_TRUE(Files::writeWhole(path, photo(0)));
    close(writer);
    std::vector<std::string> left;
    for (const auto& entry : std::filesystem::directory_iterator(folder.path())) {
        left.push_back(entry.path().filename().string());
    }
    std::ranges::sort(left);
    EXPECT_EQ(left, (std::vector<std::string>{running, "p918cream.png"}));
    std::cout << kPhotoWrites << " kills, " << keptBefore << " of them inside the write, in about "
              << writeNanoseconds / 1'000'000 << " ms\n";
}

}
}
