#include "engine/core/Settings.h"

#include <sqlite3.h>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <charconv>
#include <cstdlib>
#include <filesystem>
#include <utility>

#include "engine/core/Clock.h"
#include "engine/core/Log.h"

namespace pellora {
namespace {

using Values = std::map<std::string, std::string>;

/// With a write-ahead log a commit is one append and waits for no disk, yet a crash leaves it whole or absent.
constexpr const char* kSetUp =
    "PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL;"
    "CREATE TABLE IF NOT EXISTS settings (key TEXT PRIMARY KEY, value TEXT NOT NULL) WITHOUT ROWID";

/// The columns of the table that `kSetUp` makes, each with its type and its place in the primary key, as `checkShape`
/// lists them.
constexpr const char* kShape = "key text 1, value text 0, ";

/// How long a commit waits for another program that is just writing.
constexpr int kBusyTimeoutMs = 100;
/// How long the first read waits for one that holds the file, such as a copy of the game that is just closing.
constexpr int kOpenPatienceMs = 500;
/// While the file is locked, how often a frame's end tries to read it again: about once a second.
constexpr int kFlushesBetweenTries = 60;

/// How long after a failed save, on the game clock, it is tried again, so that what a full disk kept back is saved once
/// there is room, even when nothing changes any more.
constexpr double kSecondsBetweenRetries = 3;

/// Where writing is refused, a plain read. It needs the shared memory beside the file, which is missing in a folder
/// that cannot be written if the last writer was killed: then a copy is read.
constexpr const char* kReadOnly = "?mode=ro";
/// A database in write-ahead mode and its log, whose commits the file itself may not hold yet.
constexpr const char* kDatabaseFiles[] = {"", "-wal", "-shm"};
constexpr const char* kCopyName = "/settings.db";
/// mkdtemp makes it readable by its owner alone.
constexpr const char* kCopyFolderPattern = "pellora-XXXXXX";

template <typename Number>
Number parseOr(const std::string& text, Number fallback) {
    std::from_chars(text.data(), text.data() + text.size(), fallback);
    return fallback;
}

bool isDamaged(int result) {
    return result == SQLITE_CORRUPT || result == SQLITE_NOTADB;
}

bool isLocked(int result) {
    return result == SQLITE_BUSY || result == SQLITE_LOCKED;
}

/// A file name as SQLite reads it after "file:".
std::string escapeForUri(const std::string& file) {
    std::string escaped;
    for (const char character : file) {
        if (character == '%' || character == '?' || character == '#') {
            escaped += character == '%' ? "%25" : character == '?' ? "%3f" : "%23";
        } else {
            escaped += character;
        }
    }
    return escaped;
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

/// The file with its log, copied into a folder of its own that goes with it, where SQLite may read the log as it
/// would beside the file.
class Copy {
public:
    explicit Copy(const std::string& file) {
        std::error_code error;
        std::string folder = (std::filesystem::temp_directory_path(error) / kCopyFolderPattern).string();
        if (error || !::mkdtemp(folder.data())) return;
        folder_ = folder;
        for (const char* suffix : kDatabaseFiles) {
            if (!std::filesystem::exists(file + suffix, error)) continue;
            if (!std::filesystem::copy_file(file + suffix, folder_ + kCopyName + suffix, error)) return;
        }
        file_ = folder_ + kCopyName;
    }
    Copy(const Copy&) = delete;
    Copy& operator=(const Copy&) = delete;
    ~Copy() {
        std::error_code ignored;
        if (!folder_.empty()) std::filesystem::remove_all(folder_, ignored);
    }

    /// "" when it could not be made.
    const std::string& getFile() const { return file_; }

private:
    std::string folder_;
    std::string file_;
};

}  // namespace

/// Holds the folder of the saved progress for this process, so that a second copy of the game on the same folder
/// does not write over the first one's progress key by key. The lock ends with the process, also when it is killed.
class Settings::FolderClaim {
public:
    explicit FolderClaim(const std::string& file) {
        const std::filesystem::path folder = std::filesystem::path(file).parent_path();
        descriptor_ = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        isHeldElsewhere_ = descriptor_ >= 0 && flock(descriptor_, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK;
    }
    FolderClaim(const FolderClaim&) = delete;
    FolderClaim& operator=(const FolderClaim&) = delete;
    ~FolderClaim() {
        if (descriptor_ >= 0) ::close(descriptor_);
    }

    bool isHeldElsewhere() const { return isHeldElsewhere_; }

private:
    int descriptor_ = -1;
    bool isHeldElsewhere_ = false;
};

class Settings::Database {
public:
    explicit Database(std::string file) : file_(std::move(file)) {}

    /// Reads every row into `values`, and makes ready to save; answers SQLite's result code. Where saving is refused
    /// the progress is still read when it can be, and the code says why it cannot be saved.
    int load(Values& values, int patienceMs = kOpenPatienceMs) {
        std::error_code ignored;
        // To SQLite a folder in the file's place is only a file that cannot be opened; it is set aside like damage.
        if (std::filesystem::is_directory(file_, ignored)) return SQLITE_NOTADB;
        int result = connect(file_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, patienceMs);
        if (result == SQLITE_OK) result = checkShape();  // before the set-up changes anything in a file not ours
        if (result == SQLITE_OK) result = execute(kSetUp);
        if (result == SQLITE_OK) result = read(values);
        if (result == SQLITE_OK) return prepareToSave();
        if (!isDamaged(result) && !isLocked(result)) readOnly(values);
        return result;
    }

    /// Reads the rows where they can be read at all, and forgets the connection.
    void readOnly(Values& values) {
        const int flags = SQLITE_OPEN_READONLY | SQLITE_OPEN_URI;
        if (connect("file:" + escapeForUri(file_) + kReadOnly, flags, kBusyTimeoutMs) != SQLITE_OK ||
            read(values) != SQLITE_OK) {
            readCopy(values);
        }
        connection_.reset();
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

    const std::string& getFile() const { return file_; }

private:
    struct Release {
        void operator()(sqlite3* connection) const { sqlite3_close(connection); }
        void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
    };
    using Statement = std::unique_ptr<sqlite3_stmt, Release>;

    int connect(const std::string& name, int flags, int patienceMs) {
        upsert_.reset();
        sqlite3* connection = nullptr;
        const int opened = sqlite3_open_v2(name.c_str(), &connection, flags, nullptr);
        connection_.reset(connection);
        if (opened == SQLITE_OK) sqlite3_busy_timeout(connection, patienceMs);
        return opened;
    }

    void readCopy(Values& values) {
        const Copy copy(file_);
        if (copy.getFile().empty()) return;
        if (connect(copy.getFile(), SQLITE_OPEN_READWRITE, kBusyTimeoutMs) == SQLITE_OK) read(values);
        // Before the copy goes.
        connection_.reset();
    }

    int execute(const char* sql) { return sqlite3_exec(connection_.get(), sql, nullptr, nullptr, nullptr); }

    Statement prepare(const char* sql) {
        sqlite3_stmt* statement = nullptr;
        sqlite3_prepare_v2(connection_.get(), sql, -1, &statement, nullptr);
        return Statement(statement);
    }

    int errorCode() const { return sqlite3_errcode(connection_.get()); }

    /// A file cut inside a page reads as blank rows, so each page is checked before anything is believed.
    int read(Values& values) {
        const Statement check = prepare("PRAGMA quick_check");
        if (!check) return errorCode();
        const int checked = sqlite3_step(check.get());
        if (checked != SQLITE_ROW) return checked;
        if (column(check, 0) != "ok") return SQLITE_CORRUPT;

        const Statement select = prepare("SELECT key, value FROM settings");
        if (!select) return errorCode();
        Values found;
        int result = SQLITE_OK;
        while ((result = sqlite3_step(select.get())) == SQLITE_ROW) found[column(select, 0)] = column(select, 1);
        if (result != SQLITE_DONE) return result;
        values = std::move(found);
        return SQLITE_OK;
    }

    /// Anything of that name but a table in our shape is not ours to read or write, and so counts as damage. Names are
    /// read as SQLite reads them, whatever their letters.
    int checkShape() {
        // Triggers have names of their own, apart from tables and views.
        const Statement kind =
            prepare("SELECT type FROM sqlite_master WHERE name = 'settings' COLLATE NOCASE AND type != 'trigger'");
        if (!kind) return errorCode();
        const int stepped = sqlite3_step(kind.get());
        if (stepped != SQLITE_ROW) return stepped == SQLITE_DONE ? SQLITE_OK : stepped;
        if (column(kind, 0) != "table") return SQLITE_CORRUPT;

        const Statement columns =
            prepare("SELECT lower(name), lower(type), pk FROM pragma_table_info('settings') ORDER BY cid");
        if (!columns) return errorCode();
        std::string found;
        int result = SQLITE_OK;
        while ((result = sqlite3_step(columns.get())) == SQLITE_ROW) {
            found += column(columns, 0) + " " + column(columns, 1) + " " + column(columns, 2) + ", ";
        }
        if (result != SQLITE_DONE) return result;
        return found == kShape ? SQLITE_OK : SQLITE_CORRUPT;
    }

    int prepareToSave() {
        sqlite3_busy_timeout(connection_.get(), kBusyTimeoutMs);
        upsert_ = prepare("INSERT OR REPLACE INTO settings (key, value) VALUES (?, ?)");
        if (!upsert_) return errorCode();
        return sqlite3_db_readonly(connection_.get(), "main") ? SQLITE_READONLY : SQLITE_OK;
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
    claim_ = std::make_unique<FolderClaim>(file);
    database_ = std::make_unique<Database>(file);
    if (claim_->isHeldElsewhere()) {
        database_->readOnly(values_);
        database_.reset();
        logError("Another copy of the game is using the folder of " + file + ": progress is read, but not saved.");
        return false;
    }
    int result = database_->load(values_);
    if (isDamaged(result)) {
        values_.clear();
        database_ = std::make_unique<Database>(file);  // Lets go of the damaged file.
        if (const std::string keptAs = setAside(file); !keptAs.empty()) {
            logError("The saved progress is damaged. It is kept as " + keptAs + ", and the game starts fresh.");
            result = database_->load(values_);
        }
    }
    return settle(result);
}

bool Settings::settle(int result) {
    isLocked_ = isLocked(result);
    if (result == SQLITE_OK) return true;
    if (isLocked_) {
        const std::string& file = database_->getFile();
        logError("The saved progress in " + file + " is locked by another program: it is read once it is free.");
        return false;
    }
    database_->reportUnwritable(result);
    database_.reset();
    return false;
}

// The file, once it is free, holds the player's real progress: what was played on the empty one meanwhile gives way.
void Settings::readOnceFree() {
    if (++flushesLocked_ % kFlushesBetweenTries != 0) return;
    Values saved;
    const int result = database_->load(saved, 0);
    if (isLocked(result)) return;
    values_ = std::move(saved);
    unsavedKeys_.clear();
    changed_ = false;
    settle(result);
}

void Settings::close() {
    changed_ = !unsavedKeys_.empty();
    flush();
    database_.reset();
    claim_.reset();
    values_.clear();
    unsavedKeys_.clear();
    isLocked_ = false;
    flushesLocked_ = 0;
    retryAt_ = 0;
}

void Settings::flush() {
    if (isLocked_) return readOnceFree();
    if (!std::exchange(changed_, false) && !isRetryDue()) return;
    // After a failure the keys stay unsaved, and go along with the next change or the next try.
    if (!database_ || database_->save(unsavedKeys_, values_)) {
        unsavedKeys_.clear();
        return;
    }
    retryAt_ = Clock::seconds() + kSecondsBetweenRetries;
}

bool Settings::isRetryDue() const {
    return !unsavedKeys_.empty() && database_ && Clock::seconds() >= retryAt_;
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
