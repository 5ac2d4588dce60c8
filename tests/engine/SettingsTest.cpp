/*
 * Checks that settings reach an SQLite file at the end of a frame, come back from it, and survive
 * damage, locks, full disks and kills. Most tests change the shared Settings, let frames run, and
 * then read the file through a second, short-lived Settings, which sees only what was really
 * saved. Raw SQLite connections play the rival or the earlier program, and small guard classes
 * trace statements, break off a read or take away write access while they live. Tests that kill
 * the game run it in a forked child and judge the file from the parent. Log messages are counted
 * too, since a lasting trouble must be reported once and not at each frame.
 */
#include "engine/core/Settings.h"

#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <optional>

#include "engine/core/Files.h"
#include "engine/core/Text.h"
#include "tests/support/EngineTest.h"
#include "tests/support/Environment.h"
#include "tests/support/FileSizeLimit.h"

namespace pellora {
namespace {

class SettingsTest : public EngineTest {
protected:
    /// What a game that started now would read.
    int readSaved(const std::string& key) const {
        // A separate instance shares no memory with settings_. The result of open() is ignored
        // because it is false while another instance holds the file, though the values can still
        // be read; -1 stands for an absent key.
        Settings other;
        other.open(file_);
        return other.getInt(key, -1);
    }

    Settings& settings_ = Settings::instance();
    const std::string file_ = saved_.path("settings.db");
};

TEST_F(SettingsTest, EveryKindOfValueSurvivesARestart) {
    // Serves as key and as value: the quote would end an SQL literal if the text were pasted into
    // a statement, and the newline and the multi-byte character must come back unchanged.
    const std::string awkward = "'); DROP TABLE settings; --\n心";
    ASSERT_TRUE(settings_.open(file_));
    settings_.setInt("hearts", -7);
    settings_.setBool("first", false);
    // Needs 42 significant bits, more than the 24 of a float, and fits a double exactly, so the
    // test can compare without a tolerance.
    settings_.setDouble("time", 1'750'075'200'123.5);
    settings_.setString(awkward, awkward);
    settings_.setString("empty", "");
    settings_.close();
    // The fallback shows that close() forgot the values, so what is read below comes from the
    // file.
    EXPECT_EQ(settings_.getInt("hearts", 3), 3);

    ASSERT_TRUE(settings_.open(file_));
    EXPECT_EQ(settings_.getInt("hearts"), -7);
    EXPECT_FALSE(settings_.getBool("first", true));
    EXPECT_EQ(settings_.getDouble("time"), 1'750'075'200'123.5);
    EXPECT_EQ(settings_.getString(awkward), awkward);
    EXPECT_EQ(settings_.getString("empty", "absent"), "");
    EXPECT_TRUE(settings_.getBool("absent", true));
}

TEST_F(SettingsTest, AFrameIsSavedAtItsEndAlsoWithTheLoopStopped) {
    settings_.open(file_);
    settings_.setInt("hearts", 5);
    EXPECT_EQ(settings_.getInt("hearts"), 5);
    // The change is visible at once in its own instance, but the file gets it only when the frame
    // ends.
    EXPECT_EQ(readSaved("hearts"), -1);
    step();
    EXPECT_EQ(readSaved("hearts"), 5);

    Director::instance().stopLoop();
    settings_.setInt("hearts", 6);
    step();
    EXPECT_EQ(readSaved("hearts"), 6);
}

TEST_F(SettingsTest, ADamagedFileIsSetAsideAndNeverOverwritten) {
    // In the second round the name ending in .damaged is taken, so the new wreck must go to
    // .damaged2 and leave the first untouched.
    for (const std::string suffix : {".damaged", ".damaged2"}) {
        saved_.write("settings.db", "no database, but " + suffix);
        ASSERT_TRUE(settings_.open(file_));
        settings_.setInt("hearts", 1);
        settings_.close();
        EXPECT_EQ(readSaved("hearts"), 1);
    }
    EXPECT_EQ(Files::instance().read(file_ + ".damaged"), "no database, but .damaged");
    EXPECT_EQ(Files::instance().read(file_ + ".damaged2"), "no database, but .damaged2");
    EXPECT_EQ(countLogged("starts fresh"), 2);
}

TEST_F(SettingsTest, AFileThatWasCutShortCountsAsDamaged) {
    // Many pages cut in half, and two pages cut inside the second, which would read as blank rows.
    const std::pair<int, std::uintmax_t> cases[] = {{2000, 0}, {20, 6000}};
    // A cutAt of 0 means half of whatever size the file has; 6000 falls between 4096 and 8192,
    // inside the second page at SQLite's usual page size.
    for (const auto& [keys, cutAt] : cases) {
        settings_.open(file_);
        for (int i = 0; i < keys; ++i) settings_.setInt(format("key%d", i), i);
        settings_.close();
        const std::uintmax_t size = cutAt > 0 ? cutAt : std::filesystem::file_size(file_) / 2;
        // resize_file would lengthen a smaller file with zeros instead of cutting it, and the case
        // would test something else.
        ASSERT_LT(size, std::filesystem::file_size(file_));
        std::filesystem::resize_file(file_, size);

        EXPECT_TRUE(settings_.open(file_)) << keys;
        EXPECT_EQ(settings_.getInt("key1", -1), -1) << keys;
        settings_.close();
        // The file set aside has exactly the length it was cut to, so nothing was written into it
        // first.
        EXPECT_EQ(Files::instance().read(file_ + ".damaged").value_or("").size(), size) << keys;
        // Frees the name for the next case, whose wreck would otherwise get another one and leave
        // this check reading the old file.
        std::filesystem::remove(file_ + ".damaged");
        std::filesystem::remove(file_);
    }
}

/// A database that some other program made in the file's place.
void makeDatabase(const std::string& file, const char* sql) {
    sqlite3* earlier = nullptr;
    sqlite3_open(file.c_str(), &earlier);
    // A failed ASSERT returns from this helper only; the calling test goes on with its next line.
    ASSERT_EQ(sqlite3_exec(earlier, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sql;
    sqlite3_close(earlier);
}

TEST_F(SettingsTest, AnythingNamedSettingsButATableInOurShapeCountsAsDamaged) {
    // A view with the right columns answers a SELECT like the real table, but SQLite refuses to
    // insert into it, so a look at the columns alone would not tell them apart.
    constexpr const char* kView =
        "CREATE TABLE store (key TEXT PRIMARY KEY, value TEXT NOT NULL); INSERT INTO store VALUES ('hearts', '42');"
        "CREATE VIEW settings AS SELECT key, value FROM store";
    // Each shape breaks one thing: other column names, a further column that an insert would leave
    // null, a key that is not unique, other names under a capital letter (SQLite ignores case in
    // table names, so the table is in the way all the same), a key that takes only integers, and
    // the view.
    const char* shapes[] = {
        "CREATE TABLE settings (name TEXT, number INTEGER); INSERT INTO settings VALUES ('hearts', 42)",
        "CREATE TABLE settings (key TEXT PRIMARY KEY, value TEXT NOT NULL, day TEXT NOT NULL);"
        "INSERT INTO settings VALUES ('a', 'b', 'c')",
        "CREATE TABLE settings (key TEXT, value TEXT); INSERT INTO settings VALUES ('hearts', '42')",
        "CREATE TABLE Settings (name TEXT, number INTEGER); INSERT INTO Settings VALUES ('hearts', 42)",
        "CREATE TABLE settings (key INTEGER PRIMARY KEY, value TEXT NOT NULL); INSERT INTO settings VALUES (1, '42')",
        kView,
        nullptr,  // a folder
    };
    for (const char* shape : shapes) {
        SCOPED_TRACE(shape ? shape : "a folder");
        log_.clear();
        if (shape) {
            makeDatabase(file_, shape);
        } else {
            // A file beneath that path makes settings.db itself a folder.
            saved_.write("settings.db/hearts", "42");
        }
        const std::optional<std::string> before = Files::instance().read(file_);

        EXPECT_TRUE(settings_.open(file_));
        EXPECT_EQ(settings_.getInt("hearts", -1), -1);
        settings_.setInt("hearts", 7);
        // Saves hearts at the end of a frame; level is set after it, so only close() can save that
        // one.
        step();
        settings_.setInt("level", 2);
        settings_.close();
        EXPECT_EQ(readSaved("hearts"), 7);
        EXPECT_EQ(readSaved("level"), 2);
        // Two empty optionals compare equal, so the comparison alone would also pass if nothing
        // had been kept; exists() rules that out.
        EXPECT_TRUE(std::filesystem::exists(file_ + ".damaged") && Files::instance().read(file_ + ".damaged") == before)
            << "the file kept beside";
        EXPECT_EQ(countLogged("starts fresh"), 1);
        EXPECT_EQ(countLogged("cannot be saved"), 0);
        // What was set aside may be a folder with a file in it, which remove() would refuse.
        std::filesystem::remove_all(file_ + ".damaged");
        std::filesystem::remove(file_);
    }
}

TEST_F(SettingsTest, OurTableIsOursInAnyLetters) {
    // SQLite matches table and column names in any case, so the check of the shape must do so too
    // and not set this progress aside. WITHOUT ROWID changes the storage but not the columns.
    makeDatabase(file_,
                 "CREATE TABLE SETTINGS (Key Text PRIMARY KEY, VALUE TEXT NOT NULL) WITHOUT ROWID;"
                 "INSERT INTO SETTINGS VALUES ('hearts', '42')");
    ASSERT_TRUE(settings_.open(file_));
    EXPECT_EQ(settings_.getInt("hearts"), 42);
    settings_.setInt("hearts", 43);
    settings_.close();
    EXPECT_EQ(readSaved("hearts"), 43);
    EXPECT_FALSE(std::filesystem::exists(file_ + ".damaged"));
}

/// Progress that a game saved before.
void saveHearts(const std::string& file, int hearts) {
    // No frame ends here, so close() does the saving; it also lets go of the file before the test
    // opens it.
    Settings earlier;
    earlier.open(file);
    earlier.setInt("hearts", hearts);
    earlier.close();
}

/// While it lives, shows `watch` each statement that a connection opened meanwhile runs (`SQLITE_TRACE_STMT`), or
/// each row that one reads (`SQLITE_TRACE_ROW`).
class Traced {
public:
    using Watch = void (*)(sqlite3_stmt* statement);

    Traced(unsigned events, Watch watch) {
        // Both fields are set before the registration because onOpen reads them. They are static
        // as SQLite hands onOpen no pointer of ours, so only one Traced may live at a time: a
        // second would replace the first one's watch.
        events_ = events;
        watch_ = watch;
        sqlite3_auto_extension(entry());
    }
    Traced(const Traced&) = delete;
    Traced& operator=(const Traced&) = delete;
    // Stops the tracing of later connections only; one that is already open keeps its trace until
    // it closes.
    ~Traced() { sqlite3_cancel_auto_extension(entry()); }

    /// The statement's text: none for the schema's own reading.
    static std::string_view textOf(sqlite3_stmt* statement) {
        const char* sql = sqlite3_sql(statement);
        return sql ? sql : "";
    }

private:
    static int onOpen(sqlite3* database, char**, const sqlite3_api_routines*) {
        // Any result but SQLITE_OK makes the opening of the connection itself fail, so a trace
        // that cannot be set does not go unnoticed.
        return sqlite3_trace_v2(database, events_, onEvent, nullptr);
    }
    static int onEvent(unsigned, void*, void* statement, void*) {
        // The third argument is the statement for the STMT and ROW events; other events may pass
        // something else there, so the cast limits which ones Traced can be given.
        watch_(static_cast<sqlite3_stmt*>(statement));
        return 0;
    }
    // SQLite takes a plain void function and calls it with onOpen's real signature. Registering
    // and cancelling must pass the same pointer, hence one place that makes it.
    static void (*entry())() { return reinterpret_cast<void (*)()>(+onOpen); }

    static inline unsigned events_ = 0;
    static inline Watch watch_ = nullptr;
};

/// On every connection opened while it lives, breaks off the reading of a table's columns after its first row, once, as
/// an error of the disk would.
class ColumnsBrokenOff {
public:
    ColumnsBrokenOff() { hasBroken_ = false; }

    bool hasBroken() const { return hasBroken_; }

private:
    static void onRow(sqlite3_stmt* row) {
        const bool isColumns = Traced::textOf(row).find("table_info") != std::string_view::npos;
        // The flag is exchanged only for a row of table_info, so other reads do not use up the one
        // break. The interrupt ends the running statement with an error, and a later reading of
        // the columns goes through.
        if (isColumns && !std::exchange(hasBroken_, true)) sqlite3_interrupt(sqlite3_db_handle(row));
    }

    static inline bool hasBroken_ = false;
    Traced traced_{SQLITE_TRACE_ROW, onRow};
};

TEST_F(SettingsTest, AnErrorWhileTheShapeIsReadIsNoDamage) {
    saveHearts(file_, 42);
    {
        const ColumnsBrokenOff brokenOff;
        EXPECT_FALSE(settings_.open(file_));
        // Without this the test would also pass if the columns were no longer read through
        // table_info and nothing had been broken off.
        EXPECT_TRUE(brokenOff.hasBroken());
    }
    EXPECT_EQ(settings_.getInt("hearts"), 42);
    settings_.close();
    EXPECT_FALSE(std::filesystem::exists(file_ + ".damaged"));
    EXPECT_EQ(countLogged("starts fresh"), 0);
    EXPECT_EQ(readSaved("hearts"), 42);
}

/// Takes away the right to write into a folder while it lives. Root would keep that right, so a process of root's acts
/// as another user meanwhile.
class ReadOnlyFolder {
public:
    explicit ReadOnlyFolder(std::string folder) : folder_(std::move(folder)) {
        using std::filesystem::perms;
        // Done before the change of user, since only the owner or root may change permissions.
        // Reading stays open to others so that the other user can still get at the files.
        std::filesystem::permissions(folder_, perms::owner_read | perms::owner_exec | perms::group_read |
                                                  perms::group_exec | perms::others_read | perms::others_exec);
        if (isRoot_) {
            EXPECT_EQ(seteuid(kNobody), 0) << "cannot act as another user";
        }
    }
    ~ReadOnlyFolder() {
        if (isRoot_) {
            // Root's rights must be back before the permissions are restored. This works because
            // seteuid leaves the real user id at 0.
            EXPECT_EQ(seteuid(0), 0);
        }
        std::filesystem::permissions(folder_, std::filesystem::perms::owner_all);
    }

private:
    static constexpr uid_t kNobody = 65534;

    std::string folder_;
    // Asked once, before the constructor's body changes the user; geteuid() in the destructor
    // would name the other user.
    bool isRoot_ = geteuid() == 0;
};

TEST_F(SettingsTest, ProgressInAFolderThatCannotBeWrittenIsStillReadAndPlayedOn) {
    saveHearts(file_, 42);
    // An optional, so that the folder can be made writable again before the test ends.
    std::optional<ReadOnlyFolder> readOnly(saved_.path());
    EXPECT_FALSE(settings_.open(file_));
    EXPECT_EQ(settings_.getInt("hearts"), 42);
    settings_.setInt("hearts", 43);
    step();
    EXPECT_EQ(settings_.getInt("hearts"), 43);
    settings_.close();
    readOnly.reset();
    EXPECT_EQ(countLogged("cannot be saved"), 1);
    EXPECT_EQ(readSaved("hearts"), 42);
}

// A writer that was killed leaves its last commits in the log, and no shared memory beside it.
TEST_F(SettingsTest, AFolderThatCannotBeWrittenShowsWhatTheLogOfAKilledWriterHolds) {
    const TempFolder writer;
    const std::string live = writer.path("settings.db");
    saveHearts(live, 7);
    sqlite3* connection = nullptr;
    ASSERT_EQ(sqlite3_open(live.c_str(), &connection), SQLITE_OK);
    // Without automatic checkpoints the new 0 stays in the log while the main file still says 7,
    // so reading 0 later proves that the log was used.
    ASSERT_EQ(
        sqlite3_exec(connection, "PRAGMA wal_autocheckpoint = 0; UPDATE settings SET value = '0' WHERE key = 'hearts'",
                     nullptr, nullptr, nullptr),
        SQLITE_OK);
    // Copied while the connection is open, because the last one to close moves the log into the
    // main file and deletes it.
    for (const std::string suffix : {"", "-wal"}) std::filesystem::copy_file(live + suffix, file_ + suffix);
    sqlite3_close(connection);
    // The copy is made where the user who reads may write.
    const TempFolder temporaries;
    std::filesystem::permissions(temporaries.path(), std::filesystem::perms::all);
    const Environment environment({{"TMPDIR", temporaries.path().c_str()}});
    {
        const ReadOnlyFolder readOnly(saved_.path());
        EXPECT_FALSE(settings_.open(file_));
    }
    EXPECT_EQ(settings_.getInt("hearts", -1), 0);
    EXPECT_TRUE(std::filesystem::is_empty(temporaries.path())) << "the copy is left in " << temporaries.path();
}

TEST_F(SettingsTest, AFileLockedAtTheStartIsReadOnceItIsFree) {
    saveHearts(file_, 42);
    sqlite3* rival = nullptr;
    sqlite3_open(file_.c_str(), &rival);
    // With a write-ahead log, BEGIN EXCLUSIVE alone still lets others read; the exclusive locking
    // mode shuts them out as well.
    ASSERT_EQ(sqlite3_exec(rival, "PRAGMA locking_mode = EXCLUSIVE; BEGIN EXCLUSIVE", nullptr, nullptr, nullptr),
              SQLITE_OK);
    EXPECT_FALSE(settings_.open(file_));
    EXPECT_EQ(settings_.getInt("hearts", -1), -1);
    sqlite3_exec(rival, "COMMIT", nullptr, nullptr, nullptr);
    // In this locking mode the lock outlasts the COMMIT and goes only with the connection.
    sqlite3_close(rival);

    // Nobody calls open() again: the settings find the file free by themselves while frames run.
    wait(2);
    EXPECT_EQ(settings_.getInt("hearts"), 42);
    settings_.setInt("level", 2);
    step();
    EXPECT_EQ(readSaved("level"), 2);
    EXPECT_EQ(countLogged("is locked"), 1);
    EXPECT_EQ(countLogged("cannot be saved"), 0);
}

TEST_F(SettingsTest, ASecondCopyOfTheGameReadsTheProgressButSavesNothing) {
    settings_.open(file_);
    settings_.setInt("hearts", 42);
    // The second copy can see 42 only because this frame has saved it.
    step();
    {
        Settings second;
        EXPECT_FALSE(second.open(file_));
        EXPECT_EQ(second.getInt("hearts"), 42);
        second.setInt("hearts", 7);
        second.setInt("level", 3);
        second.close();
    }
    EXPECT_EQ(countLogged("Another copy of the game"), 1);
    settings_.setInt("hearts", 43);
    step();
    settings_.close();
    EXPECT_EQ(readSaved("hearts"), 43);
    EXPECT_EQ(readSaved("level"), -1);
}

TEST_F(SettingsTest, AnUnwritablePlaceIsReportedAndPlayGoesOn) {
    // A plain file stands where the path needs a folder, so nothing can be created below it.
    EXPECT_FALSE(settings_.open(saved_.write("a file", "") + "/settings.db"));
    settings_.setInt("hearts", 2);
    step();
    EXPECT_EQ(settings_.getInt("hearts"), 2);
    EXPECT_EQ(countLogged("cannot be saved"), 1);
}

TEST_F(SettingsTest, AFailedCommitIsReportedOnceAndGoesAlongWithTheNext) {
    settings_.open(file_);
    sqlite3* rival = nullptr;
    sqlite3_open(file_.c_str(), &rival);
    // Takes the only write lock, so commits fail while the file can still be read.
    ASSERT_EQ(sqlite3_exec(rival, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
    for (const int hearts : {8, 9}) {
        settings_.setInt("hearts", hearts);
        step();
    }
    // Closing ends the rival's open transaction and frees the lock.
    sqlite3_close(rival);
    EXPECT_EQ(countLogged("cannot be saved"), 1);

    settings_.setInt("level", 2);
    step();
    // Only level changed since the lock went, so 9 was kept from the failed frames and saved along
    // with it.
    EXPECT_EQ(readSaved("hearts"), 9);
}

TEST_F(SettingsTest, WhatAFullDiskKeptBackIsSavedOnceThereIsRoomWithoutAnotherChange) {
    constexpr float kPlayedOn = 5;  // seconds: time for a try or two
    int told[2];
    ASSERT_EQ(pipe(told), 0);
    // The game plays in a child so that it can be killed: no close() or destructor then gets the
    // chance to save what the retry should have saved.
    const pid_t game = fork();
    ASSERT_GE(game, 0);
    if (game == 0) {
        settings_.open(file_);
        settings_.setInt("hearts", 1);
        step();
        {
            const FileSizeLimit fullDisk(0);
            settings_.setInt("hearts", 2);
            step();
            settings_.setInt("level", 3);
            step();
        }
        // Taken before the wait, and sent only after it, so the parent's read also tells it that
        // the time for the retries has passed.
        const char hasFailed = countLogged("cannot be saved") == 1 ? 1 : 0;
        wait(kPlayedOn);
        if (write(told[1], &hasFailed, 1) != 1) _exit(EXIT_FAILURE);
        for (;;) pause();
    }
    // With the parent's own write end closed, read() returns 0 if the child dies early instead of
    // waiting forever.
    close(told[1]);
    char hasFailed = 0;
    EXPECT_EQ(read(told[0], &hasFailed, 1), 1);
    close(told[0]);
    kill(game, SIGKILL);
    waitpid(game, nullptr, 0);
    EXPECT_TRUE(hasFailed) << "the disk took the save";
    EXPECT_EQ(readSaved("hearts"), 2);
    EXPECT_EQ(readSaved("level"), 3);
}

// A save on a full disk is tried again on the game clock's time, not at each frame's end.
TEST_F(SettingsTest, WhileTheDiskIsFullTheSaveIsTriedEveryFewSeconds) {
    constexpr float kFullFor = 10;  // seconds: tries at 0, 3, 6 and 9
    constexpr int kTries = 4;
    // Static, as a lambda that captures nothing is the only kind that converts to the plain
    // function pointer Traced takes.
    static int begun = 0;
    const Traced saves(SQLITE_TRACE_STMT,
                       [](sqlite3_stmt* statement) { begun += Traced::textOf(statement).starts_with("BEGIN"); });
    // Opened after saves was made, because only connections opened meanwhile are traced.
    settings_.open(file_);
    settings_.setInt("hearts", 1);
    step();
    // Drops the transactions of the opening and of the first, successful save from the count.
    begun = 0;
    {
        const FileSizeLimit fullDisk(0);
        settings_.setInt("hearts", 2);
        step();
        wait(kFullFor);
    }
    EXPECT_EQ(begun, kTries);
    EXPECT_EQ(countLogged("cannot be saved"), 1);
}

TEST_F(SettingsTest, AKilledGameLeavesEachFrameWholeOrAbsent) {
    constexpr int kKeys = 300;  // Several pages, so that a kill can fall inside a commit.
    const auto key = [](int i) { return format("a key long enough to fill pages %d", i); };

    int framesBefore = 0;
    for (int round = 0; round < 20; ++round) {
        int started[2];
        ASSERT_EQ(pipe(started), 0);
        const pid_t game = fork();
        ASSERT_GE(game, 0);
        if (game == 0) {
            settings_.open(file_);
            for (int frame = framesBefore + 1;; ++frame) {
                for (int i = 0; i < kKeys; ++i) settings_.setInt(key(i), frame);
                step();
                // Closing the pipe tells the parent that one whole frame has been saved; the kill
                // never comes before that.
                if (frame == framesBefore + 1) close(started[1]);
            }
        }
        close(started[1]);
        char nothing = 0;
        // Returns 0 once no write end is open, which is why the parent closed its own above.
        EXPECT_EQ(read(started[0], &nothing, 1), 0);
        close(started[0]);
        // The delay grows from 0 to 19 * 173 = 3287 microseconds, so the kills fall at different
        // points of a frame.
        usleep(round * 173);
        kill(game, SIGKILL);
        waitpid(game, nullptr, 0);

        Settings survivor;
        ASSERT_TRUE(survivor.open(file_));
        const int frames = survivor.getInt(key(0));
        ASSERT_GT(frames, framesBefore);
        // A torn commit would show here, for example as 7 under the first key and 6 under a later
        // one.
        for (int i = 1; i < kKeys; ++i) ASSERT_EQ(survivor.getInt(key(i)), frames) << "round " << round;
        framesBefore = frames;
    }
}

}
}
