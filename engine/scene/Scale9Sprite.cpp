/*
 * Draws a picture as up to nine slices, so that its corners keep their size while the middle
 * stretches with the node. The stretched part is chosen first, then each axis is cut on its own
 * into three, and the draw loop pairs the cuts into quads. Horizontal cuts count from the
 * picture's top, whereas the node's y runs upwards.
 */
#include "engine/scene/Scale9Sprite.h"

#include <algorithm>

#include "engine/render/Program.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextureCache.h"

namespace pellora {
namespace {

/// The four lines that cut one axis into three slices: where they are drawn, and where they lie in the picture.
struct Cuts {
    std::array<float, 4> drawn;
    std::array<float, 4> picture;
};

// A picture of 30 with its stretch from 10 to 20, drawn at 100, is cut at 0, 10, 90, 100. Drawn at
// 10, its caps of 20 are halved and the cuts become 0, 5, 5, 10, which leaves no middle.
Cuts cut(float pictureLength, float stretchStart, float stretchLength, float drawnLength) {
    const float start = std::clamp(stretchStart, 0.f, pictureLength);
    // The end is never before the start, so a stretch that reaches outside the picture, or has a
    // negative length, still gives cuts in order.
    const float end = std::clamp(stretchStart + stretchLength, start, pictureLength);
    const float caps = start + pictureLength - end;
    const float squeeze = caps > drawnLength && caps > 0 ? drawnLength / caps : 1;  // the caps must not overlap
    return {{0, start * squeeze, drawnLength - (pictureLength - end) * squeeze, drawnLength},
            {0, start, end, pictureLength}};
}

bool isEmpty(const Rect& rect) {
    // Both lengths must be missing: an inset 10 wide and 0 high still counts as given.
    return rect.width <= 0 && rect.height <= 0;
}

}  // namespace

Scale9Sprite::Scale9Sprite() {
    setAnchorPoint(kAnchorCenter);
}

Scale9Sprite* Scale9Sprite::create(const std::string& file) {
    auto* sprite = make<Scale9Sprite>();
    sprite->initWithFile(file);
    return sprite;
}

bool Scale9Sprite::initWithFile(const std::string& file, const Rect& rect) {
    return initWithTexture(TextureCache::instance().addImage(file), rect);
}

bool Scale9Sprite::initWithTexture(Texture* texture, const Rect& rect) {
    // A null texture leaves the former picture and size in place.
    if (!texture) return false;
    texture_ = texture;
    textureRect_ = isEmpty(rect) ? Rect::of({}, texture->getContentSize()) : rect;
    setContentSize(textureRect_.size());
    return true;
}

void Scale9Sprite::setGray(bool gray) {
    // Turning gray off clears whatever program state is set, even one that did not come from here.
    setProgramState(gray ? make<ProgramState>(Program::getGray()) : nullptr);
}

Rect Scale9Sprite::getStretchedPart() const {
    const auto [width, height] = textureRect_.size();
    // With the whole picture as the middle both caps are zero, so only one of the nine slices has
    // an area and is drawn.
    if (!scale9Enabled_) return {0, 0, width, height};
    return isEmpty(capInsets_) ? Rect{width / 3, height / 3, width / 3, height / 3} : capInsets_;
}

void Scale9Sprite::draw(Renderer& renderer, const Affine& toWorld) {
    if (!texture_) return;
    const Size size = getContentSize();
    const Size sheet = texture_->getContentSize();
    const Rect middle = getStretchedPart();
    const Cuts across = cut(textureRect_.width, middle.x, middle.width, size.width);
    const Cuts down = cut(textureRect_.height, middle.y, middle.height, size.height);
    const Rgba color = vertexColor(getDisplayedColor(), getDisplayedOpacity(), blend_);
    const auto corner = [&](size_t column, size_t row) {
        // The y is flipped for the node, but the texture row is not: row 0 is drawn at the full
        // height and samples the top of the picture's part of the sheet.
        return Vertex{{across.drawn[column], size.height - down.drawn[row]},
                      color,
                      {(textureRect_.x + across.picture[column]) / sheet.width,
                       (textureRect_.y + down.picture[row]) / sheet.height}};
    };

    for (size_t row = 0; row < 3; ++row) {
        for (size_t column = 0; column < 3; ++column) {
            if (down.drawn[row] == down.drawn[row + 1] || across.drawn[column] == across.drawn[column + 1]) continue;
            // The next row lies lower on screen, so the corners run counter-clockwise from the
            // bottom left.
            const Quad slice{corner(column, row + 1), corner(column + 1, row + 1), corner(column + 1, row),
                             corner(column, row)};
            renderer.drawQuad({texture_, blend_, getProgramState()}, slice, toWorld);
        }
    }
}

}  // namespace pellora
