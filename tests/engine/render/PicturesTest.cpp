/*
 * Checks pictures on their way between files, decoded images and cached textures: that saving and
 * loading keeps pixels, that failures are reported and harm nothing, and that the cache answers in
 * a fixed order. Background requests go through the fixture, which notes each answer as text.
 * Decoding happens on another thread, but answers are handed out by `step`, so tests first call
 * `waitUntilDecoded` and then step to get a repeatable order.
 */
#include <cerrno>
#include <cstring>
#include <filesystem>

#include "engine/core/Files.h"
#include "engine/core/Random.h"
#include "engine/render/QuickPng.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Sprite.h"
#include "tests/support/EngineTest.h"
#include "tests/support/FileSizeLimit.h"
#include "tests/support/Pixels.h"

namespace pellora {
namespace {

using ::testing::ElementsAre;

constexpr Rgba kStraight{200, 100, 50, 128};
// `kStraight` with its colour multiplied by 128/255 and rounded: 200 gives 100, 100 gives 50 and
// 50 gives 25.
constexpr Rgba kPremultiplied{100, 50, 25, 128};

class PicturesTest : public EngineTest {
protected:
    // Both callbacks write into the fixture, so answers have to arrive while the test runs. "null"
    // would expose a success callback called without a texture, which no test expects.
    void request(const std::string& file) {
        cache_.addImageAsync(
            file, [this, file](Texture* texture) { answers_.push_back(texture ? file : "null"); },
            [this, file] { answers_.push_back("failed " + file); });
    }

    TextureCache& cache_ = TextureCache::instance();
    std::vector<std::string> answers_;
};

TEST_F(PicturesTest, SavingAndLoadingAPngChangesNoPremultipliedPixel) {
    Image image(256, 256);
    for (int alpha = 0; alpha < 256; ++alpha) {
        // A premultiplied channel cannot exceed its alpha, so this covers every valid pair. PNG
        // stores straight colour, so saving divides and loading multiplies, and both must round to
        // the nearest: 100 at alpha 128 is stored as 199 and comes back as 99.9, which is 100.
        for (int value = 0; value <= alpha; ++value) {
            image.setPixel(value, alpha, {uint8_t(value), uint8_t(alpha - value), 0, uint8_t(alpha)});
        }
    }
    const Image* loaded = Image::load(writePicture("edges.png", image));
    ASSERT_NE(loaded, nullptr);
    EXPECT_TRUE(std::ranges::equal(loaded->getPixels(), image.getPixels()));
}

TEST_F(PicturesTest, QuickPngUndoesEveryFilterWithAndWithoutAlpha) {
    // The writer picks each line's filter to suit it, and takes all five for a mix of noise and slopes.
    Image image(37, 200);
    // Marks the values as straight, so they are saved as they are and the comparison sees the
    // filters alone.
    image.setPremultipliedAlpha(false);
    for (int y = 0; y < image.getHeight(); ++y) {
        for (int x = 0; x < image.getWidth(); ++x) {
            const auto channel = [&] {
                // The slope along x changes every 8 rows and the one along y every 40, with faint
                // noise above row 100 and full noise from there on. The cast wraps sums past 255.
                return uint8_t(x * (y / 8 % 5) + y * (y / 40) + Random::shared().between(0, y < 100 ? 6 : 255));
            };
            image.setPixel(x, y, {channel(), channel(), channel(), channel()});
        }
    }
    for (const bool toRGB : {false, true}) {
        // A file without alpha decodes as opaque, so the image is made opaque before the
        // comparison. This destroys its alpha, and the round with alpha must come first.
        if (toRGB) std::ranges::for_each(image.getPixels(), [](Rgba& pixel) { pixel.a = kOpaque; });
        ASSERT_TRUE(image.saveToFile(saved_.path("noise.png"), toRGB));
        const auto png = QuickPng::parse(*Files::instance().read(saved_.path("noise.png")));
        ASSERT_TRUE(png);
        EXPECT_TRUE(std::ranges::equal(png->decode().value().pixels, image.getPixels()));
    }
}

TEST_F(PicturesTest, EndingChoosesTheFormatAndFailedWritesAreReported) {
    const Image image(9, 9, kPremultiplied);
    for (const auto& [name, signature] : {std::pair{"photo.JPG", "\xFF\xD8"}, {"photo.png", "\x89PNG"}}) {
        // Saving as RGB drops alpha but keeps the premultiplied colour, so 100, 50, 25 comes back
        // opaque. The upper case ending must choose JPEG just the same.
        ASSERT_TRUE(image.saveToFile(saved_.path(name), true));
        EXPECT_TRUE(Files::instance().read(saved_.path(name))->starts_with(signature));
        EXPECT_THAT(Image::load(saved_.path(name))->getPixel(8, 8), IsNear({100, 50, 25, 255}));
    }
    EXPECT_FALSE(image.saveToFile(saved_.path("photo.bmp")));
    EXPECT_FALSE(image.saveToFile(saved_.path() + "absent/photo.png"));
    EXPECT_EQ(countLogged("absent/photo.png"), 1);
    EXPECT_FALSE(Image(0, 0).saveToFile(saved_.path("nothing.png")));
    EXPECT_EQ(countLogged("Cannot encode"), 1);
}

TEST_F(PicturesTest, APictureThatCannotBeWrittenWholeLeavesTheOneBeforeAndSaysWhy) {
    constexpr rlim_t kRoomLeft = 64;  // less than either picture
    const Image before(300, 300, kPremultiplied);
    const Image after(300, 300);
    for (const char* name : {"photo.jpg", "photo.png"}) {
        SCOPED_TRACE(name);
        log_.clear();
        const std::string path = saved_.path(name);
        ASSERT_TRUE(before.saveToFile(path));
        const std::string saved = Files::instance().read(path).value();
        {
            const FileSizeLimit fullDisk(kRoomLeft);
            EXPECT_FALSE(after.saveToFile(path));
        }
        EXPECT_TRUE(Files::instance().read(path) == saved) << "the picture before was lost";
        // Only the earlier picture may be in the folder, so a partly written file must be gone as
        // well. The removal at the end of the round keeps this count right for the next name.
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(saved_.path()), {}), 1) << "a part left beside";
        ASSERT_EQ(countLogged(path), 1);
        EXPECT_THAT(log_.back().text, ::testing::HasSubstr(std::strerror(EFBIG)));
        std::filesystem::remove(path);
    }
}

TEST_F(PicturesTest, BadFilesGiveNullAndOneLogLineEach) {
    assets_.write("empty.png", "");
    // 60 bytes hold the signature and header, 33 bytes together, so the size is still readable but
    // the pixels are not complete.
    assets_.write("cut.png", Files::instance().read(writePicture("whole.png", 64, 64))->substr(0, 60));
    std::string spoilt = *Files::instance().read("whole.png");
    // Four bytes of chunk name and four of data are skipped; one flipped bit in the fifth data
    // byte breaks the chunk's checksum.
    spoilt[spoilt.find("IDAT") + 8] ^= 1;
    assets_.write("spoilt.png", spoilt);
    for (const char* file : {"absent.png", "empty.png", "cut.png", "spoilt.png"}) {
        EXPECT_EQ(cache_.addImage(file), nullptr);
        // Asking again must return null again without adding a second log line.
        EXPECT_EQ(cache_.addImage(file), nullptr);
        EXPECT_EQ(countLogged(file), 1) << file;
    }
}

TEST_F(PicturesTest, PremultiplicationSwitchActsOnlyOnItsOwnThread) {
    for (const char* file : {"here.png", "background.png", "after.png"}) writePicture(file, 1, 1, kStraight);
    Image::setPremultiplyAlphaOff();
    request("background.png");
    // Waits while the switch is still off on this thread, so the background decoding falls
    // entirely into that time and must premultiply all the same.
    cache_.waitUntilDecoded();
    EXPECT_EQ(Image::load("here.png")->getPixel(0, 0), kStraight);
    Image::setPremultiplyAlphaOn();
    step();

    EXPECT_EQ(cache_.getTextureForKey("background.png")->getImage()->getPixel(0, 0), kPremultiplied);
    EXPECT_EQ(Image::load("after.png")->getPixel(0, 0), kPremultiplied);
}

TEST_F(PicturesTest, BackgroundLoadsAreAnsweredInOrderOneAFrameAndCachedOrMissingOnesAtOnce) {
    writePicture("a.png", 2, 2);
    cache_.addImage(writePicture("cached.png", 2, 2));
    assets_.write("bad.png", "no picture");
    for (const char* file : {"a.png", "bad.png", "cached.png", "a.png", "absent.png", "bad.png"}) request(file);
    // Answered within the request itself, before any step. The other four wait, and each request
    // gets its own answer, even where two name the same file.
    EXPECT_THAT(std::exchange(answers_, {}), ElementsAre("cached.png", "failed absent.png"));

    cache_.waitUntilDecoded();
    for (const char* answer : {"a.png", "failed bad.png", "a.png", "failed bad.png"}) {
        step();
        EXPECT_THAT(std::exchange(answers_, {}), ElementsAre(answer));
    }
}

TEST_F(PicturesTest, LastAnswerMayAskForMoreAndAnEarlierDirectLoadStaysTheOneTexture) {
    writePicture("second.png", 2, 2);
    Texture* answered = nullptr;
    cache_.addImageAsync(writePicture("first.png", 2, 2), [&](Texture* texture) {
        answered = texture;
        // Asks from inside the only pending answer, just as the queue runs empty, so the cache
        // must accept a new request while it is answering. The second pass of the loop below
        // delivers it.
        request("second.png");
    });
    // Loads the same file directly while the background request is under way. The callback must
    // then get this texture, not a second one for the same key.
    const Texture* direct = cache_.addImage("first.png");
    for (int frame = 0; frame < 2; ++frame) {
        cache_.waitUntilDecoded();
        step();
    }
    EXPECT_EQ(answered, direct);
    EXPECT_THAT(answers_, ElementsAre("second.png"));
}

TEST_F(PicturesTest, PurgingDropsOnlyWhatNothingHolds) {
    const Sprite* sprite = add(Sprite::create(writePicture("shown.png", 2, 2)));
    // A weak pointer does not keep the texture, so it can show when the purge lets it go.
    const WeakPtr<Texture> unused = cache_.addImage(writePicture("unused.png", 2, 2));
    step();
    Director::instance().purgeCachedData();
    step();
    EXPECT_EQ(unused.get(), nullptr);
    EXPECT_EQ(cache_.getTextureForKey("shown.png"), sprite->getTexture());
}

TEST_F(PicturesTest, PixelTestsDecodeADrawnPictureOnlyOnce) {
    Texture* texture = add(Sprite::create(writePicture("cup.png", 2, 2, kRedPixel)))->getTexture();
    drawScene();
    EXPECT_EQ(texture->getImage()->getPixel(1, 1), kRedPixel);
    // Changes the file behind the texture's back: a second decoding would show blue.
    writePicture("cup.png", 2, 2, kBluePixel);
    drawScene();
    EXPECT_EQ(texture->getImage()->getPixel(1, 1), kRedPixel);
}

}
}
