/*
 * Draws whole lines of text through SDL_ttf, each into a texture of its own. Faces are opened at a
 * multiple of the requested size, and what SDL_ttf measures in pixels goes through toPoints()
 * before it leaves the class. TrueTypeFont::find() shares faces by path and pixel size through
 * weak pointers. Font::findTrueType() decides between the named file and the bundled one.
 */
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <map>

#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/render/Texture.h"
#include "engine/text/Font.h"
#include "engine/text/Utf8.h"

namespace pellora {
namespace {

/// Text is drawn finer than a point, so that it stays sharp between pixels and in a large window.
constexpr int kPixelsPerPoint = 2;

// One deleter for both SDL types; the overload follows from the pointer held.
struct Release {
    void operator()(TTF_Font* face) const { TTF_CloseFont(face); }
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
using Face = std::unique_ptr<TTF_Font, Release>;

float toPoints(int pixels) {
    return static_cast<float>(pixels) / kPixelsPerPoint;
}

/// White, as opaque as the ARGB surface.
Image* toWhiteImage(const SDL_Surface& surface) {
    auto* image = make<Image>(surface.w, surface.h);
    for (int y = 0; y < surface.h; ++y) {
        // The pitch counts bytes and may include padding, so it is turned into whole pixels: a
        // pitch of 32 means 8 per row, even if the picture is 5 wide.
        const auto* row = static_cast<const Uint32*>(surface.pixels) + y * surface.pitch / sizeof(Uint32);
        for (int x = 0; x < surface.w; ++x) {
            const auto alpha = static_cast<std::uint8_t>(row[x] >> 24);
            // White multiplied by its alpha has the alpha in all four channels: half-clear white
            // is 128, 128, 128, 128.
            image->setPixel(x, y, {alpha, alpha, alpha, alpha});
        }
    }
    return image;
}

class TrueTypeFont : public Font {
public:
    explicit TrueTypeFont(Face face) : face_(std::move(face)) {}

    static TrueTypeFont* find(const std::string& file, float size) {
        // Runs once, on the first call. If it fails, no face is opened and each request ends in
        // the log and a null.
        static const bool initialised = TTF_Init() == 0;
        static std::map<std::pair<std::string, int>, WeakPtr<TrueTypeFont>> fonts;

        const std::string path = Files::instance().findFullPath(file);
        // Sizes that round to the same pixel count share a face: 12 and 12.2 both give 24.
        const int pixels = static_cast<int>(std::lround(size * kPixelsPerPoint));
        WeakPtr<TrueTypeFont>& font = fonts[{path, pixels}];
        if (!font && initialised) {
            if (Face face{TTF_OpenFont(path.c_str(), pixels)}) font = make<TrueTypeFont>(std::move(face));
        }
        if (!font) logMissing("font", file);
        return font;
    }

    bool canShow(std::string_view text) const {
        return std::ranges::all_of(splitUtf8(text), [this](const Utf8Character& character) {
            // Control characters count as shown, since a line feed ends a line and needs no glyph.
            return character.code < ' ' || TTF_GlyphIsProvided32(face_.get(), character.code);
        });
    }

    float getLineHeight() const override { return toPoints(TTF_FontHeight(face_.get())); }

    float measure(const std::string& line) const override {
        int width = 0;
        // The width stays 0 if SDL_ttf cannot measure the line.
        TTF_SizeUTF8(face_.get(), line.c_str(), &width, nullptr);
        return toPoints(width);
    }

    void stamp(const std::string& line, Vec2 topLeft, int outline, std::vector<TextStamp>& stamps) const override {
        // Changing the outline empties the face's glyph cache.
        if (outline > 0) TTF_SetFontOutline(face_.get(), outline * kPixelsPerPoint);
        const std::unique_ptr<SDL_Surface, Release> surface(
            TTF_RenderUTF8_Blended(face_.get(), line.c_str(), {kOpaque, kOpaque, kOpaque, kOpaque}));
        // Put back before the early return below, because measure() and getLineHeight() use the
        // same face, and so do other labels that share this font.
        if (outline > 0) TTF_SetFontOutline(face_.get(), 0);
        if (!surface) return;

        const Size size{toPoints(surface->w), toPoints(surface->h)};
        // The outlined picture is larger on every side, so it starts further left and higher to
        // keep the letters aligned. For a top left of (10, 50), an outline of 2 and a height of
        // 24, the origin is (8, 28) and the top is at 52.
        const Vec2 origin = topLeft + Vec2(-outline, outline - size.height);
        stamps.push_back({make<Texture>(toWhiteImage(*surface)), Rect::of(origin, size)});
    }

private:
    Face face_;
};

}  // namespace

Font* Font::findTrueType(const std::string& name, float size, std::string_view text) {
    if (size <= 0) return nullptr;
    // A dot anywhere in the name marks it as a file.
    const bool isFile = name.find('.') != std::string::npos;
    TrueTypeFont* font = isFile ? TrueTypeFont::find(name, size) : nullptr;
    // A single character that the font lacks moves the whole text to the bundled font, so one text
    // does not mix two fonts. The bundled font itself is not asked.
    return font && font->canShow(text) ? font : TrueTypeFont::find(kBundledFile, size);
}

}  // namespace pellora
