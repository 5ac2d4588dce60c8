// The programs `pellora` and `autoplay` as their users start them, each in a process of its own.
#include <fcntl.h>
#include <gmock/gmock.h>
#include <signal.h>
#include <spawn.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string_view>
#include <thread>

#include "tests/support/TempFolder.h"
#include "tests/support/VirtualDisplay.h"

namespace pellora {
namespace {

using ::testing::ContainsRegex;
using ::testing::IsEmpty;
using ::testing::Not;
using namespace std::chrono_literals;

/// Set to 0 once the game has been started.
constexpr char kRanKey[] = "isFirstRunAfterInstall2";

/// A program running with its standard output and error in files.
class Process {
public:
    /// `environment` holds "NAME=value" in place of what this process has.
    Process(const char* program, const std::vector<std::string>& arguments,
            const std::vector<std::string>& environment = {}) {
        std::vector<std::string> variables = environment;
        const auto isGiven = [&](std::string_view variable) {
            return std::ranges::any_of(environment, [&](const std::string& given) {
                return variable.substr(0, variable.find('=') + 1) == given.substr(0, given.find('=') + 1);
            });
        };
        for (char** variable = environ; *variable; ++variable) {
            if (!isGiven(*variable)) variables.emplace_back(*variable);
        }
        std::vector<char*> argv{const_cast<char*>(program)};
        for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
        argv.push_back(nullptr);
        std::vector<char*> envp;
        envp.reserve(variables.size() + 1);
        for (std::string& variable : variables) envp.push_back(variable.data());
        envp.push_back(nullptr);

        posix_spawn_file_actions_t files;
        posix_spawn_file_actions_init(&files);
        posix_spawn_file_actions_addopen(&files, STDOUT_FILENO, output_.c_str(), O_WRONLY | O_CREAT, 0600);
        posix_spawn_file_actions_addopen(&files, STDERR_FILENO, errors_.c_str(), O_WRONLY | O_CREAT, 0600);
        if (posix_spawn(&child_, program, &files, nullptr, argv.data(), envp.data()) != 0) child_ = 0;
        posix_spawn_file_actions_destroy(&files);
    }
    Process(const Process&) = delete;
    Process& operator=(const Process&) = delete;
    ~Process() {
        if (child_ == 0) return;
        kill(child_, SIGKILL);
        waitpid(child_, nullptr, 0);
    }

    bool isRunning() const { return child_ != 0; }
    pid_t getId() const { return child_; }
    void signal(int number) const { kill(child_, number); }

    /// Its exit status, or 128 and the signal that ended it; -1 if it was still running after `patience`.
    int wait(std::chrono::seconds patience) {
        const auto deadline = std::chrono::steady_clock::now() + patience;
        for (int status = 0; child_ != 0; std::this_thread::sleep_for(50ms)) {
            if (waitpid(child_, &status, WNOHANG) == child_) {
                child_ = 0;
                return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
            }
            if (std::chrono::steady_clock::now() > deadline) return -1;
        }
        return -1;
    }

    std::string output() const { return read(output_); }
    std::string errors() const { return read(errors_); }

private:
    static std::string read(const std::string& file) {
        std::ostringstream text;
        text << std::ifstream(file).rdbuf();
        return text.str();
    }

    TempFolder files_;
    std::string output_ = files_.path("output");
    std::string errors_ = files_.path("errors");
    pid_t child_ = 0;
};

/// Reads a saved setting beside a game that is running, "" when there is none yet.
std::string peekSetting(const std::string& database, const std::string& key) {
    sqlite3* connection = nullptr;
    std::string value;
    if (sqlite3_open_v2(database.c_str(), &connection, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* statement = nullptr;
        sqlite3_prepare_v2(connection, "SELECT value FROM settings WHERE key = ?", -1, &statement, nullptr);
        sqlite3_bind_text(statement, 1, key.c_str(), -1, SQLITE_TRANSIENT);
        if (sqlite3_step(statement) == SQLITE_ROW)
            value = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
        sqlite3_finalize(statement);
    }
    sqlite3_close(connection);
    return value;
}

/// Waits up to `patience` for the key to hold `value` in the saved progress.
bool waitForSetting(const std::string& database, const std::string& key, const std::string& value,
                    std::chrono::seconds patience) {
    const auto deadline = std::chrono::steady_clock::now() + patience;
    while (peekSetting(database, key) != value && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(100ms);
    }
    return peekSetting(database, key) == value;
}

/// The signals that ask a program to end: SIGHUP comes from a terminal that is closed.
constexpr int kSignalsToEnd[] = {SIGTERM, SIGINT, SIGHUP};

TEST(PelloraTest, EndsCleanlyOnASignalWithItsProgressSaved) {
    // Where the title's music button lies in a window of this size.
    constexpr const char* kWindowSize = "683x384";
    constexpr const char* kMusicButton = "602 346";
    constexpr char kMusicMuteKey[] = "isBGMusicMute";
    // For xdotool to find the window; it would wait forever for one that is never shown.
    constexpr const char* kWindowPatience = "30";
    const VirtualDisplay display;
    for (const int signal : {SIGTERM, SIGHUP}) {
        SCOPED_TRACE(strsignal(signal));
        const TempFolder data;
        const std::string database = data.path("settings.db");
        Process game(PELLORA_PROGRAM, {"--size", kWindowSize, "--data-dir", data.path()},
                     {"SDL_VIDEODRIVER=x11", "SDL_AUDIODRIVER=dummy"});
        ASSERT_TRUE(game.isRunning());
        // The first frame's end records that the game has run.
        ASSERT_TRUE(waitForSetting(database, kRanKey, "0", 120s)) << game.errors();

        // A setting changed later in the run, once the title takes touches: a tap that comes too early, or twice, is
        // answered by another.
        const std::string tap = std::string("timeout ") + kWindowPatience + " xdotool search --sync --pid " +
                                std::to_string(game.getId()) + " --name . windowfocus %1 mousemove --window %1 " +
                                kMusicButton + " click 1";
        const auto deadline = std::chrono::steady_clock::now() + 60s;
        while (!waitForSetting(database, kMusicMuteKey, "1", 2s) && std::chrono::steady_clock::now() < deadline) {
            ASSERT_EQ(std::system(tap.c_str()), 0) << "no window of the game: " << tap;
        }
        ASSERT_EQ(peekSetting(database, kMusicMuteKey), "1") << game.errors();

        game.signal(signal);
        EXPECT_EQ(game.wait(60s), 0) << game.errors();
        EXPECT_THAT(game.errors(), IsEmpty());
        EXPECT_FALSE(std::filesystem::exists(database + "-wal")) << "the saved progress was not closed";
        EXPECT_EQ(peekSetting(database, kRanKey), "0");
        EXPECT_EQ(peekSetting(database, kMusicMuteKey), "1");
    }
}

// With no home, what the game writes goes to a folder of its own, which no one else may enter and which goes with it.
TEST(PelloraTest, WithoutAHomeItWritesInAFolderOfItsOwnThatGoesWithIt) {
    for (const int signal : kSignalsToEnd) {
        SCOPED_TRACE(strsignal(signal));
        const TempFolder system;
        Process game(PELLORA_PROGRAM, {"--size", "683x384"},
                     {"HOME=", "XDG_DATA_HOME=", "TMPDIR=" + system.path(), "SDL_VIDEODRIVER=offscreen",
                      "SDL_AUDIODRIVER=dummy"});
        ASSERT_TRUE(game.isRunning());
        const auto deadline = std::chrono::steady_clock::now() + 60s;
        while (std::filesystem::is_empty(system.path()) && std::chrono::steady_clock::now() < deadline) {
            std::this_thread::sleep_for(100ms);
        }
        ASSERT_FALSE(std::filesystem::is_empty(system.path())) << game.errors();
        const std::filesystem::directory_entry folder = *std::filesystem::directory_iterator(system.path());
        EXPECT_EQ(folder.status().permissions(), std::filesystem::perms::owner_all);

        game.signal(signal);
        // The signal comes as the game starts; should the start and the close take longer than the end may, as in a
        // slow build, the watchdog ends the game and removes the folder itself.
        const int status = game.wait(60s);
        EXPECT_TRUE(status == 0 || (status == 1 && game.errors().find("ending at once") != std::string::npos))
            << "ended with " << status << ": " << game.errors();
        EXPECT_TRUE(std::filesystem::is_empty(system.path()));
        EXPECT_THAT(game.errors(), ContainsRegex("progress will not be saved"));
    }
}

struct CommandLine {
    std::vector<std::string> arguments;
    int status;
    /// What the program writes, on its standard output when it succeeds and on its error otherwise.
    const char* says;
};

TEST(AutoplayTest, AnswersItsCommandLine) {
    const CommandLine commandLines[] = {
        {{"--help"}, 0, "^usage: autoplay SCENARIO "},
        {{"home", "--stats", "--help"}, 0, "^usage: autoplay SCENARIO "},
        {{"nowhere"}, 2, "^autoplay: there is no scenario nowhere\nusage: autoplay "},
        {{"home", "--fly"}, 2, "^autoplay: unknown option --fly\nusage: autoplay "},
        {{"home", "--fly", "1"}, 2, "^autoplay: unknown option --fly\n"},
        {{"home", "--seed"}, 2, "^autoplay: --seed needs a value\n"},
        {{"home", "--seed", "1e5"}, 2, "^autoplay: --seed 1e5: not a whole number of 64 bits\n"},
        {{"home", "--seed", "18446744073709551616"}, 2, "--seed 18446744073709551616: not a whole number of 64 bits"},
        {{"home", "--seed", "-9223372036854775809"}, 2, "--seed -9223372036854775809: not a whole number of 64 bits"},
        {{"home", "--minutes", "0"}, 2, "^autoplay: --minutes 0: not a count above 0\n"},
        // A window larger than any picture a frame can hold.
        {{"home", "--size", "8193x768"}, 2, "^autoplay: --size 8193x768: each side must be from 200 to 8192\nusage: "},
        {{"home", "--size", "768x8193"}, 2, "^autoplay: --size 768x8193: each side must be from 200 to 8192\nusage: "},
        // A seed that is taken lets the command line go on to the next mistake.
        {{"home", "--seed", "99999999999", "--size", "1x1"}, 2, "^autoplay: --size 1x1: each side must be from"},
        {{"home", "--seed", "18446744073709551615", "--size", "1x1"}, 2, "^autoplay: --size 1x1: "},
        {{"home", "--seed", "-9223372036854775808", "--size", "1x1"}, 2, "^autoplay: --size 1x1: "},
    };
    for (const auto& [arguments, status, says] : commandLines) {
        const std::string line = ::testing::PrintToString(arguments);
        Process autoplay(PELLORA_AUTOPLAY, arguments);
        ASSERT_TRUE(autoplay.isRunning());
        EXPECT_EQ(autoplay.wait(60s), status) << line;
        EXPECT_THAT(status == 0 ? autoplay.output() : autoplay.errors(), ContainsRegex(says)) << line;
    }
}

/// The diary of a minute of the monkey at one size, which `--shots` asks for: where it went and what it did, bar the
/// timing at its end.
std::vector<std::string> playMonkey(const std::string& seed) {
    // At most, for the slowest build.
    constexpr auto kPatience = 240s;
    const TempFolder shots;
    Process monkey(PELLORA_AUTOPLAY,
                   {"monkey", "--minutes", "1", "--seed", seed, "--size", "1024x768", "--shots", shots.path()});
    EXPECT_EQ(monkey.wait(kPatience), 0) << monkey.errors();
    std::vector<std::string> diary;
    std::istringstream lines(monkey.output());
    for (std::string line; std::getline(lines, line);) {
        if (line.find("for each real one") == std::string::npos) diary.push_back(line);
    }
    return diary;
}

std::string firstPress(const std::vector<std::string>& diary) {
    const auto press =
        std::ranges::find_if(diary, [](const std::string& line) { return line.find("presses") != std::string::npos; });
    return press == diary.end() ? "" : *press;
}

TEST(AutoplayTest, TheMonkeyPlaysByTheSeed) {
    const std::vector<std::string> first = playMonkey("1");
    ASSERT_THAT(firstPress(first), Not(IsEmpty()));
    EXPECT_EQ(playMonkey("1"), first) << "the same seed plays the same monkey";
    // The game's own luck differs with the seed too, but changes the monkey's moves only once the game has had its say.
    EXPECT_NE(firstPress(playMonkey("2")), firstPress(first)) << "another seed plays another monkey";
}

TEST(AutoplayTest, AFailingRunLeavesThePictureOfItsScreenInItsDataFolder) {
    const TempFolder data;
    // Enough to fail the run at once: the game logs that it starts afresh.
    data.write("settings.db", "not a database");
    Process autoplay(PELLORA_AUTOPLAY, {"home", "--data-dir", data.path()});
    ASSERT_TRUE(autoplay.isRunning());
    EXPECT_EQ(autoplay.wait(120s), 1);
    std::smatch picture;
    const std::string errors = autoplay.errors();
    ASSERT_TRUE(std::regex_search(errors, picture, std::regex("the screen: (.*)"))) << errors;
    EXPECT_EQ(std::filesystem::path(picture[1].str()).parent_path(), std::filesystem::path(data.path("failures")));
    EXPECT_TRUE(std::filesystem::is_regular_file(picture[1].str())) << errors;
}

/// The saved progress of a data folder made anywhere in `folder`, or "" while there is none.
std::string findSavedProgress(const std::string& folder) {
    std::error_code ignored;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder, ignored)) {
        if (entry.path().filename() == "settings.db") return entry.path();
    }
    return "";
}

// A second signal ends the run at once, whatever it is doing then; it is sent as the run closes its saved progress,
// just before its data folder goes. A run whose frame does not come round in time is ended by the watchdog.
TEST(AutoplayTest, ASignalToEndLeavesNoTemporaryDataFolder) {
    for (const bool isSignalledAgain : {false, true}) {
        for (const int signal : kSignalsToEnd) {
            SCOPED_TRACE(::testing::Message() << strsignal(signal) << (isSignalledAgain ? " twice" : ""));
            const TempFolder temporaries;
            Process autoplay(PELLORA_AUTOPLAY, {"monkey", "--minutes", "60"}, {"TMPDIR=" + temporaries.path()});
            ASSERT_TRUE(autoplay.isRunning());
            const auto deadline = std::chrono::steady_clock::now() + 120s;
            while (findSavedProgress(temporaries.path()).empty() && std::chrono::steady_clock::now() < deadline) {
                std::this_thread::sleep_for(100ms);
            }
            const std::string saved = findSavedProgress(temporaries.path());
            ASSERT_TRUE(waitForSetting(saved, kRanKey, "0", 120s)) << autoplay.errors();

            autoplay.signal(signal);
            if (isSignalledAgain) {
                // The log goes as the saved progress closes.
                while (std::filesystem::exists(saved + "-wal") && std::chrono::steady_clock::now() < deadline) {
                    // Looks again at once: the folder goes soon after.
                }
                autoplay.signal(SIGINT);
            }
            const int status = autoplay.wait(60s);
            const bool isEndedAtOnce =
                status == EXIT_FAILURE && autoplay.errors().find("ending at once on ") != std::string::npos;
            EXPECT_TRUE(status == 128 + signal || isEndedAtOnce) << status << ": " << autoplay.errors();
            EXPECT_TRUE(std::filesystem::is_empty(temporaries.path())) << "left in " << temporaries.path();
        }
    }
}

// Game time is counted far beyond any count of minutes that the command line takes.
TEST(AutoplayTest, TheMonkeyPlaysOnForTheLargestCountOfMinutes) {
    const TempFolder data;
    Process monkey(PELLORA_AUTOPLAY, {"monkey", "--minutes", "2147483647", "--data-dir", data.path()});
    ASSERT_TRUE(monkey.isRunning());
    ASSERT_TRUE(waitForSetting(data.path("settings.db"), kRanKey, "0", 120s)) << monkey.errors();
    monkey.signal(SIGTERM);
    EXPECT_NE(monkey.wait(60s), 0);
    EXPECT_THAT(monkey.output(), Not(ContainsRegex("passed")));
}

TEST(AutoplayTest, AFailureSaysWhyThoughThePictureOfItsScreenCannotBeSaved) {
    const TempFolder data;
    data.write("settings.db", "not a database");
    // A folder that cannot be made, as in a data folder that cannot be written.
    data.write("failures", "");
    Process autoplay(PELLORA_AUTOPLAY, {"home", "--data-dir", data.path()});
    ASSERT_TRUE(autoplay.isRunning());
    EXPECT_EQ(autoplay.wait(120s), 1);
    EXPECT_THAT(autoplay.errors(), ContainsRegex("home failed with seed 1 after [0-9.]+ s: "));
    EXPECT_THAT(autoplay.errors(), ContainsRegex("starts fresh"));
    EXPECT_THAT(autoplay.errors(), ContainsRegex("the screen: not saved in " + data.path("failures")));
}

}
}
