// Measures a line of text and turns it into pictures. A font lives for as long as some label holds it.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Geometry.h"
#include "engine/core/Object.h"

namespace pellora {

class Texture;

/// A picture of a glyph or of a whole line, and its place in the label.
struct TextStamp {
    RefPtr<Texture> texture;
    Rect area;
    Rect uv{0, 0, 1, 1};
};

class Font : public Object {
public:
    /// Stands in for the system's font, and for any font that is missing or lacks a character.
    static constexpr const char* kBundledFile = "fonts/default.ttc";

    /// A font that can show `text`. A name without an extension means the system's font. Null when none loads.
    static Font* findTrueType(const std::string& name, float size, std::string_view text);
    /// Null, and a line in the log, when the file or its picture is missing or malformed.
    static Font* findBitmap(const std::string& file);

    virtual float getLineHeight() const = 0;
    virtual float measure(const std::string& line) const = 0;
    /// Appends the line's pictures, thickened on every side by `outline` where the font can do that.
    virtual void stamp(const std::string& line, Vec2 topLeft, int outline, std::vector<TextStamp>& stamps) const = 0;

    /// Breaks at line feeds and, with a `width` above 0, wherever a line would grow wider than that.
    std::vector<std::string> breakIntoLines(std::string_view text, float width) const;
};

}  // namespace pellora
