/*
 * Maps a rectangle of a texture onto one quad in the node's own units. The other ways of giving a
 * picture end in the three-argument `initWithTexture`, which resets the margins and the content
 * size; a sprite frame then replaces both, so its own values have to be set after that call.
 * Drawing builds the quad and material afresh from the current flips, colour and blend, so no
 * setter has anything to refresh.
 */
#include "engine/scene/Sprite.h"

#include "engine/render/Program.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/SpriteFrame.h"

namespace pellora {

Sprite::Sprite() {
    setAnchorPoint(kAnchorCenter);
}

Sprite* Sprite::create(const std::string& file) {
    return createWithTexture(TextureCache::instance().addImage(file));
}

Sprite* Sprite::createWithTexture(Texture* texture) {
    auto* sprite = make<Sprite>();
    sprite->initWithTexture(texture);
    return sprite;
}

bool Sprite::initWithFile(const std::string& file) {
    return initWithTexture(TextureCache::instance().addImage(file));
}

bool Sprite::initWithFile(const std::string& file, const Rect& rect) {
    return initWithTexture(TextureCache::instance().addImage(file), rect, false);
}

bool Sprite::initWithSpriteFrame(SpriteFrame* frame) {
    if (!frame || !initWithTexture(frame->texture, frame->rect, frame->rotated)) return false;
    const Vec2 evenMargin{(frame->originalSize.width - frame->rect.width) / 2,
                          (frame->originalSize.height - frame->rect.height) / 2};
    // The margins keep a trimmed picture where it stood in the whole one. An original of 100x80
    // with a 60x40 rectangle and offset (5, -10) has even margins of (20, 20), so near is (25, 10)
    // and far is (15, 30); near, rectangle and far add up to the original on each axis.
    nearMargin_ = evenMargin + frame->offset;
    farMargin_ = evenMargin - frame->offset;
    Node::setContentSize(frame->originalSize);
    return true;
}

bool Sprite::initWithTexture(Texture* texture) {
    return texture && initWithTexture(texture, Rect::of({}, texture->getContentSize()), false);
}

bool Sprite::initWithTexture(Texture* texture, const Rect& rect, bool rotated) {
    if (!texture) return false;
    texture_ = texture;
    textureRect_ = rect;
    rotated_ = rotated;
    nearMargin_ = farMargin_ = {};
    Node::setContentSize(rect.size());
    return true;
}

Quad Sprite::getQuad() const {
    if (!texture_) return {};
    const float width = textureRect_.width;
    const float height = textureRect_.height;
    // A flip mirrors the whole untrimmed picture, so the margins change sides with it. The corners
    // keep their order, and only their texture coordinates are mirrored.
    const Vec2 margin{flippedX_ ? farMargin_.x : nearMargin_.x, flippedY_ ? farMargin_.y : nearMargin_.y};
    const Rgba color = getVertexColor();
    const auto corner = [&](float x, float y) {
        return Vertex{
            {margin.x + x, margin.y + y}, color, getUv({flippedX_ ? width - x : x, flippedY_ ? height - y : y})};
    };
    return {corner(0, 0), corner(width, 0), corner(width, height), corner(0, height)};
}

Material Sprite::getMaterial() const {
    return {texture_, blend_, getProgramState()};
}

void Sprite::draw(Renderer& renderer, const Affine& toWorld) {
    if (texture_) renderer.drawQuad(getMaterial(), getQuad(), toWorld);
}

Vec2 Sprite::getUv(Vec2 point) const {
    // Sheets count y downwards and points count it upwards. For a 30x50 picture, the bottom left
    // (0, 0) reads the rectangle's (0, 50) when upright. When turned, the picture covers 50x30 of
    // the sheet, and the same corner reads (0, 0) while the top right (30, 50) reads (50, 30).
    const Vec2 inRect = rotated_ ? Vec2{point.y, point.x} : Vec2{point.x, textureRect_.height - point.y};
    const Size sheet = texture_->getContentSize();
    return {(textureRect_.x + inRect.x) / sheet.width, (textureRect_.y + inRect.y) / sheet.height};
}

Rgba Sprite::getVertexColor() const {
    return vertexColor(getDisplayedColor(), getDisplayedOpacity(), isOpacityModifyRGB());
}

}  // namespace pellora
