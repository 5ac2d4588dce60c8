// Damages each skeleton, atlas, layout and table of the install in turn, and plays the first story of autoplay that
// reads it. The game must then end naming the file, as it does for a layout that a screen cannot do without, or play
// on: never die of a signal, and never leave the child waiting in vain.
// Each run is a child process of its own, a few at a time. A first round of children, one for each story, finds
// out which files each story reads, so that a damaged file costs one story and not all those before it.
#include <gtest/gtest.h>
#include <sys/inotify.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <random>
#include <set>
#include <sstream>

#include "app/core/BrokenInstall.h"
#include "engine/core/Files.h"
#include "platform/desktop/Host.h"
#include "tests/autoplay/Scenario.h"
#include "tests/support/ReplacedFiles.h"

namespace pellora {
namespace {

namespace fs = std::filesystem;

/// Roughly from the quickest story to the longest: each file is damaged in the first that reads it.
constexpr const char* kStories[] = {"home", "hall",     "build",  "costume", "book",    "cupcake", "donut",
                                    "ice",  "icecream", "icepop", "juice",   "recipes", "career"};
/// The machine is shared with other builds and tests.
constexpr int kChildrenAtOnce = 3;
/// Every wait of a story has a limit in game time; this catches a loop that no frame ends, and leaves the slow
/// sanitizer builds time enough for the longest story.
constexpr unsigned kMostRealSeconds = 600;

constexpr char kSkeletonFolder[] = "game/skeleton/";

/// Left out on purpose, and looked for by the story that reads them: tests/app/BrokenInstallTest shows that their
/// screens go on without them.
constexpr std::string_view kLookedForByTheirStory[] = {"game/json/needheart.json", "game/json/snapshot.json"};

enum class Damage { RandomBytes, CutInHalf };

struct DamagedFile {
    std::string file;
    Damage damage;
};

std::ostream& operator<<(std::ostream& out, const DamagedFile& damaged) {
    return out << damaged.file << (damaged.damage == Damage::RandomBytes ? " as random bytes" : " cut in half");
}

/// A child's exit status, besides the text that it sends back.
enum Ending : int { kPlayedOn = 0, kEndedNamingIt = 1, kUnnoticed = 2, kStuck = 3, kEndedNamingAnother = 4 };

/// The files that the screens are built from.
bool isWalked(const std::string& file) {
    const std::string extension = fs::path(file).extension().string();
    if (file.starts_with(kSkeletonFolder)) return extension == ".json" || extension == ".atlas" || extension == ".png";
    if (file.starts_with("game/json/")) return extension == ".json";
    return file.starts_with("configXml/") && extension == ".xml";
}

std::vector<std::string> listWalkedFiles() {
    const fs::path root = findAssetFolder();
    std::vector<std::string> files;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(root)) {
        std::string file = entry.path().lexically_relative(root).generic_string();
        if (entry.is_regular_file() && isWalked(file)) files.push_back(std::move(file));
    }
    std::ranges::sort(files);
    return files;
}

std::string readInstalled(const std::string& file) {
    std::ifstream stream(findAssetFolder() + "/" + file, std::ios::binary);
    return {std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>()};
}

std::string damageBytes(const DamagedFile& damaged) {
    std::string bytes = readInstalled(damaged.file);
    if (damaged.damage == Damage::CutInHalf) return bytes.substr(0, bytes.size() / 2);
    std::mt19937 dice(static_cast<std::mt19937::result_type>(std::hash<std::string>()(damaged.file)));
    std::uniform_int_distribution<int> byte(0, 255);
    for (char& letter : bytes) letter = static_cast<char>(byte(dice));
    return bytes;
}

// ---- Children

struct Report {
    int ending;
    std::string text;
};

/// Runs `job` in a child, at most `kChildrenAtOnce` at a time, and gives each one's report to `done`. A child that
/// dies of a signal reports the signal as its text, with an ending of -1.
void runInChildren(std::size_t count, const std::function<Report(std::size_t)>& job,
                   const std::function<void(std::size_t, const Report&)>& done) {
    std::map<pid_t, std::pair<std::size_t, int>> running;
    std::size_t next = 0;
    while (next < count || !running.empty()) {
        if (next < count && running.size() < kChildrenAtOnce) {
            int pipes[2];
            ASSERT_EQ(pipe(pipes), 0);
            const pid_t child = fork();
            ASSERT_GE(child, 0);
            if (child == 0) {
                close(pipes[0]);
                alarm(kMostRealSeconds);
                const Report report = job(next);
                // Reports are short: the pipe holds them until the parent reads them.
                if (write(pipes[1], report.text.data(), report.text.size()) < 0) _exit(kStuck);
                _exit(report.ending);
            }
            close(pipes[1]);
            running[child] = {next++, pipes[0]};
            continue;
        }
        int status = 0;
        const pid_t ended = waitpid(-1, &status, 0);
        ASSERT_TRUE(running.contains(ended));
        const auto [index, pipe] = running[ended];
        running.erase(ended);
        std::string text;
        char buffer[4096];
        for (ssize_t got; (got = read(pipe, buffer, sizeof buffer)) > 0;) text.append(buffer, static_cast<size_t>(got));
        close(pipe);
        if (WIFSIGNALED(status)) {
            const int signal = WTERMSIG(status);
            text = "the game died of signal " + std::to_string(signal) +
                   (signal == SIGALRM ? ", having played too long" : "");
        }
        done(index, {WIFSIGNALED(status) ? -1 : WEXITSTATUS(status), text});
    }
}

/// Plays a story from a fresh install with `file` as `bytes`.
Report playDamaged(const DamagedFile& damaged, const std::string& story) {
    Player player(RunOptions{});
    ReplacedFiles replaced;
    replaced.write(damaged.file, damageBytes(damaged));
    // A skeleton, its atlas and its pages break together, and the log may name any of them.
    const std::string named =
        damaged.file.starts_with(kSkeletonFolder) ? fs::path(damaged.file).parent_path().string() + "/" : damaged.file;
    player.expectBroken(named);
    // A broken table's rows are logged by their keys alone.
    if (damaged.file.ends_with(".xml")) player.tolerateMissing();
    try {
        Scenario::all().at(story).play(player);
    } catch (const BrokenInstall& broken) {
        const bool namesIt =
            std::string_view(broken.what()).find(named) != std::string_view::npos || player.hasFoundBroken(named);
        return {namesIt ? kEndedNamingIt : kEndedNamingAnother, broken.what()};
    } catch (const std::runtime_error& failure) {
        return {kStuck, failure.what()};
    }
    return {player.hasFoundBroken(named) ? kPlayedOn : kUnnoticed, ""};
}

/// Plays a story with copies of the walked files in front of the installed ones, and lists those that it opens.
Report listFilesRead(const std::string& story, const std::vector<std::string>& files) {
    Player player(RunOptions{});
    ReplacedFiles copies;
    for (const std::string& file : files) copies.write(file, readInstalled(file));
    const int watcher = inotify_init1(IN_NONBLOCK);
    std::map<int, std::string> folders;
    for (const std::string& file : files) {
        const fs::path folder = fs::path(Files::instance().findFullPath(file)).parent_path();
        const int watch = inotify_add_watch(watcher, folder.c_str(), IN_OPEN);
        folders[watch] = fs::path(file).parent_path().string();
    }
    std::set<std::string> read;
    const auto takeEvents = [&] {
        alignas(inotify_event) char buffer[8192];
        for (ssize_t got; (got = ::read(watcher, buffer, sizeof buffer)) > 0;) {
            for (ssize_t at = 0; at < got;) {
                const auto* event = reinterpret_cast<const inotify_event*>(buffer + at);
                if (event->len > 0) read.insert(folders[event->wd] + "/" + event->name);
                at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
            }
        }
    };
    player.setAfterFrame(takeEvents);
    try {
        Scenario::all().at(story).play(player);
    } catch (const std::runtime_error& failure) {
        return {kStuck, failure.what()};
    }
    takeEvents();
    std::string list;
    for (const std::string& file : read) list += file + "\n";
    return {kPlayedOn, list};
}

/// For each walked file, the first story that reads it.
std::map<std::string, std::string> findFirstReaders(const std::vector<std::string>& files) {
    std::vector<std::set<std::string>> readBy(std::size(kStories));
    runInChildren(
        std::size(kStories), [&](std::size_t story) { return listFilesRead(kStories[story], files); },
        [&](std::size_t story, const Report& report) {
            ASSERT_EQ(report.ending, kPlayedOn)
                << "the story " << kStories[story] << " fails undamaged: " << report.text;
            std::istringstream lines(report.text);
            for (std::string file; std::getline(lines, file);) readBy[story].insert(file);
        });
    std::map<std::string, std::string> firstReaders;
    for (std::size_t story = std::size(kStories); story-- > 0;) {
        for (const std::string& file : readBy[story]) firstReaders[file] = kStories[story];
    }
    return firstReaders;
}

TEST(DamagedFileTest, EachEndsTheGameNamingItOrLetsPlayGoOn) {
    const std::vector<std::string> files = listWalkedFiles();
    ASSERT_FALSE(files.empty());
    const std::map<std::string, std::string> firstReaders = findFirstReaders(files);
    std::vector<std::pair<DamagedFile, std::string>> runs;
    std::vector<std::string> unread;
    for (const std::string& file : files) {
        const auto reader = firstReaders.find(file);
        if (reader == firstReaders.end()) {
            unread.push_back(file);
            continue;
        }
        for (const Damage damage : {Damage::RandomBytes, Damage::CutInHalf})
            runs.push_back({{file, damage}, reader->second});
    }

    runInChildren(
        runs.size(), [&](std::size_t run) { return playDamaged(runs[run].first, runs[run].second); },
        [&](std::size_t run, const Report& report) {
            const auto& [damaged, story] = runs[run];
            if (report.ending == kPlayedOn || report.ending == kEndedNamingIt) return;
            if (report.ending == kStuck && std::ranges::count(kLookedForByTheirStory, damaged.file) > 0) return;
            ADD_FAILURE() << damaged << ", in the story " << story << ": "
                          << (report.ending == kUnnoticed ? "the game never noticed the damage" : report.text);
        });
    std::cout << runs.size() << " damaged files played; no story reads " << unread.size() << " others:\n";
    for (const std::string& file : unread) std::cout << "    " << file << '\n';
}

}
}
