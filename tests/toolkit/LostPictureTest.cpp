// A sprite that the child must find by its picture and touch ends the game when that picture is lost, whichever comes
// first, the loss or the touch; a picture on its way, a sprite that takes no touch and a touch area of another kind
// play on.
#include <libdeflate.h>

#include <fstream>
#include <functional>

#include "ZuFramework/toolkit/BrokenInstall.h"
#include "ZuFramework/toolkit/QoButton.h"
#include "engine/core/Files.h"
#include "engine/render/TextureCache.h"
#include "tests/support/EngineTest.h"
#include "tests/support/Pixels.h"

namespace pellora {
namespace {

constexpr char kMissing[] = "absent.png";
constexpr char kBroken[] = "broken.png";  // present, but no picture
constexpr char kSpoilt[] = "spoilt.png";  // all its chunks whole, but its data no picture

class LostPictureTest : public EngineTest {
protected:
    LostPictureTest() {
        writePicture(QoSprite::kPlaceholderFile, 2, 2, kClearPixel);
        writePicture("go.png", 20, 10, kRedPixel);
        std::ofstream(assets_.path(kBroken), std::ios::binary) << "\x89PNG\r\n\x1a\n not a picture after all";
        writeSpoilt();
    }
    /// The red picture of go.png, its data changed and its checksum made right again.
    void writeSpoilt() const {
        std::string png = *Files::instance().read("go.png");
        // A PNG chunk is a 4-byte length, a 4-byte type, the data and a 4-byte checksum, so the
        // data starts 4 bytes after the first letter of the type.
        const size_t data = png.find("IDAT") + 4;
        // The first two data bytes are the zlib header and stay as they are; the third opens the
        // compressed stream, so the damage lies in the stream itself.
        png[data + 2] = static_cast<char>(~png[data + 2]);
        // Before the letters IEND lie that chunk's own 4-byte length and the 4-byte checksum of
        // the data, hence the 8. This holds only while the picture has a single IDAT chunk with
        // IEND right behind it.
        const size_t length = png.find("IEND") - 8 - data;
        // The checksum covers the type as well as the data, so it starts 4 bytes earlier and runs
        // 4 bytes longer.
        const uint32_t checksum = libdeflate_crc32(0, png.data() + data - 4, length + 4);
        for (int i = 0; i < 4; ++i) png[data + length + i] = static_cast<char>(checksum >> (24 - 8 * i));
        assets_.write(kSpoilt, png);
    }
    // Waiting for the decoder is not enough; the steps after it let the results reach the sprites.
    // A background loss throws from in here, so a test that expects one has to call this inside
    // `brokenFileOf`.
    static void finishBackgroundLoads() {
        TextureCache::instance().waitUntilDecoded();
        step(4);
    }
};

void makeTouchable(QoSprite& sprite) {
    sprite.setOnClick([](Node*, QoTouchEvent&) {});
}

/// Runs `act` and gives the file that the `BrokenInstall` that it threw names, or "" when it threw none.
std::string brokenFileOf(const std::function<void()>& act) {
    try {
        act();
    } catch (const BrokenInstall& broken) {
        for (const char* file : {kMissing, kBroken, kSpoilt}) {
            if (std::string(broken.what()).find(file) != std::string::npos) return file;
        }
        // An exception about some other file comes back as its whole message, so the failed
        // comparison prints what went wrong.
        return broken.what();
    }
    return "";
}

/// A way of losing a sprite's picture, and the file that it loses.
struct Loss {
    // Becomes part of the test's name, so it has to be unique in the table and made of letters,
    // digits and underscores only.
    const char* name;
    const char* file;
    std::function<QoSprite*()> make;
    std::function<void(QoSprite&)> lose;
    // Set where `lose` only starts the load and the loss itself comes later, in
    // `finishBackgroundLoads`.
    bool inBackground = false;
};

void PrintTo(const Loss& loss, std::ostream* out) {
    *out << loss.name;
}

// The button has go.png before its swap and still counts as having lost its picture, whereas the
// plain sprite `kept` further down holds on to the one it had.
const Loss kLosses[] = {
    {"ALoadOfAMissingFile", kMissing, [] { return QoSprite::create(); },
     [](QoSprite& sprite) { sprite.loadSpriteTexture(kMissing); }},
    {"ABackgroundLoadOfABrokenFile", kBroken, [] { return QoSprite::create(); },
     [](QoSprite& sprite) { sprite.loadSpriteTexture(kBroken, true); }, true},
    {"ALazySpritesLoadOfAMissingFile", kMissing, [] { return QoSprite::spriteWithoutLoad(kMissing); },
     [](QoSprite& sprite) { sprite.loadSpriteTexture(false); }},
    {"ALoadOfAFileWhoseDataIsSpoilt", kSpoilt, [] { return QoSprite::create(); },
     [](QoSprite& sprite) { sprite.loadSpriteTexture(kSpoilt); }},
    {"AButtonsSwapToABrokenFile", kBroken, [] { return QoButton::create("go.png"); },
     [](QoSprite& sprite) { sprite.loadSpriteTexture(kBroken); }},
    {"AMissingFrame", kMissing, [] { return QoSprite::create(); },
     [](QoSprite& sprite) { sprite.initWithSpriteFrameName(kMissing); }},
};

class PictureLossTest : public LostPictureTest, public ::testing::WithParamInterface<Loss> {
protected:
    static void lose(QoSprite& sprite) {
        GetParam().lose(sprite);
        if (GetParam().inBackground) finishBackgroundLoads();
    }
};

TEST_P(PictureLossTest, EndsTheGameForATouchableSpriteNamingThePicture) {
    const Loss& loss = GetParam();
    QoSprite* touchedFirst = add(loss.make());
    makeTouchable(*touchedFirst);
    EXPECT_EQ(brokenFileOf([&] { lose(*touchedFirst); }), loss.file) << "made touchable, then lost";

    QoSprite* lostFirst = add(loss.make());
    EXPECT_EQ(brokenFileOf([&] { lose(*lostFirst); }), "") << "lost by a sprite that takes no touch";
    EXPECT_EQ(lostFirst->getLostPicture(), loss.file);
    // Being movable counts as taking touches too, with no click handler set.
    EXPECT_EQ(brokenFileOf([&] { lostFirst->setMoveAble(true); }), loss.file) << "lost, then made touchable";
}

INSTANTIATE_TEST_SUITE_P(Losses, PictureLossTest, ::testing::ValuesIn(kLosses),
                         [](const ::testing::TestParamInfo<Loss>& tested) { return std::string(tested.param.name); });

TEST_F(LostPictureTest, APictureOnItsWayIsNotLost) {
    QoSprite* lazy = add(QoSprite::spriteWithoutLoad("go.png"));
    QoSprite* coming = add(QoSprite::create());
    coming->loadSpriteTexture(kBroken, true);
    // Neither throws: the first has not begun to load and the second's load has not finished, so
    // nothing is lost yet.
    for (QoSprite* sprite : {lazy, coming}) EXPECT_EQ(brokenFileOf([&] { makeTouchable(*sprite); }), "");

    // By now the sprite is touchable, so if the broken file still reached it, the next call would
    // throw and fail the test.
    coming->unloadSpriteTexture();
    finishBackgroundLoads();
    EXPECT_EQ(coming->getLostPicture(), "") << "an unload outdates the load";
    lazy->loadSpriteTexture(true);
    finishBackgroundLoads();
    EXPECT_NE(lazy->getTexture(), nullptr);
}

TEST_F(LostPictureTest, APictureGivenAgainThroughItsTextureMakesTheSpriteWholeAndOutdatesALoad) {
    Texture* go = TextureCache::instance().addImage("go.png");
    QoSprite* given = add(QoSprite::create(kMissing));
    QoSprite* refused = add(QoSprite::create(kMissing));
    QoSprite* coming = add(QoSprite::create());
    coming->loadSpriteTexture(writePicture("late.png", 4, 4), true);
    given->initWithTexture(go);
    // A null texture is no picture, so the loss of absent.png stays on record for the last check.
    refused->initWithTexture(nullptr);
    coming->initWithTexture(go);
    finishBackgroundLoads();
    EXPECT_EQ(coming->getTexture(), go);

    const auto touchOnItsPicture = [](QoSprite* sprite) {
        return brokenFileOf([sprite] {
            makeTouchable(*sprite);
            sprite->setTouchOnPictureOnly(true);
        });
    };
    for (QoSprite* sprite : {given, coming}) {
        EXPECT_EQ(sprite->getLostPicture(), "");
        EXPECT_EQ(touchOnItsPicture(sprite), "");
    }
    EXPECT_EQ(touchOnItsPicture(refused), kMissing);
}

TEST_F(LostPictureTest, ATouchAreaOfAnotherKindOrAPictureKeptPlaysOn) {
    QoSprite* sized = add(QoSprite::create(kMissing));
    sized->setContentSize({50, 50});
    QoSprite* framed = add(QoSprite::create(kMissing));
    framed->setCustomizeTouchRect(Rect::of({}, {50, 50}), true);
    QoSprite* kept = add(QoSprite::create("go.png"));
    // The failed load leaves go.png in place, so nothing is lost.
    kept->loadSpriteTexture(kMissing);
    for (QoSprite* sprite : {sized, framed, kept}) EXPECT_EQ(brokenFileOf([&] { makeTouchable(*sprite); }), "");
    EXPECT_EQ(kept->getLostPicture(), "");

    // A size does not stand in for a picture whose colour decides where it is touched.
    EXPECT_EQ(brokenFileOf([&] { sized->setTouchOnPictureOnly(true); }), kMissing);
}

TEST_F(LostPictureTest, ASpriteTouchedOnItsPictureOnlyTakesTouchesWhereItHasColour) {
    Image image(20, 10, kClearPixel);
    for (int x = 10; x < 20; ++x) {
        for (int y = 0; y < 10; ++y) image.setPixel(x, y, kRedPixel);
    }
    image.setPremultipliedAlpha(false);
    QoSprite* half = add(QoSprite::create(writePicture("half.png", image)));
    // The 20 by 10 picture is centred here and covers x from 90 to 110: 95 falls in its clear left
    // half, 105 in its red right half.
    half->setPosition({100, 100});
    makeTouchable(*half);
    // Until it is limited to its picture, the sprite takes touches on clear pixels too.
    EXPECT_TRUE(half->wouldAcceptTouchAt({95, 100}));
    half->setTouchOnPictureOnly(true);
    EXPECT_FALSE(half->wouldAcceptTouchAt({95, 100}));
    EXPECT_TRUE(half->wouldAcceptTouchAt({105, 100}));
}

}
}
