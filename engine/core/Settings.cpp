#include "engine/core/Settings.h"

#include <sqlite3.h>

#include <array>
#include <charconv>
#include <filesystem>
#include <utility>

#include "engine/core/Log.h"

namespace pellora {
namespace {

using Values = std::map<std::string, std::string>;

/// With a write-ahead log a commit is one append and waits for no disk, yet a crash leaves it whole or absent.
constexpr const char* kSetUp =
    "PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL;"
    "CREATE TABLE IF NOT EXISTS settings (key TEXT PRIMARY KEY, value TEXT NOT NULL) WITHOUT ROWID";

/// How long to wait for a second copy of the game that is just committing.
constexpr int kBusyTimeoutMs = 100;

template <typename Number>
Number parseOr(const std::string& text, Number fallback) {
    std::from_chars(text.data(), text.data() + text.size(), fallback);
    return fallback;
}

/// Renames the file, with its log, to a name that is free. Answers that name, or "" when it cannot.
std::string setAside(const std::string& file) {
    std::error_code error;
    std::string target = file + ".damaged";
    for (int n = 2; std::filesystem::exists(target, error); ++n) target = file + ".damaged" + std::to_string(n);
    std::filesystem::rename(file + "-wal", target + "-wal", error);
    std::filesystem::rename(file, target, error);
    return error ? "" : target;
}

}  // namespace

class Settings::Database {
public:
    explicit Database(std::string file) : file_(std::move(file)) {}

    /// Reads every row into `values`; answers SQLite's result code.
    int load(Values& values) {
        sqlite3* connection = nullptr;
        const int opened = sqlite3_open(file_.c_str(), &connection);
        connection_.reset(connection);
        if (opened != SQLITE_OK) return opened;
        sqlite3_busy_timeout(connection, kBusyTimeoutMs);
        if (const int result = execute(kSetUp); result != SQLITE_OK) return result;

        const Statement select = prepare("SELECT key, value FROM settings");
        upsert_ = prepare("INSERT OR REPLACE INTO settings (key, value) VALUES (?, ?)");
        if (!select || !upsert_) return sqlite3_errcode(connection);
        int result = SQLITE_OK;
        while ((result = sqlite3_step(select.get())) == SQLITE_ROW) values[column(select, 0)] = column(select, 1);
        if (result != SQLITE_DONE) return result;
        return sqlite3_db_readonly(connection, "main") ? SQLITE_READONLY : SQLITE_OK;
    }

    bool save(const std::set<std::string>& keys, const Values& values) {
        bool saved = execute("BEGIN IMMEDIATE") == SQLITE_OK;
        for (const std::string& key : keys) saved = saved && write(key, values.at(key));
        if (saved && execute("COMMIT") == SQLITE_OK) return true;
        reportUnwritable(sqlite3_errcode(connection_.get()));
        execute("ROLLBACK");
        return false;
    }

    void reportUnwritable(int result) {
        if (std::exchange(reported_, true)) return;
        logError("Progress cannot be saved to " + file_ + ": " + sqlite3_errstr(result));
    }

private:
    struct Release {
        void operator()(sqlite3* connection) const { sqlite3_close(connection); }
        void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
    };
    using Statement = std::unique_ptr<sqlite3_stmt, Release>;

    int execute(const char* sql) { return sqlite3_exec(connection_.get(), sql, nullptr, nullptr, nullptr); }

    Statement prepare(const char* sql) {
        sqlite3_stmt* statement = nullptr;
        sqlite3_prepare_v2(connection_.get(), sql, -1, &statement, nullptr);
        return Statement(statement);
    }

    static std::string column(const Statement& row, int index) {
        const auto* bytes = static_cast<const char*>(sqlite3_column_blob(row.get(), index));
        return {bytes, bytes + sqlite3_column_bytes(row.get(), index)};
    }

    bool write(const std::string& key, const std::string& value) {
        sqlite3_bind_text(upsert_.get(), 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
        sqlite3_bind_text(upsert_.get(), 2, value.data(), static_cast<int>(value.size()), SQLITE_STATIC);
        sqlite3_step(upsert_.get());
        return sqlite3_reset(upsert_.get()) == SQLITE_OK;
    }

    std::string file_;
    std::unique_ptr<sqlite3, Release> connection_;
    Statement upsert_;
    bool reported_ = false;
};

Settings& Settings::instance() {
    static Settings settings;
    return settings;
}

Settings::Settings() = default;

Settings::~Settings() {
    close();
}

bool Settings::open(const std::string& file) {
    close();
    database_ = std::make_unique<Database>(file);
    int result = database_->load(values_);
    if (result == SQLITE_CORRUPT || result == SQLITE_NOTADB) {
        values_.clear();
        database_ = std::make_unique<Database>(file);  // Lets go of the damaged file.
        if (const std::string keptAs = setAside(file); !keptAs.empty()) {
            logError("The saved progress is damaged. It is kept as " + keptAs + ", and the game starts fresh.");
            result = database_->load(values_);
        }
    }
    if (result == SQLITE_OK) return true;
    database_->reportUnwritable(result);
    database_.reset();
    return false;
}

void Settings::close() {
    changed_ = !unsavedKeys_.empty();
    flush();
    database_.reset();
    values_.clear();
    unsavedKeys_.clear();
}

void Settings::flush() {
    if (!std::exchange(changed_, false)) return;
    // After a failure the keys stay unsaved, and go along with the next change.
    if (!database_ || database_->save(unsavedKeys_, values_)) unsavedKeys_.clear();
}

int Settings::getInt(const std::string& key, int fallback) const {
    return parseOr(getString(key), fallback);
}

double Settings::getDouble(const std::string& key, double fallback) const {
    return parseOr(getString(key), fallback);
}

std::string Settings::getString(const std::string& key, std::string_view fallback) const {
    const auto found = values_.find(key);
    return found == values_.end() ? std::string(fallback) : found->second;
}

void Settings::setDouble(const std::string& key, double value) {
    std::array<char, 32> digits{};
    setString(key, {digits.data(), std::to_chars(digits.begin(), digits.end(), value).ptr});
}

void Settings::setString(const std::string& key, std::string value) {
    const auto [entry, isNew] = values_.try_emplace(key);
    if (!isNew && entry->second == value) return;
    entry->second = std::move(value);
    unsavedKeys_.insert(key);
    changed_ = true;
}

}  // namespace pellora
