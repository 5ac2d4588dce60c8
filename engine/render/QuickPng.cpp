#include "engine/render/QuickPng.h"

#include <libdeflate.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>
#include <memory>

namespace pellora {
namespace {

using namespace std::string_view_literals;

/// The signature, then the length and name of the header chunk.
constexpr auto kOpening = "\x89PNG\r\n\x1a\n\0\0\0\rIHDR"sv;
constexpr size_t kSignatureSize = 8;
/// Bit depth, colour type, and the methods of compression, filtering and interlacing.
constexpr auto kRgbFormat = "\x08\x02\0\0\0"sv;
constexpr auto kRgbaFormat = "\x08\x06\0\0\0"sv;
constexpr size_t kHeaderSize = 13;
/// The length and name before a chunk's data, and the checksum after it.
constexpr size_t kChunkLead = 8;
constexpr size_t kChunkFrame = 12;

enum class Filter : uint8_t { None, Left, Up, Average, Paeth };

/// A pixel's four channels, which the processor works on at once.
using Bytes = uint8_t __attribute__((vector_size(4)));
using Channels = int16_t __attribute__((vector_size(8)));

uint32_t readBigEndian(std::string_view bytes) {
    uint32_t number = 0;
    for (const char byte : bytes.substr(0, 4)) number = number << 8 | static_cast<uint8_t>(byte);
    return number;
}

/// The sides and format that a PNG file's header gives, when its sides are within those that we take.
struct Header {
    uint32_t width;
    uint32_t height;
    std::string_view format;
};

std::optional<Header> readHeader(std::string_view file) {
    if (!file.starts_with(kOpening) || file.size() < kOpening.size() + kHeaderSize) return std::nullopt;
    const std::string_view header = file.substr(kOpening.size(), kHeaderSize);
    const Header read{readBigEndian(header), readBigEndian(header.substr(4)), header.substr(8)};
    const auto fits = [](uint32_t side) { return side > 0 && side <= static_cast<uint32_t>(Image::kLongestSide); };
    if (!fits(read.width) || !fits(read.height)) return std::nullopt;
    return read;
}

/// Calls `each` with the name and data of every chunk after the signature, up to the end chunk. False when a chunk
/// is cut short or fails its checksum before the end chunk, or when `each` refuses one.
template <class Each>
bool forEachChunk(std::string_view chunks, Each each) {
    while (chunks.size() >= kChunkFrame) {
        const size_t length = readBigEndian(chunks);
        const std::string_view name = chunks.substr(4, 4);
        if (length > chunks.size() - kChunkFrame) return false;
        const std::string_view checked = chunks.substr(4, name.size() + length);
        if (libdeflate_crc32(0, checked.data(), checked.size()) != readBigEndian(chunks.substr(kChunkLead + length)))
            return false;
        if (name == "IEND") return true;
        if (!each(name, chunks.substr(kChunkLead, length))) return false;
        chunks.remove_prefix(kChunkFrame + length);
    }
    return false;
}

bool inflateExactly(const std::string& packed, uint8_t* target, size_t size) {
    const std::unique_ptr<libdeflate_decompressor, decltype(&libdeflate_free_decompressor)> inflater(
        libdeflate_alloc_decompressor(), libdeflate_free_decompressor);
    return inflater && libdeflate_zlib_decompress(inflater.get(), packed.data(), packed.size(), target, size,
                                                  nullptr) == LIBDEFLATE_SUCCESS;
}

Channels loadPixel(const void* source) {
    Bytes bytes;
    std::memcpy(&bytes, source, sizeof bytes);
    return __builtin_convertvector(bytes, Channels);
}

Channels magnitude(Channels value) {
    return value > -value ? value : -value;
}

template <Filter kFilter>
Channels predict(Channels left, Channels up, Channels upLeft) {
    if (kFilter == Filter::None) return Channels{};
    if (kFilter == Filter::Left) return left;
    if (kFilter == Filter::Up) return up;
    if (kFilter == Filter::Average) return (left + up) >> 1;
    // Of the three, the one nearest to left + up - upLeft.
    const Channels toLeft = magnitude(up - upLeft);
    const Channels toUp = magnitude(left - upLeft);
    const Channels toUpLeft = magnitude(left + up - upLeft - upLeft);
    return ((toLeft <= toUp) & (toLeft <= toUpLeft)) ? left : toUp <= toUpLeft ? up : upLeft;
}

/// Turns `row` from the row above into this one. Reads four bytes for a pixel of three too, so `source` needs one to
/// spare.
template <Filter kFilter>
void unfilterRow(const uint8_t* source, size_t pixelSize, std::span<Rgba> row) {
    const Bytes solid{0, 0, 0, pixelSize == Image::kBytesPerPixel ? uint8_t{0} : kOpaque};
    Channels left{};
    Channels upLeft{};
    for (size_t x = 0; x < row.size(); ++x) {
        const Channels up = loadPixel(&row[x]);
        left = (loadPixel(source + x * pixelSize) + predict<kFilter>(left, up, upLeft)) & 0xff;
        upLeft = up;
        row[x] = std::bit_cast<Rgba>(__builtin_convertvector(left, Bytes) | solid);
    }
}

constexpr std::array kUnfilters{unfilterRow<Filter::None>, unfilterRow<Filter::Left>, unfilterRow<Filter::Up>,
                                unfilterRow<Filter::Average>, unfilterRow<Filter::Paeth>};

}  // namespace

std::optional<QuickPng> QuickPng::parse(std::string_view file) {
    const auto header = readHeader(file);
    if (!header || (header->format != kRgbFormat && header->format != kRgbaFormat)) return std::nullopt;
    std::string packed;
    packed.reserve(file.size());
    const bool whole = forEachChunk(file.substr(kSignatureSize), [&](std::string_view name, std::string_view data) {
        if (name == "IDAT") packed += data;
        return name != "tRNS";  // a colour key, which the quick way does not apply
    });
    if (!whole) return std::nullopt;

    QuickPng png;
    png.width_ = static_cast<int>(header->width);
    png.height_ = static_cast<int>(header->height);
    png.pixelSize_ = header->format == kRgbFormat ? 3 : 4;
    png.packed_ = std::move(packed);
    return png;
}

bool QuickPng::isWhole(std::string_view file) {
    return readHeader(file) && forEachChunk(file.substr(kSignatureSize), [](auto, auto) { return true; });
}

std::optional<DecodedPicture> QuickPng::decode() const {
    const size_t width = width_;
    const size_t height = height_;
    const size_t lineSize = 1 + width * pixelSize_;  // a line opens with its filter

    // Fresh memory is dear, so the lines are inflated into the picture's own, far enough back that no row overwrites
    // a line which is still to be read. The last byte is the one to spare.
    std::vector<Rgba> pixels(width * height + height / sizeof(Rgba) + 1);
    uint8_t* line = reinterpret_cast<uint8_t*>(pixels.data()) + (pixels.size() * sizeof(Rgba) - 1 - lineSize * height);
    if (!inflateExactly(packed_, line, lineSize * height)) return std::nullopt;

    std::vector<Rgba> row(width);
    for (size_t y = 0; y < height; ++y, line += lineSize) {
        if (*line >= kUnfilters.size()) return std::nullopt;
        kUnfilters[*line](line + 1, pixelSize_, row);
        std::ranges::copy(row, &pixels[y * width]);
    }
    pixels.resize(width * height);
    return DecodedPicture{width_, height_, std::move(pixels)};
}

}  // namespace pellora
