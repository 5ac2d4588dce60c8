// A node that shows UTF-8 text in a TrueType or a bitmap font, anchored at its centre.
// Its content size is right as soon as anything is set; the pictures are made only when it is drawn.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/scene/Node.h"
#include "engine/text/Font.h"

namespace pellora {

enum class TextHAlignment { Left, Center, Right };
enum class TextVAlignment { Top, Center, Bottom };

class Label : public Node {
public:
    /// Empty, in the system's font.
    Label();
    /// `font` is a TrueType file, or "" for the system's font, which also stands in for a file that is missing.
    Label(std::string text, std::string font, float fontSize);
    /// Null when the font is missing or malformed.
    static Label* createWithBitmapFont(const std::string& file, std::string text);

    const std::string& getString() const { return text_; }
    void setString(std::string text);

    void setFontFile(std::string font);
    float getFontSize() const { return fontSize_; }
    void setFontSize(float size);
    /// Holds until a TrueType file is set. False, and nothing changes, when the font is missing or malformed.
    bool setBitmapFont(const std::string& file);

    /// A width above 0 wraps the text; a side of 0 fits the text.
    void setDimensions(Size dimensions);
    TextHAlignment getHorizontalAlignment() const { return horizontal_; }
    TextVAlignment getVerticalAlignment() const { return vertical_; }
    void setAlignment(TextHAlignment horizontal, TextVAlignment vertical);

    /// The node's own colour tints this one, and those of the outline and the shadow.
    Color getTextColor() const { return textColor_; }
    void setTextColor(Color color) { textColor_ = color; }
    /// For TrueType fonts. Neither an outline nor a shadow counts towards the content size.
    void enableOutline(Color color, int width);
    void enableShadow(Color color, Vec2 offset) { shadow_ = {color, offset}; }

    void draw(Renderer& renderer, const Affine& toWorld) override;

private:
    struct Shadow {
        Color color;
        Vec2 offset;
    };
    struct Stamps {
        std::vector<TextStamp> outline;
        std::vector<TextStamp> fill;
    };

    void layOut();
    Stamps makeStamps() const;
    void drawStamps(Renderer& renderer, const std::vector<TextStamp>& stamps, Color color, const Affine& toWorld) const;

    std::string text_;
    std::string fontFile_;
    float fontSize_;
    bool isBitmap_ = false;
    Size dimensions_;
    TextHAlignment horizontal_ = TextHAlignment::Left;
    TextVAlignment vertical_ = TextVAlignment::Top;
    Color textColor_;
    Color outlineColor_;
    int outlineWidth_ = 0;
    std::optional<Shadow> shadow_;

    RefPtr<Font> font_;
    std::vector<std::string> lines_;
    std::optional<Stamps> stamps_;
};

}  // namespace pellora
