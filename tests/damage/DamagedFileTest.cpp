// Damages every installed file, as random bytes of its size, and plays the first story of autoplay that reads it;
// skeletons, atlases, layouts, tables and sounds are cut in half as well. A file that no story reads goes through the
// loader of its kind instead. The names that a story asks a layout or a skeleton for (nodes, clips, animations,
// events) are also taken away from it, all at once, in a file that is whole otherwise. The game must then end naming
// the file (and the name), as it does for a layout that a screen cannot do without, or play on having found it broken,
// which may leave a story's check of what it sees unmet: never die of a signal, never hang, and never leave the child
// waiting.
// A first round of children, one for each story, finds out which files each story reads and which names it asks them
// for. Then the files are damaged a group at a time, those of one kind that one story reads first, each group in a
// child of its own, a few at a time. What a group's run names as broken is done with, and the rest of the group plays
// again; a run that fails in any other way is halved, until the file that fails it is alone.
#include <gtest/gtest.h>
#include <sys/inotify.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstring>
#include <deque>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <random>
#include <set>
#include <thread>
#include <tuple>

#include "ZuFramework/services/XmlTable.h"
#include "ZuFramework/toolkit/QoLayerJson.h"
#include "app/core/BrokenInstall.h"
#include "engine/audio/AudioEngine.h"
#include "engine/core/AskedNames.h"
#include "engine/core/Files.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/ParticleSystem.h"
#include "platform/desktop/Host.h"
#include "tests/autoplay/Scenario.h"
#include "tests/support/ReplacedFiles.h"
#include "tests/support/TempFolder.h"

namespace pellora {
namespace {

namespace fs = std::filesystem;

/// Roughly from the quickest story to the longest: each file is damaged in the first that reads it.
constexpr const char* kStories[] = {"home", "hall",     "build",  "costume", "book",    "cupcake", "donut",
                                    "ice",  "icecream", "icepop", "juice",   "recipes", "career"};
/// The story of the files that no story reads: they go through their loaders, in a game that has launched.
constexpr char kThroughLoaders[] = "";
/// Children at once: three quarters of the machine, and at least three. The walk outlasts by far the other tests that
/// ctest runs beside it, and then has the machine to itself.
const std::size_t kChildrenAtOnce = std::max(std::size_t{3}, std::size_t{std::thread::hardware_concurrency()} * 3 / 4);
/// Every wait of a story has a limit in game time; this catches a frame that never ends. The walk runs in release
/// builds only, whose longest frame, a scene's loads, takes a second or two.
constexpr unsigned kMostRealSecondsInAFrame = 60;

constexpr char kSkeletonFolder[] = "game/skeleton/";
constexpr char kFontFolder[] = "fonts/";
constexpr char kParticleFolder[] = "particles/";

/// Left out on purpose, and looked for by the story that reads them: tests/app/BrokenInstallTest shows that their
/// screens go on without them.
constexpr std::string_view kLookedForByTheirStory[] = {"game/json/needheart.json", "game/json/snapshot.json"};

bool isLookedForByItsStory(const std::string& file) {
    return std::ranges::count(kLookedForByTheirStory, file) > 0;
}

enum class Damage { RandomBytes, CutInHalf, NameTakenAway };

/// Files of one kind, damaged together in one story; for `NameTakenAway`, each file with the names that the story asks
/// it for, "FILE:NAME|NAME|...", all taken away at once: the first that the story asks for ends the run, and names
/// the file.
struct Group {
    std::string story;
    Damage damage;
    std::vector<std::string> files;
};

std::string describe(const std::string& file, Damage damage, const std::string& story) {
    constexpr const char* kForms[] = {" as random bytes", " cut in half", " taken away"};
    return file + kForms[static_cast<int>(damage)] +
           (story == kThroughLoaders ? ", through its loader" : ", in the story " + story);
}

constexpr char kNameSeparator = '|';

/// Of "FILE:NAME", or of a file alone: installed files have no colon in their names.
std::pair<std::string, std::string> splitAskedName(const std::string& item) {
    const std::size_t colon = item.find(':');
    if (colon == std::string::npos) return {item, ""};
    return {item.substr(0, colon), item.substr(colon + 1)};
}

/// Of "FILE:NAME|NAME|...", each as the log and the game's end write it, "FILE:NAME".
std::vector<std::string> splitTakenAway(const std::string& item) {
    const auto [file, names] = splitAskedName(item);
    std::vector<std::string> each;
    for (std::size_t at = 0; at <= names.size();) {
        const std::size_t end = std::min(names.find(kNameSeparator, at), names.size());
        each.push_back(file + ':' + names.substr(at, end - at));
        at = end + 1;
    }
    return each;
}

/// A child's exit status, besides the text that it leaves.
enum Ending : int {
    kPlayedOn = 0,
    kEndedNamingIt = 1,
    kEndedNamingAnother = 2,
    kStuck = 3,
    /// The file was found broken and left out, and the story's check of what it sees failed for it.
    kPlayedOnWithoutIt = 4,
    kDiedOfASignal = -1
};

struct Report {
    int ending;
    std::string text;
    /// The files (or names) that the game named as missing or broken; of a first round, the files that it read.
    std::set<std::string> found;
    /// Of a first round, the names that the story asked the files for, as "FILE:NAME".
    std::set<std::string> asked;
};

/// The files that the screens are built from, as the walk cut them before it took in every file, and the sounds.
bool isAlsoCut(const std::string& file) {
    const std::string extension = fs::path(file).extension().string();
    if (extension == ".ogg") return true;
    if (file.starts_with(kSkeletonFolder)) return extension == ".json" || extension == ".atlas" || extension == ".png";
    if (file.starts_with("game/json/")) return extension == ".json";
    return file.starts_with("configXml/") && extension == ".xml";
}

/// What the log names when the file is broken: a skeleton, its atlas and its pages break together, as a bitmap font and
/// its page do, and a particle effect and its picture, and the log may name any of them.
std::string namedAs(const std::string& file) {
    if (file.starts_with(kSkeletonFolder)) return fs::path(file).parent_path().string() + "/";
    if (file.starts_with(kFontFolder) || file.starts_with(kParticleFolder))
        return fs::path(file).replace_extension().string() + ".";
    return file;
}

std::vector<std::string> listInstalledFiles() {
    const fs::path root = findAssetFolder();
    std::vector<std::string> files;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(root)) {
        if (entry.is_regular_file()) files.push_back(entry.path().lexically_relative(root).generic_string());
    }
    std::ranges::sort(files);
    return files;
}

std::string readInstalled(const std::string& file) {
    std::ifstream stream(findAssetFolder() + "/" + file, std::ios::binary);
    return {std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>()};
}

/// Where the file gives something that name, as the value of a "Name" or "name" key: the quote before it. A layout's
/// node that plays a skeleton's animation names it too, under another key, and keeps it.
std::vector<std::size_t> findWhereNamed(const std::string& bytes, const std::string& name) {
    constexpr std::string_view kSpace = " \t\r\n";
    const std::string quoted = '"' + name + '"';
    std::vector<std::size_t> places;
    for (std::size_t at = bytes.find(quoted); at != std::string::npos; at = bytes.find(quoted, at + 1)) {
        const std::size_t colon = at == 0 ? std::string::npos : bytes.find_last_not_of(kSpace, at - 1);
        if (colon == std::string::npos || bytes[colon] != ':' || colon == 0) continue;
        const std::size_t key = bytes.find_last_not_of(kSpace, colon - 1);
        const std::size_t length = std::string_view("\"Name\"").size();
        if (key == std::string::npos || key + 1 < length) continue;
        const std::string_view before = std::string_view(bytes).substr(key + 1 - length, length);
        if (before == "\"Name\"" || before == "\"name\"") places.push_back(at);
    }
    return places;
}

/// The file with each of the names, wherever the file gives something that name, marked as taken away.
std::string takeAwayNames(const std::string& file, const std::vector<std::string>& names) {
    std::string bytes = readInstalled(file);
    for (const std::string& name : names) {
        // From the last, so that each place stands where it was found.
        const std::vector<std::size_t> places = findWhereNamed(bytes, name);
        for (auto place = places.rbegin(); place != places.rend(); ++place)
            bytes.insert(*place + name.size() + 1, 1, Thing::kTakenAwayMark);
    }
    return bytes;
}

std::string damageBytes(const std::string& file, Damage damage) {
    std::string bytes = readInstalled(file);
    if (damage == Damage::CutInHalf) return bytes.substr(0, bytes.size() / 2);
    std::mt19937 dice(static_cast<std::mt19937::result_type>(std::hash<std::string>()(file)));
    std::uniform_int_distribution<int> byte(0, 255);
    for (char& letter : bytes) letter = static_cast<char>(byte(dice));
    return bytes;
}

// ---- Children

/// The text, then a line for each file found, an empty line, and a line for each name asked.
void writeReport(const std::string& path, const Report& report) {
    std::ofstream stream(path, std::ios::binary);
    stream << report.text << '\0';
    for (const std::string& file : report.found) stream << file << '\n';
    stream << '\n';
    for (const std::string& asked : report.asked) stream << asked << '\n';
}

std::optional<Report> readReport(const std::string& path, int ending) {
    std::ifstream stream(path, std::ios::binary);
    if (!stream) return std::nullopt;
    Report report{ending, {}, {}, {}};
    std::getline(stream, report.text, '\0');
    for (std::string file; std::getline(stream, file) && !file.empty();) report.found.insert(file);
    for (std::string asked; std::getline(stream, asked);) report.asked.insert(asked);
    return report;
}

Report describeEnd(int status, const std::optional<Report>& report) {
    if (WIFSIGNALED(status)) {
        const int signal = WTERMSIG(status);
        return {kDiedOfASignal,
                signal == SIGALRM
                    ? "the game hung: no frame ended within " + std::to_string(kMostRealSecondsInAFrame) + " s"
                    : "the game died of signal " + std::to_string(signal) + " (" + strsignal(signal) + ")",
                {},
                {}};
    }
    if (report) return *report;
    return {
        kStuck, "the game ended with status " + std::to_string(WEXITSTATUS(status)) + " before the story did", {}, {}};
}

/// Runs each job in a child, at most `kChildrenAtOnce` at a time, and gives each one's report to `done`, which may
/// add jobs. A child that hangs in a frame is ended by an alarm.
void runInChildren(std::deque<Group>& jobs, const std::function<Report(const Group&)>& job,
                   const std::function<void(const Group&, const Report&)>& done) {
    const TempFolder reports;
    std::map<pid_t, std::pair<Group, std::string>> running;
    int made = 0;
    while (!jobs.empty() || !running.empty()) {
        if (!jobs.empty() && running.size() < kChildrenAtOnce) {
            const std::string report = reports.path() + "/" + std::to_string(made++);
            const pid_t child = fork();
            ASSERT_GE(child, 0);
            if (child == 0) {
                alarm(kMostRealSecondsInAFrame);
                const Report result = job(jobs.front());
                writeReport(report, result);
                _exit(result.ending);
            }
            running[child] = {std::move(jobs.front()), report};
            jobs.pop_front();
            continue;
        }
        int status = 0;
        const pid_t ended = waitpid(-1, &status, 0);
        ASSERT_TRUE(running.contains(ended));
        const auto [group, report] = std::move(running[ended]);
        running.erase(ended);
        done(group, describeEnd(status, readReport(report, WIFEXITED(status) ? WEXITSTATUS(status) : 0)));
    }
}

/// Gives each frame of the run the same time to end, and then calls `also`.
void watchFrames(Player& player, std::function<void()> also = {}) {
    player.setAfterFrame([also = std::move(also)] {
        alarm(kMostRealSecondsInAFrame);
        if (also) also();
    });
}

/// What the game reads such a file with, when no story reads it.
void readThroughItsLoader(const std::string& file) {
    const std::string extension = fs::path(file).extension().string();
    if (extension == ".png") {
        TextureCache::instance().addImage(file);
    } else if (extension == ".plist" && file.starts_with("particles/")) {
        ParticleSystem::create(file);
    } else if (extension == ".json" && file.starts_with("game/json/")) {
        QoLayerJson::create(file);
    } else if (extension == ".xml" && file.starts_with("configXml/")) {
        XmlTable().parse(file);
    } else if (extension == ".ogg") {
        AudioEngine::instance().preload(file);
    } else {
        throw std::runtime_error("the walk knows no loader for " + file);
    }
}

void readThroughLoaders(Player& player, const std::vector<std::string>& files) {
    player.launch();
    for (const std::string& file : files) readThroughItsLoader(file);
    // Fails on anything that was missing but not damaged.
    player.runFrame();
}

/// Puts the group's damaged files in front of the installed ones, and tells the player what it will find broken.
void damage(const Group& group, ReplacedFiles& replaced, Player& player) {
    if (group.damage != Damage::NameTakenAway) {
        for (const std::string& file : group.files) {
            replaced.write(file, damageBytes(file, group.damage));
            player.expectBroken(namedAs(file));
        }
        return;
    }
    std::map<std::string, std::vector<std::string>> namesByFile;
    for (const std::string& item : group.files) {
        for (const std::string& asked : splitTakenAway(item)) {
            const auto [file, name] = splitAskedName(asked);
            namesByFile[file].push_back(name);
            player.expectBroken(asked);
        }
    }
    for (const auto& [file, names] : namesByFile) replaced.write(file, takeAwayNames(file, names));
}

/// Plays the group's story from a fresh install with its files damaged.
Report playDamaged(const Group& group) {
    Player player(RunOptions{});
    ReplacedFiles replaced;
    damage(group, replaced, player);
    // A broken table's rows are logged by their keys alone.
    if (fs::path(splitAskedName(group.files.front()).first).extension() == ".xml") player.tolerateMissing();
    watchFrames(player);
    // A log line is a name alone; the end's text goes on after it, so that a longer name is not taken for it.
    const auto isNamed = [&](const std::string& item, std::string_view text) {
        if (group.damage != Damage::NameTakenAway)
            return player.hasFoundBroken(namedAs(item)) || text.find(namedAs(item)) != std::string_view::npos;
        return std::ranges::any_of(splitTakenAway(item), [&](const std::string& asked) {
            return player.hasFoundBroken(asked) || text.find(asked + " is missing") != std::string_view::npos;
        });
    };
    const auto findNamed = [&](std::string_view text) {
        std::set<std::string> found;
        for (const std::string& item : group.files) {
            if (isNamed(item, text)) found.insert(item);
        }
        return found;
    };
    try {
        group.story == kThroughLoaders ? readThroughLoaders(player, group.files)
                                       : Scenario::all().at(group.story).play(player);
    } catch (const BrokenInstall& broken) {
        const bool namesOne = !findNamed(broken.what()).empty();
        return {namesOne ? kEndedNamingIt : kEndedNamingAnother, broken.what(), findNamed(broken.what()), {}};
    } catch (const UnmetExpectation& failure) {
        std::set<std::string> found = findNamed("");
        return {found.empty() ? kStuck : kPlayedOnWithoutIt, failure.what(), std::move(found), {}};
    } catch (const std::runtime_error& failure) {
        return {kStuck, failure.what(), findNamed(""), {}};
    }
    return {kPlayedOn, "the game never noticed the damage", findNamed(""), {}};
}

/// Plays a story with copies of the installed files in front of them, and lists those that it opens.
Report listFilesRead(const Group& story) {
    Player player(RunOptions{});
    ReplacedFiles copies;
    for (const std::string& file : story.files) copies.write(file, readInstalled(file));
    const int watcher = inotify_init1(IN_NONBLOCK);
    std::map<int, std::string> folders;
    for (const std::string& file : story.files) {
        const fs::path folder = fs::path(Files::instance().findFullPath(file)).parent_path();
        const int watch = inotify_add_watch(watcher, folder.c_str(), IN_OPEN);
        folders[watch] = fs::path(file).parent_path().string();
    }
    Report report{kPlayedOn, "", {}, {}};
    const auto takeEvents = [&] {
        alignas(inotify_event) char buffer[8192];
        for (ssize_t got; (got = ::read(watcher, buffer, sizeof buffer)) > 0;) {
            for (ssize_t at = 0; at < got;) {
                const auto* event = reinterpret_cast<const inotify_event*>(buffer + at);
                if (event->len > 0) report.found.insert((fs::path(folders[event->wd]) / event->name).generic_string());
                at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
            }
        }
    };
    watchFrames(player, takeEvents);
    setAskedNameListener(
        [&](const AskedName& asked) { report.asked.insert(std::string(asked.file).append(":").append(asked.name)); });
    try {
        Scenario::all().at(story.story).play(player);
    } catch (const std::runtime_error& failure) {
        return {kStuck, failure.what(), {}, {}};
    }
    takeEvents();
    return report;
}

/// For each installed file, and each name that a story asks an installed file for, the first story that does.
std::map<std::string, std::string> findFirstReaders(const std::vector<std::string>& files) {
    std::deque<Group> stories;
    for (const char* story : kStories) stories.push_back({story, Damage::RandomBytes, files});
    std::map<std::string, Report> readBy;
    runInChildren(stories, listFilesRead, [&](const Group& story, const Report& report) {
        ASSERT_EQ(report.ending, kPlayedOn) << "the story " << story.story << " fails undamaged: " << report.text;
        readBy[story.story] = report;
    });
    std::map<std::string, std::string> firstReaders;
    for (const char* story : kStories) {
        for (const std::string& file : readBy[story].found) firstReaders.try_emplace(file, story);
        for (const std::string& asked : readBy[story].asked) {
            if (std::ranges::binary_search(files, splitAskedName(asked).first)) firstReaders.try_emplace(asked, story);
        }
    }
    return firstReaders;
}

/// A group for each story, kind of file and damage.
std::deque<Group> groupFiles(const std::vector<std::string>& files, const std::map<std::string, std::string>& readers) {
    std::map<std::tuple<std::string, std::string, Damage>, std::vector<std::string>> groups;
    std::map<std::pair<std::string, std::string>, std::vector<std::string>> namesByFile;
    std::map<std::string, std::string> installed;
    for (const auto& [item, story] : readers) {
        const auto [file, name] = splitAskedName(item);
        if (name.empty()) continue;
        if (!installed.contains(file)) installed[file] = readInstalled(file);
        // The code also names nodes that it has made itself.
        if (!findWhereNamed(installed[file], name).empty()) namesByFile[{story, file}].push_back(name);
    }
    for (const auto& [where, names] : namesByFile) {
        const auto& [story, file] = where;
        std::string item = file + ':' + names.front();
        for (auto name = names.begin() + 1; name != names.end(); ++name) item.append(1, kNameSeparator).append(*name);
        const std::string kind = isLookedForByItsStory(file) ? file : fs::path(file).extension().string();
        groups[{story, kind, Damage::NameTakenAway}].push_back(item);
    }
    for (const std::string& file : files) {
        const auto reader = readers.find(file);
        const std::string story = reader == readers.end() ? kThroughLoaders : reader->second;
        // One that its story looks for goes alone: the story then waits in vain, as it may.
        const std::string kind = isLookedForByItsStory(file) ? file : fs::path(file).extension().string();
        groups[{story, kind, Damage::RandomBytes}].push_back(file);
        if (isAlsoCut(file)) groups[{story, kind, Damage::CutInHalf}].push_back(file);
    }
    std::deque<Group> jobs;
    for (auto& [key, members] : groups) jobs.push_back({std::get<0>(key), std::get<2>(key), std::move(members)});
    return jobs;
}

/// Whether a file alone in its run ended it as it may.
bool endsAsItMay(const std::string& item, const Report& report) {
    return report.ending == kStuck && isLookedForByItsStory(splitAskedName(item).first);
}

TEST(DamagedFileTest, EachEndsTheGameNamingItOrLetsPlayGoOn) {
    const std::vector<std::string> files = listInstalledFiles();
    ASSERT_FALSE(files.empty());
    const std::map<std::string, std::string> firstReaders = findFirstReaders(files);
    std::deque<Group> jobs = groupFiles(files, firstReaders);
    int runs = 0;
    runInChildren(
        jobs, [](const Group& group) { return playDamaged(group); },
        [&](const Group& group, const Report& report) {
            ++runs;
            const bool passes =
                report.ending == kPlayedOn || report.ending == kEndedNamingIt || report.ending == kPlayedOnWithoutIt;
            std::vector<std::string> rest;
            std::ranges::copy_if(group.files, std::back_inserter(rest),
                                 [&](const std::string& file) { return !passes || !report.found.contains(file); });
            if (rest.size() == 1 && group.files.size() == 1) {
                if (!endsAsItMay(rest.front(), report))
                    ADD_FAILURE() << describe(rest.front(), group.damage, group.story) << ": " << report.text;
                return;
            }
            // Halves, so that what is left of a long story's group plays in parallel.
            const auto half = rest.begin() + static_cast<std::ptrdiff_t>((rest.size() + 1) / 2);
            for (const auto& part :
                 {std::vector<std::string>(rest.begin(), half), std::vector<std::string>(half, rest.end())})
                if (!part.empty()) jobs.push_back({group.story, group.damage, part});
        });
    std::vector<std::string> unread;
    std::ranges::copy_if(files, std::back_inserter(unread),
                         [&](const std::string& file) { return !firstReaders.contains(file); });
    std::cout << files.size() << " installed files damaged in " << runs << " runs; no story reads " << unread.size()
              << " of them, which went through their loaders:\n";
    for (const std::string& file : unread) std::cout << "    " << file << '\n';
}

}
}
