// A PNG file of the kind that all our pictures are: 8-bit RGB or RGBA, not interlaced, without a colour key.
// It tells its size without being decoded, and decodes faster than it would through the general image library.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/render/Image.h"

namespace pellora {

class QuickPng {
public:
    /// Nothing for a file of another kind, or one that is cut short or fails a checksum.
    static std::optional<QuickPng> parse(std::string_view file);
    /// Whether a PNG of any kind is whole: a header of sides within `Image::kLongestSide`, then chunks that are all
    /// there with their checksums right, up to the end chunk. The general image library needs a file to be so: it
    /// reads on past the end of a cut one, and allocates whatever size the header gives.
    static bool isWhole(std::string_view file);

    int getWidth() const { return width_; }
    int getHeight() const { return height_; }

    /// With straight alpha. Nothing when the data does not make a picture of the stated size.
    std::optional<DecodedPicture> decode() const;

private:
    int width_ = 0;
    int height_ = 0;
    size_t pixelSize_ = 0;
    std::string packed_;
};

}  // namespace pellora
