// A picture in memory: four bytes a pixel (red, green, blue, alpha), top row first. Reads and writes PNG and JPEG.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Geometry.h"
#include "engine/core/Object.h"

namespace pellora {

/// The pixels of a file, as a plain value that can cross threads.
struct DecodedPicture {
    int width = 0;
    int height = 0;
    std::vector<Rgba> pixels;

    void premultiply();
};

class Image : public Object {
public:
    static constexpr int kBytesPerPixel = 4;
    /// A file whose picture is larger than this either way is refused before anything is allocated: no picture of
    /// the game comes near it, and a damaged header may ask for gigabytes.
    static constexpr int kLongestSide = 4096;

    /// An image of one colour, which counts as premultiplied.
    Image(int width, int height, Rgba fill = {});
    explicit Image(DecodedPicture picture);

    /// Null when the file is missing or malformed, which is logged once. Alpha is premultiplied. A file is read as PNG
    /// or JPEG by its first bytes, and only when it is whole: a cut, inconsistent or oversized one is refused at once.
    static Image* load(const std::string& file);
    /// The part of `load` that is safe on any thread. Logs nothing.
    static std::optional<DecodedPicture> decode(const std::string& file);

    /// Between Off and On, images that this thread loads keep straight alpha, yet count as premultiplied.
    static void setPremultiplyAlphaOff();
    static void setPremultiplyAlphaOn();
    static bool isPremultiplyAlphaOn();

    /// Writes JPEG for ".jpg" and ".jpeg", PNG with straight alpha for ".png"; false for another ending or a failed
    /// write, which leaves no file and is logged. Without alpha (`toRGB`, and every JPEG) the colours are written as
    /// they are held.
    bool saveToFile(const std::string& path, bool toRGB = false) const;
    /// The bytes that `saveToFile` writes, held in memory; nothing when it cannot encode them.
    std::optional<std::string> encode(const std::string& path, bool toRGB = false) const;

    int getWidth() const { return width_; }
    int getHeight() const { return height_; }
    uint8_t* getData() { return reinterpret_cast<uint8_t*>(pixels_.data()); }
    const uint8_t* getData() const { return reinterpret_cast<const uint8_t*>(pixels_.data()); }
    std::span<Rgba> getPixels() { return pixels_; }
    std::span<const Rgba> getPixels() const { return pixels_; }

    /// y counts from the top. Outside the image the answer is (0, 0, 0, 0), and nothing is written.
    Rgba getPixel(int x, int y) const;
    void setPixel(int x, int y, Rgba color);

    bool hasPremultipliedAlpha() const { return premultiplied_; }
    /// For code that converts the pixels itself, so that saving does not convert them again.
    void setPremultipliedAlpha(bool premultiplied) { premultiplied_ = premultiplied; }

    bool isOpaque() const;
    /// The smallest rectangle that holds every pixel whose alpha reaches `seenAlpha`, from the bottom left as a
    /// sprite's content is; empty when there is none. It looks at the rows above and below it, and at the margins
    /// beside it, each pixel once at most.
    Rect findPaintedRect(std::uint8_t seenAlpha) const;
    void flipRows();

private:
    bool contains(int x, int y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }

    int width_;
    int height_;
    std::vector<Rgba> pixels_;
    bool premultiplied_ = true;
};

}  // namespace pellora
