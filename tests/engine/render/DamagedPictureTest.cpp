// Pictures damaged in every way that an install meets: each is refused by name, at once, without a large allocation,
// and a sprite of it is still a sprite.
#include <libdeflate.h>
#include <sys/resource.h>

#include <bit>
#include <fstream>

#include "engine/core/Files.h"
#include "engine/core/Random.h"
#include "engine/core/Text.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Sprite.h"
#include "engine/skeleton/Atlas.h"
#include "engine/text/Label.h"
#include "tests/support/Damage.h"
#include "tests/support/EngineTest.h"

namespace pellora {
namespace {

using namespace std::string_view_literals;

/// Where the header's sides lie, and where its checksum does.
constexpr size_t kSidesAt = 16;
constexpr size_t kHeaderCrcAt = 29;
constexpr size_t kHeaderEnd = 33;
constexpr long kKilobyte = 1024;
/// Far more than decoding any picture here takes, and far less than a decoder that believes a damaged header.
constexpr long kMostKilobytesUsed = 64 * kKilobyte;
constexpr rlim_t kMostBytesMapped = rlim_t{1} << 30;

void putBigEndian(std::string& bytes, size_t at, uint32_t number) {
    for (int i = 0; i < 4; ++i) bytes[at + i] = static_cast<char>(number >> (24 - 8 * i));
}

/// A chunk as a PNG file holds it: length, name, data, and the checksum of name and data.
std::string chunk(std::string_view name, std::string_view data) {
    std::string bytes(4, '\0');
    putBigEndian(bytes, 0, static_cast<uint32_t>(data.size()));
    bytes.append(name).append(data);
    const uint32_t checksum = libdeflate_crc32(0, bytes.data() + 4, bytes.size() - 4);
    bytes.resize(bytes.size() + 4);
    putBigEndian(bytes, bytes.size() - 4, checksum);
    return bytes;
}

/// A noisy picture in the form of the installed ones: its header, a background colour, its data and its end.
std::string installedForm(const std::string& written) {
    const size_t data = written.find("IDAT") - 4;
    return std::string(written.substr(0, kHeaderEnd)) + chunk("bKGD", "\0\xff\0\xff\0\xff"sv) + written.substr(data);
}

std::string withSides(std::string png, uint32_t width, uint32_t height) {
    putBigEndian(png, kSidesAt, width);
    putBigEndian(png, kSidesAt + 4, height);
    const std::string_view checked = std::string_view(png).substr(12, kHeaderCrcAt - 12);
    putBigEndian(png, kHeaderCrcAt, libdeflate_crc32(0, checked.data(), checked.size()));
    return png;
}

void putBigEndianShort(std::string& bytes, size_t at, size_t number) {
    bytes[at] = static_cast<char>(number >> 8);
    bytes[at + 1] = static_cast<char>(number);
}

uint32_t readBigEndian(std::string_view bytes, size_t at) {
    uint32_t number = 0;
    for (int i = 0; i < 4; ++i) number = number << 8 | static_cast<uint8_t>(bytes[at + i]);
    return number;
}

size_t readBigEndianShort(std::string_view bytes, size_t at) {
    return static_cast<uint8_t>(bytes[at]) << 8 | static_cast<uint8_t>(bytes[at + 1]);
}

std::string randomBytes(size_t size) {
    std::string noise(size, '\0');
    for (char& byte : noise) byte = static_cast<char>(Random::shared().between(0, 255));
    return noise;
}

std::string cutInHalf(const std::string& bytes) {
    return bytes.substr(0, bytes.size() / 2);
}

/// The process's resident memory at its highest since the last reset, in kilobytes.
long peakKilobytes() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with("VmHWM:")) return std::stol(line.substr(line.find_first_of("0123456789")));
    }
    return 0;
}

void resetPeak() {
    std::ofstream("/proc/self/clear_refs") << "5";
}

/// While it lives, the process can map little more than it has: a decoder that believes a damaged header fails
/// here and does not take the machine's memory.
class MappingLimit {
public:
    MappingLimit() {
        getrlimit(RLIMIT_AS, &was_);
        rlimit limit = was_;
        limit.rlim_cur = mappedNow() + kMostBytesMapped;
        setrlimit(RLIMIT_AS, &limit);
    }
    MappingLimit(const MappingLimit&) = delete;
    MappingLimit& operator=(const MappingLimit&) = delete;
    ~MappingLimit() { setrlimit(RLIMIT_AS, &was_); }

private:
    static rlim_t mappedNow() {
        std::ifstream status("/proc/self/status");
        for (std::string line; std::getline(status, line);) {
            if (line.starts_with("VmSize:")) return std::stoull(line.substr(line.find_first_of("0123456789"))) * 1024;
        }
        return 0;
    }

    rlimit was_{};
};

class DamagedPictureTest : public EngineTest {
protected:
    DamagedPictureTest() {
        Image noise(64, 64);
        for (Rgba& pixel : noise.getPixels())
            pixel = std::bit_cast<Rgba>(static_cast<uint32_t>(Random::shared().next()));
        EXPECT_TRUE(noise.saveToFile(saved_.path("noise.png")));
        EXPECT_TRUE(noise.saveToFile(saved_.path("noise.jpg")));
        png_ = installedForm(*Files::instance().read(saved_.path("noise.png")));
        photo_ = *Files::instance().read(saved_.path("noise.jpg"));
    }

    std::string changedAt(size_t at, int change) const {
        std::string changed = png_;
        changed[at] = static_cast<char>(changed[at] + change);
        return changed;
    }

    std::string photoOfSide(std::string_view side) const {
        std::string large = photo_;
        const size_t frame = large.find("\xff\xc0"sv);
        for (const size_t at : {frame + 5, frame + 7}) large.replace(at, side.size(), side);
        return large;
    }

    /// A photo of 8192 x 8192 with a fill byte before its first marker, as the format allows. A walk over the segments
    /// that takes the fill byte for a marker reads the marker's code as a length, and lands in a comment that holds a
    /// frame of 64 x 64.
    std::string photoWithAFillByte() const {
        constexpr size_t kFill = 2;
        constexpr auto kSmallFrame = "\xff\xc0\x00\x11\x08\x00\x40\x00\x40"sv;
        std::string photo = photoOfSide("\x20\x00"sv);
        photo.insert(kFill, 1, '\xff');
        const size_t landing = kFill + 2 + readBigEndianShort(photo, kFill + 2);
        const size_t comment = kFill + 3 + readBigEndianShort(photo, kFill + 3);  // after the first segment
        std::string segment = "\xff\xfe.." + std::string(landing + kSmallFrame.size() - comment - 4, '\0');
        putBigEndianShort(segment, 2, segment.size() - 2);
        segment.replace(landing - comment, kSmallFrame.size(), kSmallFrame);
        return photo.insert(comment, segment);
    }

    /// A picture of its own that is as large as that, in a file of the kind that `file` names.
    std::string pictureOfSize(const std::string& file, int width, int height) const {
        EXPECT_TRUE(Image(width, height, {1, 2, 3, 255}).saveToFile(saved_.path(file)));
        return *Files::instance().read(saved_.path(file));
    }

    /// Our own form, with chunks that are all whole around data that do not inflate to the picture.
    std::string withSpoiltData() const {
        const size_t data = png_.find("IDAT") - 4;
        const std::string_view packed = std::string_view(png_).substr(data + 8, readBigEndian(png_, data) / 2);
        return png_.substr(0, data) + chunk("IDAT", packed) + chunk("IEND", "");
    }

    std::string png_;
    std::string photo_;
};

TEST_F(DamagedPictureTest, TheInstalledFormAndTheLargestSidesAreReadWhole) {
    const struct {
        const char* file;
        std::string bytes;
        Size size;
    } kWhole[] = {
        {"whole.png", png_, {64, 64}},
        {"whole.jpg", photo_, {64, 64}},
        {"wide.png", pictureOfSize("wide.png", 4096, 1), {4096, 1}},
        {"tall.png", pictureOfSize("tall.png", 1, 4096), {1, 4096}},
        {"wide.jpg", pictureOfSize("wide.jpg", 4096, 1), {4096, 1}},
        {"tall.jpg", pictureOfSize("tall.jpg", 1, 4096), {1, 4096}},
    };
    for (const auto& [file, bytes, size] : kWhole) {
        SCOPED_TRACE(file);
        assets_.write(file, bytes);
        const auto picture = Image::decode(file);
        ASSERT_TRUE(picture);
        EXPECT_EQ((Size{static_cast<float>(picture->width), static_cast<float>(picture->height)}), size);
        EXPECT_EQ(Sprite::create(file)->getContentSize(), size);
    }
}

TEST_F(DamagedPictureTest, EachDamageIsRefusedAtOnceByNameAndStillMakesASprite) {
    const size_t data = png_.find("IDAT");
    const Damage damages[] = {
        {"removed", std::nullopt},
        {"a folder in its place", std::nullopt, true},
        {"empty", ""},
        {"cut inside the chunk after the header", png_.substr(0, 45)},
        {"cut in half", cutInHalf(png_)},
        {.name = "too big by a byte", .bytes = png_, .tooBig = true},
        {"cut before its end chunk", png_.substr(0, png_.find("IEND") - 4)},
        {"whole chunks around data that do not inflate", withSpoiltData()},
        {"65535 x 65535", withSides(png_, 65535, 65535)},
        {"100000 x 100000", withSides(png_, 100000, 100000)},
        {"8192 x 8192", withSides(png_, 8192, 8192)},
        {"4097 x 1", pictureOfSize("wide.png", 4097, 1)},
        {"1 x 4097", pictureOfSize("tall.png", 1, 4097)},
        {"a wrong checksum", changedAt(data + 8, 1)},
        {"a data chunk longer than the file", changedAt(data - 2, 1)},
        {"a data chunk shorter than its data", changedAt(data - 1, -1)},
        {"random bytes", randomBytes(png_.size())},
        {"random bytes after the header", png_.substr(0, kHeaderEnd) + randomBytes(png_.size() - kHeaderEnd)},
        {"a photo cut in half", cutInHalf(photo_)},
        {"a photo cut and given its end marker again", cutInHalf(photo_) + "\xff\xd9"},
        {"a photo of 4097 x 1", pictureOfSize("wide.jpg", 4097, 1)},
        {"a photo of 1 x 4097", pictureOfSize("tall.jpg", 1, 4097)},
        {"a photo of 8192 x 8192 behind a fill byte", photoWithAFillByte()},
        {"a photo of 60000 x 60000", photoOfSide("\xea\x60"sv)},
        {"a photo of 8192 x 8192", photoOfSide("\x20\x00"sv)},
    };
    const MappingLimit limit;
    for (size_t i = 0; i < std::size(damages); ++i) {
        const Damage& damage = damages[i];
        SCOPED_TRACE(damage.name);
        const std::string file = format("damaged%zu.png", i);
        damage.putAt(assets_, file);
        resetPeak();
        const long before = peakKilobytes();

        EXPECT_FALSE(Image::decode(file));
        const Sprite* sprite = Sprite::create(file);
        ASSERT_NE(sprite, nullptr);
        EXPECT_EQ(sprite->getTexture(), nullptr);
        EXPECT_EQ(countLogged(file), 1);
        EXPECT_LT(peakKilobytes() - before, kMostKilobytesUsed);
    }
}

TEST_F(DamagedPictureTest, ADamagedPageIsNamedAsItselfOnEveryPath) {
    for (const char* page : {"pages/font.png", "pages/atlas.png", "pages/later.png"})
        assets_.write(page, cutInHalf(png_));
    assets_.write("pages/sheet.fnt",
                  "common lineHeight=20\npage file=\"font.png\"\nchars count=1\n"
                  "char id=43 x=0 y=0 width=8 height=8 xoffset=0 yoffset=0 xadvance=8\n");
    assets_.write("pages/sheet.atlas", "\natlas.png\nregion\n  size: 8, 8\n");

    EXPECT_EQ(Label::createWithBitmapFont("pages/sheet.fnt", "+"), nullptr);
    EXPECT_FALSE(Atlas::read("pages/sheet.atlas")->loadPages());
    bool failed = false;
    TextureCache::instance().addImageAsync("pages/later.png", {}, [&failed] { failed = true; });
    TextureCache::instance().waitUntilDecoded();
    step();
    EXPECT_TRUE(failed);
    for (const char* page : {"pages/font.png", "pages/atlas.png", "pages/later.png"})
        EXPECT_EQ(countBroken("picture", page), 1) << page;
}

}
}
