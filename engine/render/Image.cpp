#include "engine/render/Image.h"

#include <SDL_image.h>

#include <algorithm>
#include <cctype>
#include <csetjmp>
#include <cstdio>  // before the JPEG library's header, which needs FILE
#include <cstring>
#include <filesystem>
#include <memory>
#include <mutex>

#include <jpeglib.h>

#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/render/QuickPng.h"

namespace pellora {
namespace {

static_assert(sizeof(Rgba) == Image::kBytesPerPixel);

constexpr int kJpegQuality = 90;

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

thread_local int premultiplyOffDepth = 0;

Surface own(SDL_Surface* surface) {
    return {surface, SDL_FreeSurface};
}

/// Says why, in the log; false.
std::nullopt_t failToEncode(const std::string& path) {
    logError("Cannot encode " + path + ": " + SDL_GetError());
    return std::nullopt;
}

/// The codecs would otherwise set themselves up on first use, which two threads must not do at once.
void initCodecs() {
    static std::once_flag once;
    std::call_once(once, [] { IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG); });
}

using namespace std::string_view_literals;

constexpr auto kJpegStart = "\xff\xd8\xff"sv;

/// What the JPEG library reports while it reads. An error jumps back to the reading at once; a warning (data cut short,
/// or a marker where data belong) is only counted, and the library would fill the rest of the picture with grey.
struct JpegReport {
    jpeg_error_mgr library;  // first, so that the library's pointer to it points to the whole
    std::jmp_buf failed;
};

[[noreturn]] void jumpBackToReading(j_common_ptr decoder) {
    std::longjmp(reinterpret_cast<JpegReport*>(decoder->err)->failed, 1);
}

void sayNothing(j_common_ptr /*decoder*/) {}

bool fitsSide(unsigned side) {
    return side > 0 && side <= Image::kLongestSide;
}

/// Decodes the JPEG file into `picture`: false when the library refuses it or warns, or when the frame that it reads
/// is larger than the limit, which is known before anything is allocated for its pixels. An error jumps out of here,
/// so nothing here may need destroying.
bool readJpeg(jpeg_decompress_struct& decoder, JpegReport& report, std::string_view bytes, DecodedPicture& picture) {
    if (setjmp(report.failed) != 0) return false;
    jpeg_create_decompress(&decoder);
    jpeg_mem_src(&decoder, reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
    jpeg_read_header(&decoder, TRUE);
    if (!fitsSide(decoder.image_width) || !fitsSide(decoder.image_height)) return false;
    decoder.out_color_space = JCS_EXT_RGBA;
    jpeg_start_decompress(&decoder);
    picture.width = static_cast<int>(decoder.output_width);
    picture.height = static_cast<int>(decoder.output_height);
    picture.pixels.resize(static_cast<size_t>(picture.width) * picture.height);
    while (decoder.output_scanline < decoder.output_height) {
        JSAMPROW row = reinterpret_cast<JSAMPROW>(&picture.pixels[size_t{decoder.output_scanline} * picture.width]);
        jpeg_read_scanlines(&decoder, &row, 1);
    }
    jpeg_finish_decompress(&decoder);
    return report.library.num_warnings == 0;
}

/// A photo is drawn only when the library read it whole, with the sides that it read from the frame itself.
std::optional<DecodedPicture> decodeJpeg(std::string_view bytes) {
    JpegReport report{};
    jpeg_decompress_struct decoder{};
    decoder.err = jpeg_std_error(&report.library);
    report.library.error_exit = jumpBackToReading;
    report.library.output_message = sayNothing;
    const std::unique_ptr<jpeg_decompress_struct, decltype(&jpeg_destroy_decompress)> created(&decoder,
                                                                                              jpeg_destroy_decompress);
    DecodedPicture picture;
    if (!readJpeg(decoder, report, bytes, picture)) return std::nullopt;
    return picture;
}

/// Through the general image library, as the format `type` that it names.
std::optional<DecodedPicture> decodeWithCodec(const std::string& bytes, const char* type) {
    initCodecs();
    SDL_RWops* source = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    Surface surface = own(source ? IMG_LoadTyped_RW(source, SDL_TRUE, type) : nullptr);
    if (surface) surface = own(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
    if (!surface) return std::nullopt;

    DecodedPicture picture{surface->w, surface->h, std::vector<Rgba>(static_cast<size_t>(surface->w) * surface->h)};
    SDL_ConvertPixels(picture.width, picture.height, SDL_PIXELFORMAT_RGBA32, surface->pixels, surface->pitch,
                      SDL_PIXELFORMAT_RGBA32, picture.pixels.data(), picture.width * Image::kBytesPerPixel);
    return picture;
}

/// Our own pictures go the quick way; a PNG of another kind goes through the general library once it is seen to be
/// whole, and a photo through the JPEG library, which tells whether it is.
std::optional<DecodedPicture> decodeBytes(const std::string& bytes) {
    if (const auto png = QuickPng::parse(bytes)) return png->decode();
    if (QuickPng::isWhole(bytes)) return decodeWithCodec(bytes, "PNG");
    if (bytes.starts_with(kJpegStart)) return decodeJpeg(bytes);
    return std::nullopt;
}

Rgba unpremultiply(Rgba color) {
    if (color.a == 0) return color;
    const auto divide = [&](int channel) {
        return static_cast<uint8_t>(std::min(255, (channel * 255 + color.a / 2) / color.a));
    };
    return {divide(color.r), divide(color.g), divide(color.b), color.a};
}

/// What an SDL stream writes into memory.
struct MemoryFile {
    std::string bytes;
    size_t position = 0;
};

MemoryFile& memoryOf(SDL_RWops* stream) {
    return *static_cast<MemoryFile*>(stream->hidden.unknown.data1);
}

/// A stream that writes into `file`, and frees itself when closed.
SDL_RWops* openStreamInto(MemoryFile& file) {
    SDL_RWops* stream = SDL_AllocRW();
    if (!stream) return nullptr;
    stream->type = SDL_RWOPS_UNKNOWN;
    stream->hidden.unknown.data1 = &file;
    stream->size = [](SDL_RWops* self) { return static_cast<Sint64>(memoryOf(self).bytes.size()); };
    stream->seek = [](SDL_RWops* self, Sint64 offset, int whence) -> Sint64 {
        MemoryFile& memory = memoryOf(self);
        const auto size = static_cast<Sint64>(memory.bytes.size());
        const Sint64 from = whence == RW_SEEK_SET   ? 0
                            : whence == RW_SEEK_CUR ? static_cast<Sint64>(memory.position)
                                                    : size;
        if (from + offset < 0) return SDL_SetError("a seek before the start");
        memory.position = static_cast<size_t>(from + offset);
        return from + offset;
    };
    stream->read = [](SDL_RWops*, void*, size_t, size_t) -> size_t { return 0; };
    stream->write = [](SDL_RWops* self, const void* data, size_t size, size_t count) {
        MemoryFile& memory = memoryOf(self);
        const size_t length = size * count;
        if (memory.bytes.size() < memory.position + length) memory.bytes.resize(memory.position + length);
        std::memcpy(memory.bytes.data() + memory.position, data, length);
        memory.position += length;
        return count;
    };
    stream->close = [](SDL_RWops* self) {
        SDL_FreeRW(self);
        return 0;
    };
    return stream;
}

std::string lowerCaseExtension(const std::string& path) {
    std::string extension = std::filesystem::path(path).extension().string();
    for (char& letter : extension) letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
    return extension;
}

}  // namespace

void DecodedPicture::premultiply() {
    for (Rgba& pixel : pixels) {
        if (pixel.a == kOpaque) continue;
        pixel = pixel.a == 0 ? Rgba{0, 0, 0, 0} : Rgba::premultiplied(pixel.rgb(), pixel.a);
    }
}

Image::Image(int width, int height, Rgba fill)
    : width_(std::max(width, 0)), height_(std::max(height, 0)), pixels_(static_cast<size_t>(width_) * height_, fill) {}

Image::Image(DecodedPicture picture)
    : width_(picture.width), height_(picture.height), pixels_(std::move(picture.pixels)) {}

Image* Image::load(const std::string& file) {
    if (auto picture = decode(file)) return make<Image>(std::move(*picture));
    logMissing("picture", file);
    return nullptr;
}

std::optional<DecodedPicture> Image::decode(const std::string& file) {
    const auto bytes = Files::instance().read(file);
    if (!bytes) return std::nullopt;
    auto picture = decodeBytes(*bytes);
    if (picture && isPremultiplyAlphaOn()) picture->premultiply();
    return picture;
}

void Image::setPremultiplyAlphaOff() {
    ++premultiplyOffDepth;
}

void Image::setPremultiplyAlphaOn() {
    premultiplyOffDepth = std::max(premultiplyOffDepth - 1, 0);
}

bool Image::isPremultiplyAlphaOn() {
    return premultiplyOffDepth == 0;
}

bool Image::saveToFile(const std::string& path, bool toRGB) const {
    const std::optional<std::string> bytes = encode(path, toRGB);
    return bytes && Files::writeWhole(path, *bytes);
}

std::optional<std::string> Image::encode(const std::string& path, bool toRGB) const {
    const std::string extension = lowerCaseExtension(path);
    const bool jpeg = extension == ".jpg" || extension == ".jpeg";
    if (!jpeg && extension != ".png") return std::nullopt;

    const bool withAlpha = !jpeg && !toRGB;
    std::vector<Rgba> pixels = pixels_;
    if (withAlpha && premultiplied_) std::ranges::transform(pixels, pixels.begin(), unpremultiply);
    Surface surface = own(SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), width_, height_, 8 * kBytesPerPixel,
                                                             width_ * kBytesPerPixel, SDL_PIXELFORMAT_RGBA32));
    if (surface && !withAlpha) surface = own(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGB24, 0));
    if (!surface) return failToEncode(path);

    // Encoded into memory first: the file is written whole or not at all.
    initCodecs();
    MemoryFile encoded;
    SDL_RWops* stream = openStreamInto(encoded);
    if (!stream) return failToEncode(path);
    // Closed here: a codec that gives up early would leave it open.
    const int result = jpeg ? IMG_SaveJPG_RW(surface.get(), stream, SDL_FALSE, kJpegQuality)
                            : IMG_SavePNG_RW(surface.get(), stream, SDL_FALSE);
    SDL_RWclose(stream);
    if (result != 0) return failToEncode(path);
    return std::move(encoded.bytes);
}

Rgba Image::getPixel(int x, int y) const {
    return contains(x, y) ? pixels_[static_cast<size_t>(y) * width_ + x] : Rgba{0, 0, 0, 0};
}

void Image::setPixel(int x, int y, Rgba color) {
    if (contains(x, y)) pixels_[static_cast<size_t>(y) * width_ + x] = color;
}

bool Image::isOpaque() const {
    return std::ranges::all_of(pixels_, [](Rgba pixel) { return pixel.a == 255; });
}

Rect Image::findPaintedRect(std::uint8_t seenAlpha) const {
    const auto row = [&](int y) { return std::span(pixels_).subspan(static_cast<size_t>(y) * width_, width_); };
    const auto isSeen = [seenAlpha](Rgba pixel) { return pixel.a >= seenAlpha; };
    const auto rowIsSeen = [&](int y) { return std::ranges::any_of(row(y), isSeen); };
    int top = 0;
    while (top < height_ && !rowIsSeen(top)) ++top;
    if (top == height_) return {};
    int bottom = height_ - 1;
    while (!rowIsSeen(bottom)) --bottom;
    // Each row needs looking at only outside the columns already known to be seen.
    int left = width_;
    int right = -1;
    for (int y = top; y <= bottom; ++y) {
        const std::span<const Rgba> pixels = row(y);
        for (int x = 0; x < left; ++x) {
            if (isSeen(pixels[x])) left = x;
        }
        for (int x = width_ - 1; x > right; --x) {
            if (isSeen(pixels[x])) right = x;
        }
    }
    return Rect::between({static_cast<float>(left), static_cast<float>(height_ - bottom - 1)},
                         {static_cast<float>(right + 1), static_cast<float>(height_ - top)});
}

void Image::flipRows() {
    const auto row = [&](int y) { return pixels_.begin() + static_cast<ptrdiff_t>(y) * width_; };
    for (int y = 0; y < height_ / 2; ++y) std::swap_ranges(row(y), row(y + 1), row(height_ - 1 - y));
}

}  // namespace pellora
