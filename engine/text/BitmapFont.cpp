/*
 * Reads a line-based text description of a bitmap font and its page picture, and serves both as a
 * Font. load() fills the line height, the texture and the glyph table line by line, then checks
 * them against each other, since the lines may come in any order. After that, measure() and
 * stamp() take their glyphs from the same lookup, so a line's width and its pictures agree on
 * which characters are skipped. Font::findBitmap() keeps a table of weak pointers by full path, so
 * labels that use the same file at the same time share one font.
 */
#include <charconv>
#include <map>
#include <optional>
#include <sstream>

#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/StrictJson.h"
#include "engine/render/TextureCache.h"
#include "engine/text/Font.h"
#include "engine/text/Utf8.h"

namespace pellora {
namespace {

// No page is larger, and no glyph's place, size or step goes further.
constexpr int kLargestSide = 4096;
constexpr int kMostGlyphs = 1 << 16;
constexpr char32_t kLastCodePoint = 0x10FFFF;

/// The rest of the line after ` key=`, or "".
std::string_view findField(std::string_view line, const std::string& key) {
    // The space in front keeps a short key from matching the tail of a longer one: "x" is not
    // found inside " max=7".
    const std::string mark = " " + key + "=";
    const std::size_t at = line.find(mark);
    return at == std::string_view::npos ? "" : line.substr(at + mark.size());
}

/// A whole number from `low` to `high`, which the line must hold.
int readNumber(std::string_view line, const std::string& key, int low, int high) {
    const std::string_view field = findField(line, key);
    const char* end = field.data() + field.size();
    long number = 0;
    const auto [last, error] = std::from_chars(field.data(), end, number);
    // A missing key gives an empty range, which from_chars reports as an error. The number must
    // run up to a space or the end of the line, so "12.5" and "12px" are refused instead of being
    // read as 12. The test for the end comes first, as `last` may not be read there. The range
    // check also makes the cast to int below lossless.
    strict::require(error == std::errc() && (last == end || *last == ' ') && number >= low && number <= high, key,
                    "not a number within reach");
    return static_cast<int>(number);
}

// Negative values pass, because an offset may point left of the pen or above the line's top.
int readLength(std::string_view line, const std::string& key) {
    return readNumber(line, key, -kLargestSide, kLargestSide);
}

std::string_view readQuoted(std::string_view line, const std::string& key) {
    const std::string_view field = findField(line, key);
    // For `"a.png" x=1` the closing quote is at 6, so 5 characters are taken. Without a closing
    // quote the count is huge and substr() stops at the end of the line. The result points into
    // `line` and must not outlive it.
    return field.starts_with('"') ? field.substr(1, field.find('"', 1) - 1) : "";
}

// load() must succeed before the other methods are used: stamp() reads the texture without a
// check.
class BitmapFont : public Font {
public:
    /// Throws a `strict::Refusal` that says what is wrong.
    void load(const std::string& file) {
        const std::optional<std::string> text = Files::instance().read(file);
        strict::require(text.has_value(), "file", "cannot be read");
        // A file cut off in the middle of its last line could still parse, with "xadvance=12" read
        // as 1. The final line feed rules that out, and refuses an empty file too.
        strict::require(text->ends_with('\n'), "file", "cut short");
        std::istringstream lines(*text);
        // Without a "chars " line this stays at -1, which no glyph count can equal, so the check
        // after the loop fails.
        int count = -1;
        for (std::string line; std::getline(lines, line);) {
            if (line.starts_with("common ")) lineHeight_ = readNumber(line, "lineHeight", 1, kLargestSide);
            if (line.starts_with("chars ")) count = readNumber(line, "count", 1, kMostGlyphs);
            // The space after the word keeps a "chars " line from being taken for a glyph.
            if (line.starts_with("char ")) readGlyph(line);
            if (line.starts_with("page ")) {
                const auto page = Files::siblingOf(file, readQuoted(line, "file"));
                strict::require(page.has_value(), "page", "outside the font's folder");
                texture_ = TextureCache::instance().addImage(*page);
            }
        }
        strict::require(lineHeight_ > 0, "lineHeight", "missing");
        strict::require(count == static_cast<int>(glyphs_.size()), "chars", "not as many as it counts");
        strict::require(texture_ != nullptr, "page", "cannot be loaded");
        // The glyphs can be checked only now, because the page's size is unknown until its texture
        // is there. Two opposite corners are enough for a rectangle whose sides follow the axes.
        const Rect sheet = Rect::of({}, texture_->getContentSize());
        for (const auto& [code, glyph] : glyphs_) {
            strict::require(
                sheet.contains(glyph.pixels.origin()) && sheet.contains({glyph.pixels.right(), glyph.pixels.top()}),
                "char", "outside its page");
        }
    }

    float getLineHeight() const override { return lineHeight_; }

    float measure(const std::string& line) const override {
        float width = 0;
        // Adds up the steps of the pen, not the widths of the pictures: steps of 10, 4 and 10 give
        // 24. An empty line gives 0.
        for (const Glyph& glyph : getGlyphs(line)) width += glyph.advance;
        return width;
    }

    void stamp(const std::string& line, Vec2 topLeft, int /*outline*/, std::vector<TextStamp>& stamps) const override {
        const Vec2 sheet = texture_->getContentSize().toVec2();
        Vec2 pen = topLeft;
        for (const auto& [pixels, offset, advance] : getGlyphs(line)) {
            // y grows upwards, while the offset counts down from the line's top. With the pen at
            // (10, 50), an offset of (1, 3) and a height of 12, the area starts at (11, 35) and
            // its top is at 47, 3 below the pen.
            const Rect area = Rect::of(pen + Vec2(offset.x, -offset.y - pixels.height), pixels.size());
            // Page positions become shares of the page: x = 64 on a page 256 wide gives 0.25.
            const Rect uv{pixels.x / sheet.x, pixels.y / sheet.y, pixels.width / sheet.x, pixels.height / sheet.y};
            stamps.push_back({texture_, area, uv});
            pen.x += advance;
        }
    }

private:
    struct Glyph {
        // Place on the page. Its size is also the size at which the glyph is drawn, without
        // scaling.
        Rect pixels;
        /// Right of the pen and below the line's top.
        Vec2 offset;
        // How far the pen moves on to the next glyph; it need not equal the picture's width.
        float advance;
    };

    void readGlyph(std::string_view line) {
        const auto length = [line](const char* key) { return static_cast<float>(readLength(line, key)); };
        const auto code = static_cast<char32_t>(readNumber(line, "id", 0, kLastCodePoint));
        const Glyph glyph{{length("x"), length("y"), length("width"), length("height")},
                          {length("xoffset"), length("yoffset")},
                          length("xadvance")};
        // emplace() keeps the first entry and reports false for a code that is already there.
        // Refusing repeats also makes the table's size equal the number of glyph lines, which
        // load() compares with the stated count.
        strict::require(glyphs_.emplace(code, glyph).second, "char", "given twice");
    }

    // Characters without a glyph are left out: they take no room and leave no gap.
    std::vector<Glyph> getGlyphs(std::string_view line) const {
        std::vector<Glyph> glyphs;
        for (const Utf8Character& character : splitUtf8(line)) {
            if (const auto found = glyphs_.find(character.code); found != glyphs_.end())
                glyphs.push_back(found->second);
        }
        return glyphs;
    }

    // Each stamp takes a reference of its own to this texture.
    RefPtr<Texture> texture_;
    float lineHeight_ = 0;
    std::map<char32_t, Glyph> glyphs_;
};

}  // namespace

Font* Font::findBitmap(const std::string& file) {
    // Weak pointers, so the table does not keep a font alive. The entry of a font that is gone
    // stays behind empty and is filled again on the next request.
    static std::map<std::string, WeakPtr<BitmapFont>> fonts;

    // A reference into the table, so that assigning to it below stores the font.
    WeakPtr<BitmapFont>& font = fonts[Files::instance().findFullPath(file)];
    if (font) return font;
    try {
        auto* fresh = make<BitmapFont>();
        fresh->load(file);
        // Stored only after load() has returned, so a half-read font never gets into the table.
        // After a refusal the entry is still empty, and the next call tries the file again.
        font = fresh;
    } catch (const strict::Refusal& refusal) {
        logMissing("font", file + " (" + refusal.what() + ")");
    }
    return font;
}

}  // namespace pellora
