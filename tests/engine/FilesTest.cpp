#include <fcntl.h>
#include <gmock/gmock.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>

#include "engine/core/Files.h"
#include "tests/support/EngineTest.h"
#include "tests/support/ReplacedFileCalls.h"

namespace pellora {
namespace {

namespace fs = std::filesystem;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::UnorderedElementsAre;

class WriteWholeTest : public EngineTest {
protected:
    /// The names in a folder.
    static std::vector<std::string> namesIn(const std::string& folder) {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename());
        return names;
    }
    /// The hidden files that writes have left in a folder.
    static std::vector<std::string> hiddenIn(const std::string& folder) {
        std::vector<std::string> names = namesIn(folder);
        std::erase_if(names, [](const std::string& name) { return !name.starts_with('.'); });
        return names;
    }
};

// fsync is given only a descriptor, so this is how a replaced call tells the folder's sync from
// the file's; a failing fstat counts as no folder.
bool isFolder(int descriptor) {
    struct stat status {};
    return fstat(descriptor, &status) == 0 && S_ISDIR(status.st_mode);
}

// A sync that is left out or comes too late shows in no file until the power fails, so the calls themselves are seen.
TEST_F(WriteWholeTest, TheFileIsSyncedBeforeItTakesItsNameAndTheFolderAfter) {
    static std::vector<std::string> calls;
    calls.clear();
    const ReplacedFileCalls recorded({
        [](const char* path, int flags, mode_t mode) {
            calls.push_back((flags & O_DIRECTORY) != 0 ? "open folder" : "open file");
            return ::open(path, flags, mode);
        },
        [](int descriptor, const void* bytes, size_t size) {
            calls.push_back("write");
            return ::write(descriptor, bytes, size);
        },
        [](int descriptor) {
            calls.push_back(isFolder(descriptor) ? "sync folder" : "sync file");
            return ::fsync(descriptor);
        },
        [](int descriptor) {
            calls.push_back("close");
            return ::close(descriptor);
        },
        [](const char* from, const char* to) {
            calls.push_back("rename");
            return ::rename(from, to);
        },
    });
    const std::string path = saved_.write("photo.png", "old");
    ASSERT_TRUE(Files::writeWhole(path, "new"));
    // Renaming before the sync could leave the name on a file whose bytes never reached the disk.
    // The file is closed only after the rename, so a lock on its descriptor lasts until the hidden
    // name is gone. The folder's sync is what makes the new name last.
    EXPECT_THAT(calls, ElementsAre("open file", "write", "sync file", "rename", "close", "open folder", "sync folder",
                                   "close"));
    EXPECT_EQ(Files::instance().read(path), "new");
}

// Once the file has its name every reader finds it; only a power cut could still lose it.
TEST_F(WriteWholeTest, AFolderThatTheDiskDoesNotConfirmStillHoldsTheNewFile) {
    const ReplacedFileCalls failing({
        fileCalls().open,
        fileCalls().write,
        [](int descriptor) {
            // Only the folder's sync fails. errno is set by hand because the logged message is
            // made from it.
            if (!isFolder(descriptor)) return ::fsync(descriptor);
            errno = EIO;
            return -1;
        },
        fileCalls().close,
        fileCalls().rename,
    });
    const std::string path = saved_.write("photo.png", "old");
    EXPECT_TRUE(Files::writeWhole(path, "new"));
    EXPECT_EQ(Files::instance().read(path), "new");
    EXPECT_EQ(countLogged("Cannot sync the folder of " + path + ": " + std::strerror(EIO)), 1);
    EXPECT_EQ(countLogged("Cannot write"), 0);
}

TEST_F(WriteWholeTest, ALinkStaysAndWhatItLeadsToIsReplaced) {
    struct Case {
        const char* what;
        std::string linkTo;
        std::string written;  // the file that ends up holding the bytes
    };
    const std::string real = saved_.write("real/photo.png", "old");
    fs::create_directory_symlink(saved_.path("real"), saved_.path("linked folder"));
    fs::create_symlink(real, saved_.path("absolute.png"));
    // Each case writes its own description as the contents, so a read tells which case wrote a
    // file last. A relative target counts from the link's folder, not from the working directory.
    const Case cases[] = {
        {"relative", "real/photo.png", real},
        {"through another link", "absolute.png", real},
        {"through a linked folder", "linked folder/photo.png", real},
        {"to a file not yet made", "real/new.png", saved_.path("real/new.png")},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        const std::string link = saved_.path("link.png");
        fs::remove(link);
        fs::create_symlink(test.linkTo, link);
        ASSERT_TRUE(Files::writeWhole(link, test.what));
        // Renaming onto the link's own path would turn it into a plain file, so the write has to
        // follow the link to its end first.
        EXPECT_TRUE(fs::is_symlink(link));
        EXPECT_EQ(fs::read_symlink(link), test.linkTo);
        EXPECT_EQ(Files::instance().read(test.written), test.what);
        EXPECT_THAT(hiddenIn(saved_.path()), IsEmpty());
        EXPECT_THAT(hiddenIn(saved_.path("real")), IsEmpty());
    }
    // The last case made real/new.png, so the old photo keeps what the third case wrote.
    EXPECT_EQ(Files::instance().read(real), "through a linked folder");

    fs::remove(saved_.path("link.png"));
    fs::create_symlink("loop.png", saved_.path("link.png"));
    fs::create_symlink("link.png", saved_.path("loop.png"));
    EXPECT_FALSE(Files::writeWhole(saved_.path("link.png"), "lost"));
    EXPECT_EQ(countLogged(std::strerror(ELOOP)), 1);
    EXPECT_TRUE(fs::is_symlink(saved_.path("link.png")));
}

/// Holds a lock on a file while it lives, as a writer holds one on the file that it fills.
class Writer {
public:
    // A flock belongs to the open file, not to the process, so this one also counts against
    // another open of the same file in this process. A read-only descriptor is enough for it, and
    // O_CLOEXEC keeps a started program from inheriting the lock.
    explicit Writer(const std::string& file) : descriptor_(open(file.c_str(), O_RDONLY | O_CLOEXEC)) {
        EXPECT_EQ(flock(descriptor_, LOCK_EX), 0) << file;
    }
    Writer(const Writer&) = delete;
    Writer& operator=(const Writer&) = delete;
    ~Writer() { close(descriptor_); }

private:
    int descriptor_;
};

// A writer's process id says nothing for sure: another process namespace that shares the folder has ids of its own, and
// an id that is taken here may be a new process's. A photo's name carries the time and never comes back, so what its
// killed write left is cleared by the writes of other files.
TEST_F(WriteWholeTest, TheCleanUpRemovesEveryHiddenFileThatNoWriterHolds) {
    const std::string path = saved_.write("photo.png", "old");
    const std::string unknownWriter = ".photo.png.2147483647-";
    const std::string thisProcess = ".photo.png." + std::to_string(getpid()) + "-";
    // The hidden name of a write is a dot, the file's name, a dot, a number, a hyphen and a
    // number. The last entry is for a file whose own name starts with a dot.
    const std::string leftBehind[] = {unknownWriter + "2", thisProcess + "1000000", ".other.png.1-1",
                                      ".Pellora20260101120000.jpg.77-0", "..Pellora.jpg.1-1"};
    // Each breaks that pattern in one place: no second number, no digits in the first, no leading
    // dot, no name, an empty name, no numbers at all. They may be somebody's own files and must
    // stay.
    const std::string others[] = {".photo.png.12-", ".photo.png.x-1", "photo.png.1-1", ".1-1", "..1-1", ".hidden"};
    saved_.write(unknownWriter + "1", "half");
    for (const std::string& name : leftBehind) saved_.write(name, "half");
    for (const std::string& name : others) saved_.write(name, "");
    // These two names fit the pattern, but a folder and a link are no plain files that a write has
    // filled, so they stay.
    fs::create_directory(saved_.path(".folder.png.1-1"));
    fs::create_symlink(path, saved_.path(".link.png.1-1"));
    {
        const Writer elsewhere(saved_.path(unknownWriter + "1"));
        ASSERT_TRUE(Files::writeWhole(path, "new"));
    }
    EXPECT_THAT(namesIn(saved_.path()),
                UnorderedElementsAre("photo.png", unknownWriter + "1", others[0], others[1], others[2], others[3],
                                     others[4], others[5], ".folder.png.1-1", ".link.png.1-1"));
}

// A clean-up may come between the making of a writer's file and its lock, and remove the file or hold it: the writer
// then takes another, and its write is whole.
TEST_F(WriteWholeTest, AHiddenFileTakenByACleanUpBeforeItsLockIsPassedOver) {
    static int cleanUp = -1;
    using CleanUp = int (*)(const char* path);
    const std::pair<const char*, CleanUp> cases[] = {
        {"removed", [](const char* path) { return ::unlink(path); }},
        {"held",
         [](const char* path) {
             // The lock outlasts the write in this same thread, so a writer that waited for it
             // would never return; it has to try the lock and move on.
             cleanUp = ::open(path, O_RDONLY | O_CLOEXEC);
             return flock(cleanUp, LOCK_EX);
         }},
    };
    static CleanUp comeBetween = nullptr;
    for (const auto& [what, between] : cases) {
        SCOPED_TRACE(what);
        comeBetween = between;
        const std::string path = saved_.write("photo.png", "old");
        const ReplacedFileCalls racing({
            [](const char* name, int flags, mode_t mode) {
                const int descriptor = ::open(name, flags, mode);
                // O_CREAT marks the opening of the hidden file, not of the folder. Clearing the
                // pointer before the call limits the disturbance to the first file, so the
                // writer's next try goes through.
                if ((flags & O_CREAT) != 0 && comeBetween) {
                    EXPECT_EQ(std::exchange(comeBetween, nullptr)(name), 0);
                }
                return descriptor;
            },
            fileCalls().write,
            fileCalls().fsync,
            fileCalls().close,
            fileCalls().rename,
        });
        EXPECT_TRUE(Files::writeWhole(path, what));
        EXPECT_EQ(Files::instance().read(path), what);
        if (cleanUp < 0) continue;
        // While cleanUp is open, the held file's inode number cannot pass to a new file, so
        // different numbers prove different files.
        struct stat held {};
        struct stat written {};
        EXPECT_EQ(fstat(cleanUp, &held), 0);
        EXPECT_EQ(stat(path.c_str(), &written), 0);
        EXPECT_NE(held.st_ino, written.st_ino) << "written into the file that the clean-up holds";
        ::close(std::exchange(cleanUp, -1));
    }
}

TEST_F(WriteWholeTest, ANewFileNeverReplacesOneButTakesANumberedName) {
    // Numbers start at 2 and skip what exists: photo.jpg, photo-2.jpg, then photo-4.jpg because 3
    // is taken.
    saved_.write("album/photo-3.jpg", "the player's own");
    const std::string path = saved_.path("album/photo.jpg");
    EXPECT_EQ(Files::writeNew(path, "first"), path);
    EXPECT_EQ(Files::writeNew(path, "second"), saved_.path("album/photo-2.jpg"));
    EXPECT_EQ(Files::writeNew(path, "third"), saved_.path("album/photo-4.jpg"));
    EXPECT_THAT(namesIn(saved_.path("album")),
                UnorderedElementsAre("photo.jpg", "photo-2.jpg", "photo-3.jpg", "photo-4.jpg"));
    EXPECT_EQ(Files::instance().read(path), "first");
    EXPECT_EQ(Files::instance().read(saved_.path("album/photo-3.jpg")), "the player's own");

    // notes is a file, so nothing can be made below it. That is not the same as a taken name:
    // writeNew gives back an empty path and logs the error.
    const std::string underAFile = saved_.write("notes", "") + "/photo.jpg";
    EXPECT_EQ(Files::writeNew(underAFile, "lost"), "");
    EXPECT_EQ(countLogged("Cannot write " + underAFile + ": " + std::strerror(ENOTDIR)), 1);
}

// The clean-up of a write that begins while another fills its file leaves that file alone, whatever the process.
TEST_F(WriteWholeTest, AWriteThatBeginsDuringAnotherLeavesItsFileAlone) {
    static std::string path;
    path = saved_.write("photo.png", "old");
    static bool hasNested = false;
    hasNested = false;
    const ReplacedFileCalls nesting({
        fileCalls().open,
        [](int descriptor, const void* bytes, size_t size) {
            // The flag is set before the nested write, whose own call comes through here too and
            // would otherwise nest without end. The outer write has made its hidden file but put
            // nothing in it yet; its rename comes last and decides the contents.
            if (!std::exchange(hasNested, true)) {
                EXPECT_TRUE(Files::writeWhole(path, "inner"));
            }
            return ::write(descriptor, bytes, size);
        },
        fileCalls().fsync,
        fileCalls().close,
        fileCalls().rename,
    });
    EXPECT_TRUE(Files::writeWhole(path, "outer"));
    EXPECT_TRUE(hasNested);
    EXPECT_EQ(Files::instance().read(path), "outer");
    EXPECT_THAT(namesIn(saved_.path()), ElementsAre("photo.png"));
}

TEST(SiblingTest, ANameInsideAFileLiesBesideItOrBelowAndNeverOutside) {
    // The parts of the path count, not its first characters: ..dot.png is an ordinary name, while
    // stars/../../../dot.png climbs two levels above particles. stars/.. ends at the folder
    // itself, which is no file inside it.
    const std::pair<std::string_view, std::optional<std::string>> kNames[] = {
        {"dot.png", "particles/dot.png"},     {"stars/dot.png", "particles/stars/dot.png"},
        {"..dot.png", "particles/..dot.png"}, {"/etc/logo.png", std::nullopt},
        {"../dot.png", std::nullopt},         {"stars/../../../dot.png", std::nullopt},
        {"stars/..", std::nullopt},
    };
    for (const auto& [name, sibling] : kNames)
        EXPECT_EQ(Files::siblingOf("particles/fire.plist", name), sibling) << name;
    EXPECT_EQ(Files::siblingOf("fire.plist", "dot.png"), "dot.png");
}

}
}
