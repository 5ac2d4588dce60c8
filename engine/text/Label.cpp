/*
 * Lays text out at once and makes its pictures late. Setters that can change the line breaks or
 * the size go through layOut(), which picks the font, breaks the text, sets the content size and
 * drops the old stamps. Alignment and outline change the pictures alone, so they just drop the
 * stamps, and draw() makes them again when they are absent. Colours and the shadow are applied
 * while drawing and need no new stamps.
 */
#include "engine/text/Label.h"

#include <algorithm>

#include "engine/render/Program.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"

namespace pellora {
namespace {

constexpr float kDefaultFontSize = 12;

/// The share of the spare room that lies before the text: none, half or all of it.
template <class Alignment>
float getLeadingShare(Alignment alignment) {
    // Relies on the enumerators being 0, 1 and 2 in the order before, centre, after, which gives
    // 0, 0.5 and 1.
    return static_cast<float>(alignment) / 2;
}

}  // namespace

Label::Label() : Label("", "", kDefaultFontSize) {}

Label::Label(std::string text, std::string font, float fontSize)
    : text_(std::move(text)), fontFile_(std::move(font)), fontSize_(fontSize) {
    setAnchorPoint(kAnchorCenter);
    layOut();
}

Label* Label::createWithBitmapFont(const std::string& file, std::string text) {
    auto* label = make<Label>();
    if (!label->setBitmapFont(file)) return nullptr;
    // Comes after the font, so that the text is laid out once, in the bitmap font, and no TrueType
    // font is looked up for it.
    label->setString(std::move(text));
    return label;
}

void Label::setString(std::string text) {
    if (text == text_) return;
    text_ = std::move(text);
    layOut();
}

void Label::setFontFile(std::string font) {
    fontFile_ = std::move(font);
    isBitmap_ = false;
    layOut();
}

void Label::setFontSize(float size) {
    fontSize_ = size;
    layOut();
}

bool Label::setBitmapFont(const std::string& file) {
    // Looked up before any member changes, so a failure leaves the label as it was.
    Font* font = Font::findBitmap(file);
    if (!font) return false;
    font_ = font;
    isBitmap_ = true;
    layOut();
    return true;
}

void Label::setDimensions(Size dimensions) {
    dimensions_ = dimensions;
    layOut();
}

void Label::setAlignment(TextHAlignment horizontal, TextVAlignment vertical) {
    horizontal_ = horizontal;
    vertical_ = vertical;
    stamps_.reset();
}

void Label::enableOutline(Color color, int width) {
    outlineColor_ = color;
    outlineWidth_ = width;
    stamps_.reset();
}

void Label::layOut() {
    stamps_.reset();
    lines_.clear();
    if (!text_.empty()) {
        // Looked up again for each new text, because the choice depends on whether the named font
        // has all of its characters. If no font loads, font_ is null and lines_ stays empty.
        if (!isBitmap_) font_ = Font::findTrueType(fontFile_, fontSize_, text_);
        if (font_) lines_ = font_->breakIntoLines(text_, dimensions_.width);
    }

    Size fitted;
    // font_ may be used here without a check: there are lines only if a font broke the text into
    // them.
    for (const std::string& line : lines_) {
        fitted.width = std::max(fitted.width, font_->measure(line));
        fitted.height += font_->getLineHeight();
    }
    // Each side is decided by itself: a fixed width can go with a fitted height. A fixed side
    // holds even if the text is larger.
    setContentSize({dimensions_.width > 0 ? dimensions_.width : fitted.width,
                    dimensions_.height > 0 ? dimensions_.height : fitted.height});
}

// Needs at least one line, and with it a font; draw() sees to that before it calls.
Label::Stamps Label::makeStamps() const {
    const Size box = getContentSize();
    const float lineHeight = font_->getLineHeight();
    // Negative when the text is taller than the box; centred text then sticks out equally above
    // and below.
    const float spareHeight = box.height - lineHeight * static_cast<float>(lines_.size());

    Stamps stamps;
    // In a box 100 high, two lines of 20 leave 60 to spare. Centred, the first line's top is at
    // 100 - 30 = 70 and the second's at 50.
    Vec2 topLeft{0, box.height - spareHeight * getLeadingShare(vertical_)};
    for (const std::string& line : lines_) {
        topLeft.x = (box.width - font_->measure(line)) * getLeadingShare(horizontal_);
        if (outlineWidth_ > 0 && !isBitmap_) font_->stamp(line, topLeft, outlineWidth_, stamps.outline);
        font_->stamp(line, topLeft, 0, stamps.fill);
        topLeft.y -= lineHeight;
    }
    return stamps;
}

void Label::draw(Renderer& renderer, const Affine& toWorld) {
    if (lines_.empty()) return;
    if (!stamps_) stamps_ = makeStamps();

    // Drawn from back to front: the shadow, then the outline, then the letters on top.
    if (shadow_) {
        const Affine shadowToWorld = toWorld * Affine{.origin = shadow_->offset};
        drawStamps(renderer, stamps_->outline, shadow_->color, shadowToWorld);
        drawStamps(renderer, stamps_->fill, shadow_->color, shadowToWorld);
    }
    drawStamps(renderer, stamps_->outline, outlineColor_, toWorld);
    drawStamps(renderer, stamps_->fill, textColor_, toWorld);
}

void Label::drawStamps(Renderer& renderer, const std::vector<TextStamp>& stamps, Color color,
                       const Affine& toWorld) const {
    const auto tint = vertexColor(color * getDisplayedColor(), getDisplayedOpacity());
    for (const TextStamp& stamp : stamps) {
        const Material material{.texture = stamp.texture, .program = getProgramState()};
        renderer.drawQuad(material, makeQuad(stamp.area, tint, stamp.uv), toWorld);
    }
}

}  // namespace pellora
