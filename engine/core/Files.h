// Finds and reads the game's files: relative names are looked up along the search paths under the asset root.
// Every operation may be called from any thread.
#pragma once

#include <cstdint>
#include <optional>
#include <shared_mutex>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

namespace pellora {

class Files {
public:
    static Files& instance();

    /// The folder that holds the assets. Also forgets the search paths, which belong to the old root.
    void setAssetRoot(const std::string& folder);

    /// Folders tried in order before the asset root itself; relative ones lie under the root.
    void setSearchPaths(std::vector<std::string> folders);
    std::vector<std::string> getSearchPaths() const;

    /// Creates the folder if need be; the error says why that failed.
    std::error_code setWritablePath(const std::string& folder);
    /// Ends with "/".
    std::string getWritablePath() const;

    /// The absolute path of an existing file, or "". An absolute name is not searched for.
    std::string findFullPath(const std::string& name) const;
    bool exists(const std::string& name) const { return !findFullPath(name).empty(); }

    /// The file's bytes, or nothing when it cannot be read or is larger than its kind may be, which is found before it
    /// is read. Logs nothing: the caller knows what was wanted.
    std::optional<std::string> read(const std::string& name) const;

    /// The most bytes that a file of this name may hold; its ending tells its kind.
    static std::uintmax_t mostBytes(std::string_view name);

    /// Puts the bytes into the file at `path`, in place of what it held, once the disk holds them all. When they cannot
    /// be written whole (on a full disk, say), the file stays as it was, and the reason is logged: false then. A link
    /// at `path` stays, and the file that it leads to is replaced.
    static bool writeWhole(const std::string& path, std::string_view bytes);
    /// Puts the bytes, once the disk holds them all, into a new file at `path`, or beside it as "photo-2.jpg",
    /// "photo-3.jpg" ... when that name is taken: it never replaces a file. Answers the path that it took, or "" with
    /// the reason logged.
    static std::string writeNew(const std::string& path, std::string_view bytes);

    /// The name of `name` when it lies in the same folder as `file`, or below it. Nothing for a name that is absolute
    /// or climbs out through "..": what one installed file names never lies outside the install.
    static std::optional<std::string> siblingOf(const std::string& file, std::string_view name);

private:
    mutable std::shared_mutex mutex_;
    std::string assetRoot_;
    std::vector<std::string> searchPaths_;
    std::string writablePath_;
};

}  // namespace pellora
