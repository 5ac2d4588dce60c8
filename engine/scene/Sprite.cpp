#include "engine/scene/Sprite.h"

#include "engine/render/Renderer.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/SpriteFrame.h"

namespace pellora {

Sprite::Sprite() {
    setAnchorPoint({0.5f, 0.5f});
}

RefPtr<Sprite> Sprite::create(const std::string& file) {
    return createWithTexture(TextureCache::instance().addImage(file).get());
}

RefPtr<Sprite> Sprite::createWithTexture(Texture* texture) {
    auto sprite = make<Sprite>();
    return sprite->initWithTexture(texture) ? sprite : nullptr;
}

bool Sprite::initWithFile(const std::string& file) {
    return initWithTexture(TextureCache::instance().addImage(file).get());
}

bool Sprite::initWithFile(const std::string& file, const Rect& rect) {
    return initWithTexture(TextureCache::instance().addImage(file).get(), rect, false);
}

bool Sprite::initWithSpriteFrame(SpriteFrame* frame) {
    if (!frame || !initWithTexture(frame->texture.get(), frame->rect, frame->rotated)) return false;
    const Vec2 evenMargin{(frame->originalSize.width - frame->rect.size.width) / 2,
                          (frame->originalSize.height - frame->rect.size.height) / 2};
    nearMargin_ = evenMargin + frame->offset;
    farMargin_ = evenMargin - frame->offset;
    Node::setContentSize(frame->originalSize);
    return true;
}

bool Sprite::initWithTexture(Texture* texture) {
    return texture && initWithTexture(texture, Rect{Vec2{}, texture->getContentSize()}, false);
}

bool Sprite::initWithTexture(Texture* texture, const Rect& rect, bool rotated) {
    if (!texture) return false;
    texture_ = RefPtr<Texture>(texture);
    textureRect_ = rect;
    rotated_ = rotated;
    nearMargin_ = farMargin_ = {};
    Node::setContentSize(rect.size);
    return true;
}

Quad Sprite::getQuad() const {
    if (!texture_) return {};
    const auto [width, height] = textureRect_.size;
    const Vec2 margin{flippedX_ ? farMargin_.x : nearMargin_.x, flippedY_ ? farMargin_.y : nearMargin_.y};
    const Color4 color = getVertexColor();
    const auto corner = [&](float x, float y) {
        return Vertex{{margin.x + x, margin.y + y}, color, getUv({flippedX_ ? width - x : x, flippedY_ ? height - y : y})};
    };
    return {corner(0, 0), corner(width, 0), corner(width, height), corner(0, height)};
}

Material Sprite::getMaterial() const {
    return {texture_.get(), blend_, getProgramState()};
}

void Sprite::draw(Renderer& renderer, const Affine& toWorld) {
    if (texture_) renderer.drawQuad(getMaterial(), getQuad(), toWorld);
}

Vec2 Sprite::getUv(Vec2 point) const {
    const Vec2 inRect = rotated_ ? Vec2{point.y, point.x} : Vec2{point.x, textureRect_.size.height - point.y};
    const Size sheet = texture_->getContentSize();
    return {(textureRect_.origin.x + inRect.x) / sheet.width, (textureRect_.origin.y + inRect.y) / sheet.height};
}

Color4 Sprite::getVertexColor() const {
    return vertexColor(getDisplayedColor(), getDisplayedOpacity(), blend_);
}

}  // namespace pellora
