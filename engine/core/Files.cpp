#include "engine/core/Files.h"

#include <fcntl.h>
#include <stdio.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <mutex>

#include "engine/core/FileCalls.h"
#include "engine/core/Log.h"

namespace pellora {
namespace {

namespace fs = std::filesystem;

std::string asAbsoluteFolder(const std::string& folder) {
    std::error_code ignored;
    return (fs::absolute(folder, ignored) / "").lexically_normal().string();
}

/// How large a file of one kind may be, the kind known by its name's ending.
struct SizeLimit {
    std::string_view ending;
    std::uintmax_t mostBytes;
};

constexpr std::uintmax_t kKibibyte = 1024;
constexpr std::uintmax_t kMebibyte = 1024 * kKibibyte;

/// A few times the largest file of each kind that the game installs, so that one far larger is refused before anything
/// is allocated for it, and the readers see it as a broken file of its kind. Pictures leave room for the photos of the
/// screen that the game writes and reads back.
constexpr SizeLimit kSizeLimits[] = {
    {".png", 8 * kMebibyte},     {".jpg", 8 * kMebibyte},    {".jpeg", 8 * kMebibyte},
    {".ogg", 8 * kMebibyte},     {".json", 1 * kMebibyte},   {".xml", 256 * kKibibyte},
    {".plist", 256 * kKibibyte}, {".atlas", 64 * kKibibyte}, {".fnt", 64 * kKibibyte},
};
/// Any other file: the largest that the game installs are its fonts, of 5 MB.
constexpr std::uintmax_t kMostBytesOfOthers = 32 * kMebibyte;

bool endsWithIgnoringCase(std::string_view name, std::string_view ending) {
    const auto lowered = [](unsigned char c) { return std::tolower(c); };
    return name.size() >= ending.size() &&
           std::ranges::equal(name.substr(name.size() - ending.size()), ending, {}, lowered, lowered);
}

bool isFile(const fs::path& path) {
    std::error_code ignored;
    return fs::is_regular_file(path, ignored);
}

/// Writes all the bytes and waits until the disk holds them; errno tells why not.
bool writeAll(int descriptor, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = fileCalls().write(descriptor, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return false;
        bytes.remove_prefix(static_cast<size_t>(written));
    }
    return fileCalls().fsync(descriptor) == 0;
}

/// The hidden files that writes of `target` fill are named after it, then the writer's process id and a count.
std::string hiddenPrefix(const fs::path& target) {
    return "." + target.filename().string() + ".";
}

/// Whether `name` is a hidden file that a write filled: a dot, the name of the file it was for, a dot, the writer's
/// process id, a dash and a count.
bool isHiddenCopy(std::string_view name) {
    const std::size_t dot = name.rfind('.');
    if (!name.starts_with('.') || dot == std::string_view::npos || dot < 2) return false;
    const std::string_view rest = name.substr(dot + 1);
    const std::size_t dash = rest.find('-');
    const auto isNumber = [](std::string_view digits) {
        return !digits.empty() && std::ranges::all_of(digits, [](unsigned char c) { return std::isdigit(c); });
    };
    return dash != std::string_view::npos && isNumber(rest.substr(0, dash)) && isNumber(rest.substr(dash + 1));
}

/// Whether the descriptor's file still goes by `name`, which another writer may have renamed and made anew.
bool goesBy(int descriptor, const fs::path& name) {
    struct stat opened {};
    struct stat named {};
    return ::fstat(descriptor, &opened) == 0 && ::lstat(name.c_str(), &named) == 0 && opened.st_dev == named.st_dev &&
           opened.st_ino == named.st_ino;
}

/// Removes the hidden files in the folder of `target` whose writers have ended, whatever file they were for: a write
/// that was killed leaves its file, which nothing else would ever remove, and a photo's name, which carries the time,
/// never comes back. A writer holds a lock on its file while it fills it, and the lock ends with the writer, whatever
/// ends it; a file that is locked is left alone, though its writer may be a process that cannot be seen from here, as
/// one in another process namespace that shares the folder.
void removeLeftBehind(const fs::path& target) {
    std::error_code error;
    const fs::path folder = target.parent_path().empty() ? "." : target.parent_path();
    for (fs::directory_iterator entry(folder, error), end; !error && entry != end; entry.increment(error)) {
        std::error_code ignored;
        if (!isHiddenCopy(entry->path().filename().string()) || !entry->is_regular_file(ignored)) continue;
        const int descriptor = ::open(entry->path().c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        if (descriptor < 0) continue;
        if (::flock(descriptor, LOCK_EX | LOCK_NB) == 0 && goesBy(descriptor, entry->path())) {
            fs::remove(entry->path(), ignored);
        }
        ::close(descriptor);
    }
}

/// Marks a new hidden file as being filled, so that no clean-up removes it meanwhile. False when a clean-up came
/// between its making and the lock: the file is then the clean-up's to remove, or gone.
bool holdWhileFilling(int descriptor) {
    if (::flock(descriptor, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) return false;
    struct stat status {};
    return ::fstat(descriptor, &status) == 0 && status.st_nlink > 0;
}

/// Makes a new, empty file beside `target`, hidden and named after it, and holds it; answers its descriptor, or -1
/// with errno set. The process's id and a count keep two writes apart, and a name that is taken is passed over.
int createBeside(const fs::path& target, std::string& name) {
    constexpr mode_t kReadableByAll = 0644;
    constexpr int kMostNamesTried = 100;
    static std::atomic<unsigned> created{0};
    const std::string prefix = hiddenPrefix(target) + std::to_string(::getpid()) + "-";
    for (int tried = 0; tried < kMostNamesTried; ++tried) {
        name = (target.parent_path() / (prefix + std::to_string(created++))).string();
        const int descriptor = fileCalls().open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, kReadableByAll);
        if (descriptor < 0 && errno != EEXIST) return -1;
        if (descriptor >= 0 && holdWhileFilling(descriptor)) return descriptor;
        if (descriptor >= 0) fileCalls().close(descriptor);
    }
    errno = EEXIST;
    return -1;
}

/// Waits until the disk holds the folder's list of names as it stands.
bool syncFolder(const fs::path& file) {
    const fs::path folder = file.parent_path();
    const int descriptor =
        fileCalls().open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC, 0);
    if (descriptor < 0) return false;
    const bool synced = fileCalls().fsync(descriptor) == 0;
    const int reason = errno;
    fileCalls().close(descriptor);
    errno = reason;
    return synced;
}

/// The file that `path` names once its links are followed: writing through a link replaces what it leads to and keeps
/// the link. Empty, with errno set, when the links go round in a circle or cannot be read.
fs::path followLinks(fs::path path) {
    constexpr int kMostLinks = 40;  // as many as the system follows
    for (int followed = 0; followed < kMostLinks; ++followed) {
        std::error_code error;
        if (!fs::is_symlink(path, error)) return path;
        const fs::path target = fs::read_symlink(path, error);
        if (error) {
            errno = error.value();
            return {};
        }
        path = path.parent_path() / target;  // an absolute target replaces what stands before it
    }
    errno = ELOOP;
    return {};
}

/// Fills a new hidden file beside `target` and hands its name to `place`, which gives it its name, or false with
/// errno set: a reader, or a process killed on the way, finds the file whole or not at all. errno tells why not. Once
/// the file has its name, a folder that the disk does not confirm is only logged: the file is there for every reader,
/// and could at worst be lost with the power.
bool fillAndPlace(const fs::path& target, std::string_view bytes,
                  const std::function<bool(const std::string&)>& place) {
    removeLeftBehind(target);
    std::string temporary;
    const int descriptor = createBeside(target, temporary);
    if (descriptor < 0) return false;
    bool placed = false;
    try {
        placed = writeAll(descriptor, bytes) && place(temporary);
    } catch (...) {
        // Whoever catches it, the half-filled file goes, and its lock with it.
        ::unlink(temporary.c_str());
        fileCalls().close(descriptor);
        throw;
    }
    const int reason = errno;
    if (!placed) ::unlink(temporary.c_str());
    // Closing ends the lock, so it comes once the file has its name or is gone; after the sync it has no error of the
    // data left to tell.
    fileCalls().close(descriptor);
    errno = reason;
    if (placed && !syncFolder(target))
        logError("Cannot sync the folder of " + target.string() + ": " + std::strerror(errno));
    return placed;
}

/// Gives the file `temporary` the name `target` unless a file has it; false with errno EEXIST then. A disk that
/// cannot rename so takes a second link, which is as sure, and the first goes.
bool renameNew(const std::string& temporary, const fs::path& target) {
    if (::renameat2(AT_FDCWD, temporary.c_str(), AT_FDCWD, target.c_str(), RENAME_NOREPLACE) == 0) return true;
    if (errno != EINVAL && errno != ENOSYS) return false;
    if (::link(temporary.c_str(), target.c_str()) != 0) return false;
    ::unlink(temporary.c_str());
    return true;
}

/// The `count`th name for a new file at `target`: the name itself, then "photo-2.jpg", "photo-3.jpg" ...
fs::path numberedName(const fs::path& target, int count) {
    if (count == 1) return target;
    return target.parent_path() / (target.stem().string() + "-" + std::to_string(count) + target.extension().string());
}

}  // namespace

FileCalls& fileCalls() {
    static FileCalls calls{
        [](const char* path, int flags, mode_t mode) { return ::open(path, flags, mode); },
        ::write,
        ::fsync,
        ::close,
        ::rename,
    };
    return calls;
}

bool Files::writeWhole(const std::string& path, std::string_view bytes) {
    const fs::path target = followLinks(path);
    const auto replace = [&target](const std::string& temporary) {
        return fileCalls().rename(temporary.c_str(), target.c_str()) == 0;
    };
    if (!target.empty() && fillAndPlace(target, bytes, replace)) return true;
    logError("Cannot write " + path + ": " + std::strerror(errno));
    return false;
}

std::string Files::writeNew(const std::string& path, std::string_view bytes) {
    constexpr int kMostNamesTried = 1000;
    fs::path placed;
    const auto takeFreeName = [&](const std::string& temporary) {
        for (int count = 1; count <= kMostNamesTried; ++count) {
            placed = numberedName(path, count);
            if (renameNew(temporary, placed)) return true;
            if (errno != EEXIST) return false;
        }
        return false;
    };
    if (fillAndPlace(path, bytes, takeFreeName)) return placed.string();
    logError("Cannot write " + path + ": " + std::strerror(errno));
    return "";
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

std::uintmax_t Files::mostBytes(std::string_view name) {
    const auto limit = std::ranges::find_if(
        kSizeLimits, [name](const SizeLimit& kind) { return endsWithIgnoringCase(name, kind.ending); });
    return limit == std::end(kSizeLimits) ? kMostBytesOfOthers : limit->mostBytes;
}

std::optional<std::string> Files::read(const std::string& name) const {
    std::ifstream stream(findFullPath(name), std::ios::binary | std::ios::ate);
    const std::streamoff size = stream.tellg();
    if (size < 0) return std::nullopt;
    if (static_cast<std::uintmax_t>(size) > mostBytes(name)) return std::nullopt;
    std::string bytes(static_cast<size_t>(size), '\0');
    if (!stream.seekg(0).read(bytes.data(), size)) return std::nullopt;
    return bytes;
}

std::optional<std::string> Files::siblingOf(const std::string& file, std::string_view name) {
    const fs::path relative(name);
    const bool climbsOut = std::ranges::any_of(relative, [](const fs::path& part) { return part == ".."; });
    if (relative.has_root_path() || climbsOut) return std::nullopt;
    return (fs::path(file).parent_path() / relative).string();
}

}  // namespace pellora
