#include "engine/core/Files.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <cerrno>
#include <charconv>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <mutex>

#include "engine/core/Log.h"

namespace pellora {
namespace {

namespace fs = std::filesystem;

std::string asAbsoluteFolder(const std::string& folder) {
    std::error_code ignored;
    return (fs::absolute(folder, ignored) / "").lexically_normal().string();
}

bool isFile(const fs::path& path) {
    std::error_code ignored;
    return fs::is_regular_file(path, ignored);
}

/// Writes all the bytes and waits until the disk holds them; errno tells why not.
bool writeAll(int descriptor, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(descriptor, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return false;
        bytes.remove_prefix(static_cast<size_t>(written));
    }
    return ::fsync(descriptor) == 0;
}

/// The hidden files that writes of `target` fill are named after it, then the writer's process id and a count.
std::string hiddenPrefix(const fs::path& target) {
    return "." + target.filename().string() + ".";
}

/// The process that filled a hidden file of `prefix`, or 0 when `name` is not one.
pid_t findWriter(std::string_view name, std::string_view prefix) {
    if (!name.starts_with(prefix)) return 0;
    const std::string_view rest = name.substr(prefix.size());
    const std::size_t dash = rest.find('-');
    if (dash == std::string_view::npos) return 0;
    const std::string_view count = rest.substr(dash + 1);
    if (count.empty() || !std::ranges::all_of(count, [](unsigned char c) { return std::isdigit(c); })) return 0;
    pid_t writer = 0;
    const auto [end, failure] = std::from_chars(rest.data(), rest.data() + dash, writer);
    return failure == std::errc{} && end == rest.data() + dash && writer > 0 ? writer : 0;
}

/// Removes the hidden files of `target` whose writers have ended: a write that was killed leaves its file, which
/// nothing else would ever remove. Those of a writer that still runs are its own.
void removeLeftBehind(const fs::path& target) {
    const std::string prefix = hiddenPrefix(target);
    std::error_code error;
    const fs::path folder = target.parent_path().empty() ? "." : target.parent_path();
    for (fs::directory_iterator entry(folder, error), end; !error && entry != end; entry.increment(error)) {
        const pid_t writer = findWriter(entry->path().filename().string(), prefix);
        std::error_code ignored;
        if (writer != 0 && ::kill(writer, 0) != 0 && errno == ESRCH) fs::remove(entry->path(), ignored);
    }
}

/// Makes a new, empty file beside `target`, hidden and named after it; answers its descriptor, or -1 with errno set.
/// The process's id and a count keep two writes apart, and a name that a killed process left behind is passed over.
int createBeside(const fs::path& target, std::string& name) {
    constexpr mode_t kReadableByAll = 0644;
    constexpr int kMostNamesTried = 100;
    static std::atomic<unsigned> created{0};
    const std::string prefix = hiddenPrefix(target) + std::to_string(::getpid()) + "-";
    for (int tried = 0; tried < kMostNamesTried; ++tried) {
        name = (target.parent_path() / (prefix + std::to_string(created++))).string();
        const int descriptor = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, kReadableByAll);
        if (descriptor >= 0 || errno != EEXIST) return descriptor;
    }
    return -1;
}

/// Waits until the disk holds the folder's list of names as it stands.
bool syncFolder(const fs::path& file) {
    const fs::path folder = file.parent_path();
    const int descriptor = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0) return false;
    const bool synced = ::fsync(descriptor) == 0;
    const int reason = errno;
    ::close(descriptor);
    errno = reason;
    return synced;
}

/// Fills a new file and puts it in the place of `path`: a reader, or a process killed on the way, finds either the old
/// file or the new one, whole. errno tells why not.
bool replaceWhole(const std::string& path, std::string_view bytes) {
    removeLeftBehind(path);
    std::string temporary;
    const int descriptor = createBeside(path, temporary);
    if (descriptor < 0) return false;
    bool whole = writeAll(descriptor, bytes);
    int reason = errno;
    if (::close(descriptor) != 0 && whole) {
        whole = false;
        reason = errno;
    }
    if (whole && ::rename(temporary.c_str(), path.c_str()) == 0) return syncFolder(path);
    if (whole) reason = errno;
    ::unlink(temporary.c_str());
    errno = reason;
    return false;
}

}  // namespace

bool Files::writeWhole(const std::string& path, std::string_view bytes) {
    if (replaceWhole(path, bytes)) return true;
    logError("Cannot write " + path + ": " + std::strerror(errno));
    return false;
}

Files& Files::instance() {
    // Never destroyed: loader threads may still be reading while the process exits.
    static Files& files = *std::make_unique<Files>().release();
    return files;
}

void Files::setAssetRoot(const std::string& folder) {
    const std::unique_lock lock(mutex_);
    assetRoot_ = asAbsoluteFolder(folder);
    searchPaths_.clear();
}

void Files::setSearchPaths(std::vector<std::string> folders) {
    const std::unique_lock lock(mutex_);
    searchPaths_ = std::move(folders);
}

std::vector<std::string> Files::getSearchPaths() const {
    const std::shared_lock lock(mutex_);
    return searchPaths_;
}

std::error_code Files::setWritablePath(const std::string& folder) {
    const std::unique_lock lock(mutex_);
    writablePath_ = asAbsoluteFolder(folder);
    std::error_code error;
    fs::create_directories(writablePath_, error);
    return error;
}

std::string Files::getWritablePath() const {
    const std::shared_lock lock(mutex_);
    return writablePath_;
}

std::string Files::findFullPath(const std::string& name) const {
    const std::shared_lock lock(mutex_);
    // Appending an absolute path replaces what stands before it, which is just what absolute names and folders need.
    const fs::path root = assetRoot_;
    for (const std::string& folder : searchPaths_) {
        if (const fs::path path = root / folder / name; isFile(path)) return path.lexically_normal().string();
    }
    const fs::path path = root / name;
    return isFile(path) ? path.lexically_normal().string() : "";
}

std::optional<std::string> Files::read(const std::string& name) const {
    std::ifstream stream(findFullPath(name), std::ios::binary | std::ios::ate);
    const std::streamoff size = stream.tellg();
    if (size < 0) return std::nullopt;
    std::string bytes(static_cast<size_t>(size), '\0');
    if (!stream.seekg(0).read(bytes.data(), size)) return std::nullopt;
    return bytes;
}

std::string Files::siblingOf(const std::string& file, std::string_view name) {
    return (fs::path(file).parent_path() / name).string();
}

}  // namespace pellora
