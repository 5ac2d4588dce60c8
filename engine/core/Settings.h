// The player's saved progress: a key-value store that is read from memory and saved to SQLite. Whatever one frame
// sets is committed as one transaction at the frame's end, so a purchase is never half saved.
#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>

namespace pellora {

class Settings {
public:
    static Settings& instance();

    Settings();
    ~Settings();

    /// Replaces all values by those of the file, which is created if need be. A damaged file, one whose settings are
    /// not a table of our shape, or a folder in its place, is set aside and the store starts empty. False, and a line
    /// in the log, when nothing can be saved: the values then live in memory only, starting from what the file holds if
    /// it can be read at all. So it is too while another copy of the game uses the file's folder. A file that another
    /// program has locked is tried again until it is free, and then read.
    bool open(const std::string& file);
    /// Flushes and forgets everything. Until the next `open`, values live in memory only.
    void close();
    /** Commits what changed since the last flush; free when nothing did. What failed to be saved is tried again every
     * few seconds. Never call it between writes that belong together. */
    void flush();

    int getInt(const std::string& key, int fallback = 0) const;
    bool getBool(const std::string& key, bool fallback = false) const { return getInt(key, fallback) != 0; }
    double getDouble(const std::string& key, double fallback = 0) const;
    std::string getString(const std::string& key, std::string_view fallback = {}) const;

    void setInt(const std::string& key, int value) { setString(key, std::to_string(value)); }
    void setBool(const std::string& key, bool value) { setInt(key, value); }
    void setDouble(const std::string& key, double value);
    void setString(const std::string& key, std::string value);

private:
    class Database;
    class FolderClaim;

    /// Takes the result of reading the file; true when it can be saved.
    bool settle(int result);
    void readOnceFree();
    bool isRetryDue() const;

    std::unique_ptr<FolderClaim> claim_;
    std::unique_ptr<Database> database_;
    std::map<std::string, std::string> values_;
    std::set<std::string> unsavedKeys_;
    bool changed_ = false;
    bool isLocked_ = false;
    int flushesLocked_ = 0;
    /// On the game clock, when a save that failed is tried again.
    double retryAt_ = 0;
};

}  // namespace pellora
