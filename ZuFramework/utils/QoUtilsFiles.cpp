// Files and folders on disk.
#include <algorithm>
#include <cstdio>
#include <filesystem>

#include "ZuFramework/utils/BridgeFields.h"
#include "ZuFramework/utils/QoUtils.h"
#include "engine/core/Files.h"

namespace pellora {
namespace {

namespace fs = std::filesystem;

// The one place that the game may list without the platform's help.
constexpr std::string_view kAppDataRoot = "/data/data/";

// The answer is read as names that each end in '|', so "a.png|b.png|" is cut to "a.png|b.png"
// before the split. What follows the last bar is dropped, and an answer without a bar counts as no
// files.
std::vector<std::string> askPlatformForFiles(const std::string& folder, const std::string& suffix) {
    const std::string answer = QoUtils::callaction_retstr(BridgeAction::ListFolder, joinFields("|", {folder, suffix}));
    const size_t end = answer.rfind('|');
    return end == std::string::npos ? std::vector<std::string>{} : QoUtils::split(answer.substr(0, end), "|");
}

}

bool QoUtils::fileExists(const std::string& path) {
    return Files::instance().exists(path);
}

// An empty root or sub-folder returns the root untouched; otherwise missing folders are created
// and the result ends in '/'. A failure to create them does not show in the result.
std::string QoUtils::getWritableFolderPath(const std::string& subFolder) {
    std::string root = Files::instance().getWritablePath();
    if (root.empty() || subFolder.empty()) return root;
    std::string path = root + subFolder;
    if (!path.ends_with('/')) path += '/';
    std::error_code ignored;  // whoever writes there learns of it
    fs::create_directories(path, ignored);
    return path;
}

std::string QoUtils::getCachesFolderPath(const std::string& subFolder) {
    return getWritableFolderPath(subFolder);
}

// Returns what std::remove returns, so 0 means success, unlike the bool results of its neighbours.
int QoUtils::deleteFile(const std::string& path) {
    return std::remove(path.c_str());
}

bool QoUtils::copyFile(const std::string& from, const std::string& to) {
    // Read it all first: a missing source, or one that is the target, must not empty the target.
    const std::optional<std::string> bytes = Files::instance().read(from);
    return bytes && Files::writeWhole(to, *bytes);
}

// Gives bare names in no fixed order, without folders and dot files. Null means the folder could
// not be opened; an empty list means nothing matched.
std::optional<std::vector<std::string>> QoUtils::listFolder(const std::string& folder, const std::string& suffix) {
    std::error_code error;
    fs::directory_iterator entry(folder, error);
    if (error) return std::nullopt;
    std::vector<std::string> names;
    // A failed increment turns the iterator into the end iterator, so the loop stops with the
    // names found so far instead of throwing.
    for (; entry != fs::directory_iterator(); entry.increment(error)) {
        const std::string name = entry->path().filename();
        if (!name.starts_with('.') && name.ends_with(suffix) && !entry->is_directory(error)) names.push_back(name);
    }
    return names;
}

// Appends to what `out` already holds, and the sort or reversal then covers the older entries too.
// Reversed only turns the order round; it does not sort first.
void QoUtils::getFolderFiles(const std::string& folder, std::vector<std::string>& out, const std::string& suffix,
                             SortMode sortMode) {
    // Only listFolder can yield null here; the platform's answer is a list even when empty. On
    // null `out` stays as it was, unsorted.
    const auto names =
        folder.starts_with(kAppDataRoot) ? listFolder(folder, suffix) : askPlatformForFiles(folder, suffix);
    if (!names) return;
    const std::string prefix = folder + "/";
    for (const std::string& name : *names) out.push_back(prefix + name);
    if (sortMode == SortMode::Ascending) std::ranges::sort(out);
    if (sortMode == SortMode::Reversed) std::ranges::reverse(out);
}

}
