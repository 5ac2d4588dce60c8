// Pixel operations and screenshots.
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <latch>
#include <new>
#include <thread>

#include "ZuFramework/utils/QoGraphics.h"
#include "ZuFramework/utils/QoUtils.h"
#include "engine/core/FileWriter.h"
#include "engine/core/Files.h"
#include "engine/core/Text.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/ColorLayer.h"
#include "engine/scene/Layer.h"
#include "engine/scene/ParallaxNode.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/View.h"
#include "tests/support/EngineTest.h"
#include "tests/support/FileSizeLimit.h"
#include "tests/support/Pixels.h"
#include "tests/support/RecordingBridge.h"
#include "tests/support/ReplacedFileCalls.h"

namespace pellora {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using Rows = std::vector<std::string>;

// Fills are drawn and compared as rows of text. Captures leave their result in QoUtils, where the
// getters, the saving calls and releaseLastScreenShot find it, so a test has to capture or load a
// screenshot before it can save one.
class PicturesTest : public EngineTest {
protected:
    // '#' is the border colour and '+' lies 30 from it; what was filled comes back as 'o'.
    static Rows fill(Rows rows, Vec2 start, int tolerance) {
        // The width comes from the first row, so rows must not be empty and no row may be shorter
        // than the first.
        Image* image = make<Image>(rows[0].size(), rows.size(), kWhitePixel);
        // Hands over the cell itself, not a copy, so that the second pass can write its 'o' into
        // rows.
        const auto forEachCell = [&](auto use) {
            for (int y = 0; y < image->getHeight(); ++y) {
                for (int x = 0; x < image->getWidth(); ++x) use(x, y, rows[y][x]);
            }
        };
        forEachCell([&](int x, int y, char cell) {
            // A '+' differs from black by 10 in each of three channels, and these add up to the 30
            // that is measured against the tolerance.
            if (cell != '.')
                QoGraphics::setImagePointColor(image, x, y, cell == '#' ? kBlackPixel : Rgba{10, 10, 10, 255});
        });
        QoGraphics::fillColor(image, start, kRedPixel, kBlackPixel, tolerance);
        forEachCell([&](int x, int y, char& cell) {
            if (QoGraphics::getImagePointColor(image, x, y) == kRedPixel) cell = 'o';
        });
        return rows;
    }

    // A layer with one square of 20 points, its bottom left corner at `corner`.
    Layer* addSquare(Vec2 corner, Rgba color) {
        Layer* layer = add(make<Layer>());
        Sprite* square = Sprite::create(writePicture("square.png", 20, 20, color));
        square->setPosition(corner + 10.f);
        layer->addChild(square);
        return layer;
    }

    RecordingBridge bridge_;
};

TEST_F(PicturesTest, PremultipliesAndBack) {
    Image* image = make<Image>(2, 1, Rgba{200, 100, 50, 128});
    QoGraphics::blendAlpha(image);
    EXPECT_EQ(image->getPixel(0, 0), (Rgba{100, 50, 25, 128}));
    image->setPixel(1, 0, {10, 20, 30, 0});
    QoGraphics::unblendAlpha(image);
    // 50 * 255 / 128 is 99.6 and comes back as 99, so the way back cuts fractions off. A pixel of
    // alpha 0 has nothing to divide by and keeps its colour.
    EXPECT_THAT(image->getPixels(), ElementsAre(Rgba{199, 99, 49, 128}, Rgba{10, 20, 30, 0}));
}

TEST_F(PicturesTest, AFillGoesRoundCornersAndStopsAtBorders) {
    const Rows maze = {".........",  //
                       "..#..#...",  //
                       "..#..+...",  //
                       ".....#...",  //
                       "........."};
    // From (1, 1) the fill passes under the wall in column 2 and is held by the one in column 5,
    // where the '+' still counts as border at a tolerance of 30. At 29 it is filled like the rest
    // and lets the fill through to the right. The outermost ring of pixels stays as it was.
    EXPECT_THAT(fill(maze, {1, 1}, 30), ElementsAre(".........", ".o#oo#...", ".o#oo+...", ".oooo#...", "........."));
    EXPECT_THAT(fill(maze, {1, 1}, 29), ElementsAre(".........", ".o#oo#oo.", ".o#ooooo.", ".oooo#oo.", "........."));
    // A start beyond the right edge is brought into the picture, so here the part right of the
    // wall is filled.
    EXPECT_THAT(fill(maze, {99, 2}, 30), ElementsAre(".........", "..#..#oo.", "..#..+oo.", ".....#oo.", "........."));
}

TEST_F(PicturesTest, CapturesTheVisibleAreaInPointsOrInPixels) {
    View::instance().open({400, 200});
    View::instance().setDesignResolution({300, 100}, ResolutionPolicy::NoBorder);  // shows x 50 to 250, twice as large
    // The visible area ends at y 100, so the square fills its top left corner. Row 0 of an image
    // is the top row.
    Layer* layer = addSquare({50, 80}, kRedPixel);
    // The capture has to draw the layer as if it stood at the origin and put it back afterwards;
    // otherwise the square would be off by (7, 9).
    layer->setPosition({7, 9});

    for (int scale : {1, 2}) {
        EXPECT_EQ(QoUtils::captureScreen(layer, scale == 2)->getContentSize(), Size(200 * scale, 100 * scale));
        const Image* image = QoUtils::getLastScreenShotImage();
        // The square covers 20 pixels each way at scale 1 and 40 at scale 2. The probes lie just
        // inside its far corner, at 18 or 38, and just outside its edges, at 21 or 41.
        EXPECT_EQ(image->getPixel(20 * scale - 2, 20 * scale - 2), kRedPixel);
        EXPECT_EQ(image->getPixel(20 * scale + 1, 1), kClearPixel);
        EXPECT_EQ(image->getPixel(1, 20 * scale + 1), kClearPixel);
    }
    EXPECT_EQ(layer->getPosition(), Vec2(7, 9));
    EXPECT_FALSE(QoUtils::s_isCaptureScreen);

    // The last screenshot has to be held by more than the cache, or this sweep would drop it.
    // Releasing it must also clear its cache entry.
    TextureCache::instance().removeUnusedTextures();
    EXPECT_TRUE(QoUtils::getLastScreenShotTexture());
    QoUtils::releaseLastScreenShot();
    EXPECT_FALSE(QoUtils::getLastScreenShotTexture());
    EXPECT_FALSE(TextureCache::instance().getTextureForKey("_K_Qo_SC"));
}

TEST_F(PicturesTest, APhotoInPixelsHasThePicturesSizeUnderEitherPolicy) {
    struct Window {
        Size frame;
        Size picture;
    };
    // In the first six windows the picture fills the frame. In the last two it is smaller, so a
    // photo sized by the frame would be 3000 or 1000 pixels where 2400 or 800 are expected.
    const Window windows[] = {
        {{2400, 1080}, {2400, 1080}}, {{2400, 1000}, {2400, 1000}}, {{3440, 1440}, {3440, 1440}},
        {{3840, 2100}, {3840, 2100}}, {{1366, 768}, {1366, 768}},   {{1280, 1024}, {1280, 1024}},
        {{3000, 1000}, {2400, 1000}}, {{1000, 1000}, {1000, 800}},
    };
    auto* backdrop = add(make<ColorLayer>(Color{255, 0, 0}, kOpaque, Size{4000, 4000}));
    backdrop->setPosition({-1000, -1000});
    for (const auto& [frame, picture] : windows) {
        for (const auto policy : {ResolutionPolicy::FixedHeight, ResolutionPolicy::NoBorder}) {
            SCOPED_TRACE(format("%gx%g, %s", frame.width, frame.height,
                                policy == ResolutionPolicy::FixedHeight ? "fixed height" : "no border"));
            View::instance().open(frame, picture);
            View::instance().setDesignResolution(kDesignSize, policy);
            QoUtils::captureScreen(&scene(), true);
            const Image* photo = QoUtils::getLastScreenShotImage();
            EXPECT_EQ(photo->getWidth(), picture.width);
            EXPECT_EQ(photo->getHeight(), picture.height);
            // The backdrop reaches far beyond the origin on all sides, so a corner that is not red
            // means that the drawing fell short of the photo's edge.
            for (const auto& [x, y] : {std::pair{0, 0}, {photo->getWidth() - 1, photo->getHeight() - 1}}) {
                EXPECT_EQ(photo->getPixel(x, y), kRedPixel) << "a corner drawn";
            }
        }
    }
}

TEST_F(PicturesTest, ACaptureDrawsAParallaxNodeAsThoughItsLayerStoodAtTheOrigin) {
    Layer* layer = add(make<Layer>());
    auto* parallax = make<ParallaxNode>();
    layer->addChild(parallax);
    Sprite* square = Sprite::create(writePicture("square.png", 20, 20, kRedPixel));
    square->setAnchorPoint({0, 0});
    // The ratio of 0.5 ties the square's x to where its layer stands, so a capture that used the
    // real position would shift the square for x = 60. The offset puts its bottom left corner at
    // (10, 10).
    parallax->addChild(square, 0, {0.5f, 1}, {10, 10});
    for (const float x : {0.f, 60.f}) {
        layer->setPosition({x, 0});
        QoUtils::captureScreen(layer, {0, 0, 50, 50}, false);
        const Image* image = QoUtils::getLastScreenShotImage();
        // Rows count from the top, so row 39 of 50 is the height 50 - 1 - 39 = 10, the lowest row
        // of the square.
        EXPECT_EQ(image->getPixel(11, 39), kRedPixel) << x;
        EXPECT_EQ(image->getPixel(8, 39), kClearPixel) << x;
    }
}

TEST_F(PicturesTest, AlphaIsUndoneOnceHoweverOftenItIsSaved) {
    QoUtils::captureScreen(addSquare({0, 0}, {100, 0, 0, 128}), {0, 0, 20, 20}, false);
    // One capture is saved three times and must read back the same. If a save undid the alpha of
    // pixels already undone, red would grow by 255 / 128, from 50 to about 99.
    for (bool unpremultiply : {false, true, true}) {
        ASSERT_TRUE(QoUtils::saveLastScreenShot(saved_.path("shot.png"), false, unpremultiply));
        EXPECT_THAT(Image::load(saved_.path("shot.png"))->getPixel(5, 5), IsNear({50, 0, 0, 128}));
    }
}

TEST_F(PicturesTest, AScreenshotFromAFileIsCopiedOrConverted) {
    bridge_.answers[BridgeAction::TemporaryFolder] = saved_.path();
    ASSERT_TRUE(QoUtils::captureScreenFromFile(writePicture("photo.png", 8, 8, kGreenPixel)));
    EXPECT_FALSE(QoUtils::getLastScreenShotImage());
    // A picture taken from a file is not decoded for a PNG: the saved file has the same bytes. A
    // JPEG has to be encoded anew and starts with FF D8.
    EXPECT_EQ(Files::instance().read(QoUtils::saveLastScreenShot(false, false)), Files::instance().read("photo.png"));

    const std::string jpeg = QoUtils::saveLastScreenShot(true, false);
    ASSERT_EQ(jpeg, saved_.path("screenshot.jpg"));
    EXPECT_TRUE(Files::instance().read(jpeg)->starts_with("\xFF\xD8"));
}

TEST_F(PicturesTest, AScreenshotThatCannotBeWrittenWholeIsNotHandedOn) {
    bridge_.answers[BridgeAction::TemporaryFolder] = saved_.path();
    QoUtils::captureScreen(&scene(), {0, 0, 8, 8}, false);
    {
        // With a limit of 0 bytes a file can still be created, but its first write fails with
        // EFBIG. The source picture is therefore written outside these blocks.
        const FileSizeLimit fullDisk(0);
        EXPECT_THAT(QoUtils::saveLastScreenShot(true, false), IsEmpty());
    }
    ASSERT_TRUE(QoUtils::captureScreenFromFile(writePicture("photo.png", 8, 8, kGreenPixel)));
    {
        const FileSizeLimit fullDisk(0);
        EXPECT_THAT(QoUtils::saveLastScreenShot(false, false), IsEmpty());
        EXPECT_THAT(QoUtils::saveLastScreenShot(true, false), IsEmpty());
    }
    // One line for each failed way of saving: encoding a capture, copying a file and converting a
    // file.
    EXPECT_EQ(countLogged(std::strerror(EFBIG)), 3);
    EXPECT_TRUE(std::filesystem::is_empty(saved_.path())) << "a part of a screenshot was left";
}

// A photo that cannot be saved is told of as such, on the frame, so that the child hears of it.
TEST_F(PicturesTest, OnlyARealSaveIsAnnouncedAndEveryFailureIsToldOf) {
    // Clears the calls first, so each check sees a single save. The result is taken before the
    // writer is done and means that a write was started, not that it succeeded; failures on the
    // disk show up just in the calls.
    const auto saveIn = [&](const std::string& folder) {
        bridge_.answers[BridgeAction::AlbumFolder] = folder;
        bridge_.calls.clear();
        const bool isOnItsWay = QoUtils::saveLastScreenShotToSystemAlbum("../Pellora", true, false);
        finishWrites();
        return isOnItsWay;
    };
    const BridgeCall question{BridgeCall::Kind::Ask, 5, "../Pellora"};
    const auto notSaved = [](const std::string& path) {
        return BridgeCall{BridgeCall::Kind::Send, static_cast<int>(BridgeAction::PictureNotSaved), path};
    };
    // The slash of the album name is dropped, which keeps the photo inside the album folder.
    const std::string name = "..Pellora" + QoUtils::getSystemYMDHMS() + ".jpg";
    const std::string path = saved_.path(name);
    EXPECT_FALSE(saveIn(saved_.path()));  // no screenshot yet
    EXPECT_THAT(bridge_.calls, ElementsAre(question, notSaved(path)));
    QoUtils::captureScreen(&scene(), {0, 0, 8, 8}, false);
    EXPECT_FALSE(saveIn(""));
    EXPECT_THAT(bridge_.calls, ElementsAre(question, notSaved("")));
    // The bridge has no answer for the temporary folder here, so there is no path to return
    // although a screenshot exists.
    EXPECT_THAT(QoUtils::saveLastScreenShot(true, false), IsEmpty());

    saveIn(saved_.path("missing"));
    EXPECT_THAT(bridge_.calls, ElementsAre(question, notSaved(saved_.path("missing/" + name))));
    {
        const FileSizeLimit fullDisk(0);  // the album lies on a full disk
        saveIn(saved_.path());
    }
    EXPECT_THAT(bridge_.calls, ElementsAre(question, notSaved(path)));
    {
        // Only the write is replaced. An exception that left the writer's thread would end the
        // process, so it has to be caught there and told of like any other failure.
        const ReplacedFileCalls throwing({
            fileCalls().open,
            [](int, const void*, size_t) -> ssize_t { throw std::bad_alloc(); },
            fileCalls().fsync,
            fileCalls().close,
            fileCalls().rename,
        });
        saveIn(saved_.path());
    }
    EXPECT_THAT(bridge_.calls, ElementsAre(question, notSaved(path)));
    EXPECT_EQ(countLogged("the photo writer gave up"), 1);
    for (const auto& entry : std::filesystem::directory_iterator(saved_.path())) {
        EXPECT_FALSE(entry.path().filename().string().starts_with('.')) << "a part of a photo was left";
    }

    // The failed saves must have left the plain name free: this photo gets it without a number.
    EXPECT_TRUE(saveIn(saved_.path()));
    EXPECT_THAT(bridge_.calls, ElementsAre(question, BridgeCall{BridgeCall::Kind::Send, 17, path},
                                           BridgeCall{BridgeCall::Kind::Send, 34}));
    EXPECT_TRUE(Image::load(path));
}

// Save, then Share, in one second: each photo keeps a name of its own, and a frame, never the writer, tells of each.
TEST_F(PicturesTest, TwoPhotosInOneSecondAreBothKeptAndToldOfOnTheFrame) {
    bridge_.answers[BridgeAction::AlbumFolder] = saved_.path();
    const std::string first = saved_.path("Pellora" + QoUtils::getSystemYMDHMS() + ".jpg");
    const std::string second = saved_.path("Pellora" + QoUtils::getSystemYMDHMS() + "-2.jpg");
    // Takes the third name beforehand, so the third photo has to go on to "-4" instead of
    // overwriting a file that is not its own.
    saved_.write("Pellora" + QoUtils::getSystemYMDHMS() + "-3.jpg", "the player's own");
    QoUtils::captureScreen(&scene(), {0, 0, 8, 8}, false);
    ASSERT_TRUE(QoUtils::saveLastScreenShotToSystemAlbum("Pellora", true, false));
    ASSERT_TRUE(QoUtils::savePhotoToSystemAlbum("Pellora", "shared", ".jpg"));
    ASSERT_TRUE(QoUtils::savePhotoToSystemAlbum("Pellora", "shared again", ".jpg"));
    // Waits for the disk without running a frame. The three calls so far are the questions for the
    // folder, one for each save; the reports follow with the step.
    FileWriter::instance().waitUntilIdle();
    EXPECT_EQ(bridge_.calls.size(), 3) << "told of before a frame";
    step();
    const BridgeCall changed{BridgeCall::Kind::Send, 34};
    const std::string third = saved_.path("Pellora" + QoUtils::getSystemYMDHMS() + "-4.jpg");
    EXPECT_THAT(std::vector(bridge_.calls.begin() + 3, bridge_.calls.end()),
                ElementsAre(BridgeCall{BridgeCall::Kind::Send, 17, first}, changed,
                            BridgeCall{BridgeCall::Kind::Send, 17, second}, changed,
                            BridgeCall{BridgeCall::Kind::Send, 17, third}, changed));
    EXPECT_TRUE(Image::load(first));
    EXPECT_EQ(Files::instance().read(second), "shared");
    EXPECT_EQ(Files::instance().read(third), "shared again");
    EXPECT_EQ(Files::instance().read(saved_.path("Pellora" + QoUtils::getSystemYMDHMS() + "-3.jpg")),
              "the player's own");
}

// In a folder of thousands of photos, clearing away what killed writes left and the two syncs take tens of
// milliseconds: the frames go on meanwhile, and the platform hears of the photo once it is there.
TEST_F(PicturesTest, AnAlbumPhotoIsWrittenWhileTheFramesGoOn) {
    // The replacements below capture nothing, so they reach the test's state through statics,
    // which are set afresh on each run.
    static std::thread::id frameLoop;
    static std::atomic<int> syncsInAFrame;
    static std::latch* held = nullptr;
    std::latch diskBusy(1);
    frameLoop = std::this_thread::get_id();
    syncsInAFrame = 0;
    held = &diskBusy;
    bridge_.answers[BridgeAction::AlbumFolder] = saved_.path();
    QoUtils::captureScreen(&scene(), {0, 0, 8, 8}, false);
    const std::string path = saved_.path("Pellora" + QoUtils::getSystemYMDHMS() + ".jpg");
    {
        const ReplacedFileCalls slowDisk({
            fileCalls().open,
            fileCalls().write,
            [](int descriptor) {
                // The frame thread counts and goes on. If it waited here it could never reach the
                // count_down that opens the latch, and the test would hang instead of failing.
                if (std::this_thread::get_id() == frameLoop) {
                    ++syncsInAFrame;
                } else {
                    held->wait();
                }
                return ::fsync(descriptor);
            },
            fileCalls().close,
            fileCalls().rename,
        });
        EXPECT_TRUE(QoUtils::saveLastScreenShotToSystemAlbum("Pellora", true, false));
        step(10);
        EXPECT_EQ(bridge_.calls.size(), 1) << "told of before it was written";
        // The final name must not appear before the sync is through, so nobody can find a
        // half-written photo under it.
        EXPECT_FALSE(std::filesystem::exists(path));
        // Has to come before finishWrites, which would otherwise wait for a writer that is still
        // held. The real file calls return only after the write is done.
        diskBusy.count_down();
        finishWrites();
    }
    EXPECT_EQ(syncsInAFrame, 0);
    EXPECT_THAT(bridge_.calls,
                ElementsAre(BridgeCall{BridgeCall::Kind::Ask, 5, "Pellora"},
                            BridgeCall{BridgeCall::Kind::Send, 17, path}, BridgeCall{BridgeCall::Kind::Send, 34}));
    EXPECT_TRUE(Image::load(path));
}

}
}
