#include "platform/desktop/DesktopBridge.h"

#include <cstdlib>
#include <filesystem>

#include "ZuFramework/services/ConfigLanguageSetting.h"
#include "ZuFramework/utils/QoUtils.h"
#include "engine/core/Files.h"
#include "engine/scene/RenderTexture.h"
#include "engine/scene/Sprite.h"
#include "platform/desktop/Host.h"
#include "tests/support/EngineTest.h"
#include "tests/support/Environment.h"
#include "tests/support/Pixels.h"

namespace pellora {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::Not;
using ::testing::SizeIs;

class DesktopBridgeTest : public EngineTest {
protected:
    // QoUtils and the language setting are shared by the whole process, so what a test set there
    // must not reach the next one.
    ~DesktopBridgeTest() override {
        QoUtils::reset();
        ConfigLanguageSetting::release();
    }

    // The player presses the second button of every box.
    DesktopBridge open(const std::string& dataDir, bool debugButtons = false) {
        // A test may open several bridges in turn, as the debug loop does, and each starts from a
        // reset QoUtils.
        QoUtils::reset();
        return DesktopBridge({dataDir, debugButtons, [this](const MessageBox& box, const NoteAnswer& answer) {
                                  boxes_.push_back(box);
                                  answer(1);
                              }});
    }

    // In the order in which they were shown; a test that goes through several cases clears it
    // between them.
    std::vector<MessageBox> boxes_;
};

TEST_F(DesktopBridgeTest, OnlyADebugBuildShowsTheStoreButtons) {
    for (bool debug : {false, true}) {
        const DesktopBridge bridge = open(saved_.path(), debug);
        // Reads both ways: without debug buttons the store must be named "review", with them it
        // must not.
        EXPECT_EQ(QoUtils::getPlatformStoreName() != "review", debug);
        EXPECT_EQ(QoUtils::isMoreGameEnabled(), debug);
        QoUtils::setOmbrixNativeAndroidVersion(2);
        EXPECT_FALSE(QoUtils::isUseNewAndroidAdRule());  // which would switch the ads back on
    }
}

TEST_F(DesktopBridgeTest, TheVideoAdClosesAtOnceAndQuitQuits) {
    const DesktopBridge bridge = open(saved_.path());
    int closed = 0;
    // Counts the events rather than noting one, so that an ad closing twice fails as well.
    scene().listen(kVideoClosedEvent, [&](const CustomEvent&) { ++closed; });
    QoUtils::showOmbrixCrossInterstitial();
    wait(0.15f);
    EXPECT_EQ(closed, 1);

    // The loop is stopped first, so that quitting is shown to work from there too; it is looked
    // for one step later.
    Director::instance().stopLoop();
    QoUtils::callaction_void(BridgeAction::Quit);
    step();
    EXPECT_TRUE(Director::instance().hasEnded());
}

TEST_F(DesktopBridgeTest, EveryCallbackActionIsAnswered) {
    const DesktopBridge bridge = open(saved_.path());
    std::vector<std::string> answers;
    const auto note = [&](int result, const std::string& data) {
        answers.push_back(std::to_string(result) + " " + data);
    };
    // The text holds a format specifier and a shell substitution, and must reach the box letter
    // for letter.
    QoUtils::showMessage3Button("", "100%s $(sure)?", "one", "two", "three", 7, note);
    step(2);
    QoUtils::playVideo("film.mp4", note, "", {}, {});
    step(2);
    EXPECT_THAT(answers, ElementsAre("1 7", "-1 0"));
    ASSERT_EQ(boxes_.size(), 1);
    EXPECT_EQ(boxes_[0].text, "100%s $(sure)?");
    EXPECT_THAT(boxes_[0].buttons, ElementsAre("one", "two", "three"));
}

TEST_F(DesktopBridgeTest, APhotoReachesTheAlbumTheRightWayUp) {
    const DesktopBridge bridge = open(saved_.path("data"));
    // The scene counts y from the bottom and an image from the top: 668 in the scene is row 768 -
    // 668 = 100 in the photo, so red belongs at the top left and blue at the bottom right.
    add(Sprite::create(writePicture("red.png", 200, 200, kRedPixel)))->setPosition({100, 668});
    add(Sprite::create(writePicture("blue.png", 200, 200, kBluePixel)))->setPosition({1263, 100});
    QoUtils::captureScreen(&scene(), true);
    ASSERT_TRUE(QoUtils::saveLastScreenShotToSystemAlbum("Pellora", true, false));
    finishWrites();
    ASSERT_EQ(boxes_.size(), 1);
    EXPECT_EQ(boxes_[0].text, "Your photo is saved!");

    // Three decoys: a hidden file, a folder whose name ends like a photo's, and a file of another
    // kind. The list must still hold one photo.
    saved_.write("data/album/.hidden.jpg", "");
    saved_.write("data/album/folder.jpg/notes.jpg", "");
    saved_.write("data/album/notes.txt", "");
    std::vector<std::string> photos;
    QoUtils::getFolderFiles(saved_.path("data/album"), photos, ".jpg", QoUtils::SortMode::None);
    ASSERT_EQ(photos.size(), 1);
    const Image* photo = Image::load(photos[0]);
    ASSERT_EQ(Size(photo->getWidth(), photo->getHeight()), kDesignSize);
    EXPECT_THAT(photo->getPixel(100, 100), IsNear(kRedPixel, 6));
    EXPECT_THAT(photo->getPixel(1263, 668), IsNear(kBluePixel, 6));
    // Red would be here if the photo were upside down. The checks allow a difference of 6 because
    // JPEG does not keep colours exactly.
    EXPECT_THAT(photo->getPixel(100, 668), IsNear(kBlackPixel, 6));
}

// The desktop has nobody to share a photo with or to mail it to, so it keeps it in the album; mail without a photo
// keeps nothing.
TEST_F(DesktopBridgeTest, SharingOrMailingAPhotoKeepsItInTheAlbumAndSaysSo) {
    using Send = void (*)(const std::string& photo);
    // A plain function pointer is enough, since the lambdas below capture nothing.
    const std::pair<const char*, Send> ways[] = {
        {"share", [](const std::string& photo) { QoUtils::sharePhoto(photo, "look", ""); }},
        {"mail", [](const std::string& photo) { QoUtils::sendEMail("", "subject", "body", photo); }},
    };
    const DesktopBridge bridge = open(saved_.path("data"));
    const std::string album = saved_.path("data/album");
    for (const auto& [way, send] : ways) {
        SCOPED_TRACE(way);
        // Empties the album and the boxes, so that the one photo and the one box found below
        // belong to this way of sending.
        std::filesystem::remove_all(album);
        boxes_.clear();
        // The file's content is the name of the way, so reading "share" or "mail" back from the
        // album shows that this very photo was copied.
        send(saved_.write(std::string("data/tmp/") + way + ".jpg", way));
        finishWrites();
        std::vector<std::string> photos;
        QoUtils::getFolderFiles(album, photos, ".jpg", QoUtils::SortMode::None);
        ASSERT_EQ(photos.size(), 1);
        EXPECT_EQ(Files::instance().read(photos[0]), way);
        ASSERT_EQ(boxes_.size(), 1);
        EXPECT_EQ(boxes_[0].text, "Your photo is saved!");
    }
    boxes_.clear();
    QoUtils::sendEMail("us@example.com", "subject", "body", "");
    finishWrites();
    EXPECT_THAT(boxes_, IsEmpty());
}

// A child cannot read a file's path, and the box speaks the game's language, or else English.
TEST_F(DesktopBridgeTest, ThePhotosNoteIsInTheGamesLanguageWithoutItsPath) {
    const DesktopBridge bridge = open(saved_.path("data"));
    struct Case {
        Language language;
        const char* saved;
        const char* notSaved;
    };
    const Case cases[] = {
        {Language::French, "Ta photo est gardée !", "Ta photo n’a pas pu être gardée."},
        {Language::Chinese, "照片存好啦！", "照片没能存好。"},
        {Language::Korean, "사진을 저장했어요!", "사진을 저장하지 못했어요."},
        {Language::German, "Your photo is saved!", "Your photo could not be saved."},
    };
    // German stands for the languages without a text of their own, which get the English one.
    for (const auto& [language, saved, notSaved] : cases) {
        ConfigLanguageSetting::instance()->setCurLanguage(language);
        boxes_.clear();
        QoUtils::sharePhoto(saved_.write("data/tmp/photo.jpg", "photo"), "look", "");
        // Asked for second but shown first: this note comes at once, while the one for the shared
        // photo waits for its write to finish.
        QoUtils::callaction_void(BridgeAction::PictureNotSaved, saved_.path("data/album/photo.jpg"));
        finishWrites();
        ASSERT_EQ(boxes_.size(), 2);
        EXPECT_EQ(boxes_[0].text, notSaved);
        EXPECT_EQ(boxes_[1].text, saved);
        for (const MessageBox& box : boxes_) {
            EXPECT_THAT(box.text, Not(HasSubstr(saved_.path())));
            EXPECT_THAT(box.buttons, SizeIs(1));
        }
    }
}

TEST_F(DesktopBridgeTest, WithoutADataFolderTheAlbumIsTheUsersPicturesFolder) {
    // Opened before the environment is replaced: the album folder is looked up when it is asked
    // for, not when the bridge is made.
    const DesktopBridge bridge = open("");
    const Environment environment({{"HOME", saved_.path("home").c_str()}, {"XDG_CONFIG_HOME", nullptr}});
    const auto albumFolder = [] { return QoUtils::callaction_retstr(BridgeAction::AlbumFolder); };

    EXPECT_EQ(albumFolder(), saved_.path("home/Pictures"));
    // The same bridge now gives another answer, so the file is read again for each question. The
    // music line must be passed over and $HOME filled in.
    saved_.write("home/.config/user-dirs.dirs", "XDG_MUSIC_DIR=\"$HOME/Musik\"\nXDG_PICTURES_DIR=\"$HOME/Bilder\"\n");
    EXPECT_EQ(albumFolder(), saved_.path("home/Bilder"));

    // A plain file stands where a folder is needed, so notes/Bilder cannot be made. The answer is
    // then empty, with one line logged, and does not fall back to Pictures.
    saved_.write("home/notes", "");
    saved_.write("home/.config/user-dirs.dirs", "XDG_PICTURES_DIR=\"$HOME/notes/Bilder\"\n");
    EXPECT_EQ(albumFolder(), "");
    ASSERT_EQ(countLogged("cannot make the folder for photos"), 1);
    EXPECT_THAT(log_.back().text, HasSubstr(saved_.path("home") + "/notes/Bilder: Not a directory"));
}

// Whatever the game makes goes to a folder of its own, and a photo there is not called saved, since it goes at the end:
// with no album, the child hears that the photo could not be kept, whichever button it was.
TEST_F(DesktopBridgeTest, WithoutAHomeNothingIsWrittenWhereTheGameWasStarted) {
    const std::string start = saved_.path("start");
    // No home, an empty one and a relative one must all count as none. The cast gives the list one
    // element type, which a bare nullptr would not.
    for (const char* home : {static_cast<const char*>(nullptr), "", "home"}) {
        SCOPED_TRACE(home ? home : "unset");
        log_.clear();
        const DesktopBridge bridge = open("");
        const Environment environment(start,
                                      {{"HOME", home}, {"XDG_DATA_HOME", nullptr}, {"XDG_CONFIG_HOME", nullptr}});
        openSavedProgress("");
        EXPECT_TRUE(isInPrivateTemporaryFolder(Files::instance().getWritablePath()));

        QoUtils::captureScreen(&scene(), true);
        EXPECT_FALSE(QoUtils::saveLastScreenShotToSystemAlbum("Pellora", true, false));
        EXPECT_EQ(countLogged("no folder for photos"), 1);
        // Without an album a screenshot can still be written, to the private temporary folder, and
        // its path then serves for sharing and mailing.
        const std::string shared = QoUtils::saveLastScreenShot(true, false);
        EXPECT_TRUE(isInPrivateTemporaryFolder(shared));
        EXPECT_TRUE(std::filesystem::exists(shared));
        QoUtils::sharePhoto(shared, "look", "");
        QoUtils::sendEMail("", "subject", "body", shared);
        finishWrites();
        // One box for the failed save to the album, one for the share and one for the mail.
        ASSERT_THAT(boxes_, SizeIs(3));
        for (const MessageBox& box : boxes_) EXPECT_EQ(box.text, "Your photo could not be saved.");
        boxes_.clear();

        // A bare file name must land in the writable folder and not in the working one, which the
        // last check finds still empty.
        ASSERT_TRUE(make<RenderTexture>(4, 4)->saveToFile("cream.png"));
        EXPECT_TRUE(std::filesystem::exists(Files::instance().getWritablePath() + "cream.png"));
        EXPECT_TRUE(std::filesystem::is_empty(start));
    }
}

// With no folder of its own at all, the game writes nothing, rather than into the folder it was started in.
TEST_F(DesktopBridgeTest, WithoutAWritableFolderNothingIsWritten) {
    const DesktopBridge bridge = open("");
    const Environment environment(saved_.path("start"), {});
    Files::instance().setWritablePath("");
    QoUtils::captureScreen(&scene(), true);
    EXPECT_EQ(QoUtils::saveLastScreenShot(true, false), "");
    EXPECT_FALSE(make<RenderTexture>(4, 4)->saveToFile("cream.png"));
    EXPECT_EQ(countLogged("Cannot write cream.png"), 1);
    // A plain screenshot that cannot be written gives back an empty path and does not bother the
    // child with a box.
    EXPECT_THAT(boxes_, IsEmpty());
    EXPECT_TRUE(std::filesystem::is_empty(saved_.path("start")));
}

TEST_F(DesktopBridgeTest, ARelativeFolderInTheEnvironmentOrTheUsersDirsIsPassedOver) {
    const DesktopBridge bridge = open("");
    const std::string home = saved_.path("home");
    const std::string start = saved_.path("start");
    const auto albumFolder = [] { return QoUtils::callaction_retstr(BridgeAction::AlbumFolder); };
    // A trap: if the relative "config" were followed from the starting folder, this file would be
    // found and the album would be home/Bilder.
    saved_.write("start/config/user-dirs.dirs", "XDG_PICTURES_DIR=\"$HOME/Bilder\"\n");
    {
        const Environment environment(start, {{"HOME", home.c_str()}, {"XDG_CONFIG_HOME", "config"}});
        EXPECT_EQ(albumFolder(), home + "/Pictures");
        // Here the file is found in its usual place, but the folder it names is relative, so the
        // answer stays Pictures.
        saved_.write("home/.config/user-dirs.dirs", "XDG_PICTURES_DIR=\"Bilder\"\n");
        EXPECT_EQ(albumFolder(), home + "/Pictures");
    }
    {
        // A relative home leaves nothing to build an album path from, so there is no album.
        const Environment environment(start, {{"HOME", "home"}, {"XDG_CONFIG_HOME", nullptr}});
        EXPECT_EQ(albumFolder(), "");
    }
    // Nor may a folder that was passed over have been made on the way.
    EXPECT_FALSE(std::filesystem::exists(start + "/Bilder"));
    EXPECT_FALSE(std::filesystem::exists(start + "/home"));
}

}
}
