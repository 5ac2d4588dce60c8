#include <charconv>
#include <map>
#include <sstream>

#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/render/TextureCache.h"
#include "engine/text/Font.h"
#include "engine/text/Utf8.h"

namespace pellora {
namespace {

/// The rest of the line after ` key=`, or "".
std::string_view findField(std::string_view line, const std::string& key) {
    const std::string mark = " " + key + "=";
    const std::size_t at = line.find(mark);
    return at == std::string_view::npos ? "" : line.substr(at + mark.size());
}

float readNumber(std::string_view line, const std::string& key) {
    const std::string_view field = findField(line, key);
    float number = 0;
    std::from_chars(field.data(), field.data() + field.size(), number);
    return number;
}

std::string_view readQuoted(std::string_view line, const std::string& key) {
    const std::string_view field = findField(line, key);
    return field.starts_with('"') ? field.substr(1, field.find('"', 1) - 1) : "";
}

class BitmapFont : public Font {
public:
    bool load(const std::string& file) {
        std::istringstream lines(Files::instance().read(file).value_or(""));
        for (std::string line; std::getline(lines, line);) {
            if (line.starts_with("common ")) lineHeight_ = readNumber(line, "lineHeight");
            if (line.starts_with("char ")) readGlyph(line);
            if (line.starts_with("page ")) {
                texture_ = TextureCache::instance().addImage(Files::siblingOf(file, readQuoted(line, "file")));
            }
        }
        return texture_ && lineHeight_ > 0 && !glyphs_.empty();
    }

    float getLineHeight() const override { return lineHeight_; }

    float measure(const std::string& line) const override {
        float width = 0;
        for (const Glyph& glyph : getGlyphs(line)) width += glyph.advance;
        return width;
    }

    void stamp(const std::string& line, Vec2 topLeft, int /*outline*/, std::vector<TextStamp>& stamps) const override {
        const Vec2 sheet = texture_->getContentSize().toVec2();
        Vec2 pen = topLeft;
        for (const auto& [pixels, offset, advance] : getGlyphs(line)) {
            const Rect area = Rect::of(pen + Vec2(offset.x, -offset.y - pixels.height), pixels.size());
            const Rect uv{pixels.x / sheet.x, pixels.y / sheet.y, pixels.width / sheet.x, pixels.height / sheet.y};
            stamps.push_back({texture_, area, uv});
            pen.x += advance;
        }
    }

private:
    struct Glyph {
        Rect pixels;
        /// Right of the pen and below the line's top.
        Vec2 offset;
        float advance;
    };

    void readGlyph(std::string_view line) {
        const auto number = [line](const char* key) { return readNumber(line, key); };
        glyphs_[static_cast<int>(number("id"))] = {{number("x"), number("y"), number("width"), number("height")},
                                                   {number("xoffset"), number("yoffset")},
                                                   number("xadvance")};
    }

    std::vector<Glyph> getGlyphs(std::string_view line) const {
        std::vector<Glyph> glyphs;
        for (const Utf8Character& character : splitUtf8(line)) {
            if (const auto found = glyphs_.find(character.code); found != glyphs_.end())
                glyphs.push_back(found->second);
        }
        return glyphs;
    }

    RefPtr<Texture> texture_;
    float lineHeight_ = 0;
    std::map<char32_t, Glyph> glyphs_;
};

}  // namespace

Font* Font::findBitmap(const std::string& file) {
    static std::map<std::string, WeakPtr<BitmapFont>> fonts;

    WeakPtr<BitmapFont>& font = fonts[Files::instance().findFullPath(file)];
    if (!font) {
        if (auto* fresh = make<BitmapFont>(); fresh->load(file)) font = fresh;
    }
    if (!font) logMissing("font", file);
    return font;
}

}  // namespace pellora
