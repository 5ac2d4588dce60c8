// A node that shows a picture, or a rectangle of one, anchored at its centre.
// A new picture resets the size and keeps everything else; a failed load keeps the old picture.
#pragma once

#include <optional>
#include <string>

#include "engine/render/Texture.h"
#include "engine/render/Vertex.h"
#include "engine/scene/Node.h"

namespace pellora {

struct SpriteFrame;

class Sprite : public Node {
public:
    /// Shows nothing until it is given a picture.
    Sprite();

    /// Without a picture, one that shows nothing and has no size: the file was logged as missing or broken.
    static Sprite* create(const std::string& file);
    static Sprite* createWithTexture(Texture* texture);

    /// Rectangles are in pixels from the picture's top left.
    bool initWithFile(const std::string& file);
    bool initWithFile(const std::string& file, const Rect& rect);
    virtual bool initWithSpriteFrame(SpriteFrame* frame);
    bool initWithTexture(Texture* texture);
    /// Every way of giving a picture ends here.
    virtual bool initWithTexture(Texture* texture, const Rect& rect, bool rotated);

    Texture* getTexture() const { return texture_; }

    void setFlippedX(bool flipped) { flippedX_ = flipped; }
    void setFlippedY(bool flipped) { flippedY_ = flipped; }
    bool isFlippedX() const { return flippedX_; }
    bool isFlippedY() const { return flippedY_; }

    virtual void setBlendFunc(BlendFunc blend) { blend_ = blend; }
    BlendFunc getBlendFunc() const { return blend_; }

    /// Whether opacity scales the colour too, as premultiplied pictures need. Until it is set, the blend decides.
    void setOpacityModifyRGB(bool modifies) { opacityModifiesRgb_ = modifies; }
    bool isOpacityModifyRGB() const { return opacityModifiesRgb_.value_or(isOpacityModifyingRgb(blend_)); }

    /// The picture as it is drawn, in the node's space: with its flips, displayed colour and opacity.
    Quad getQuad() const;
    Material getMaterial() const;

    void draw(Renderer& renderer, const Affine& toWorld) override;

protected:
    /// The texture coordinate of a point of the picture, given in its pixels from its bottom left.
    Vec2 getUv(Vec2 point) const;
    Rgba getVertexColor() const;

private:
    RefPtr<Texture> texture_;
    Rect textureRect_;
    /// What was trimmed off the picture at its bottom left and at its top right.
    Vec2 nearMargin_;
    Vec2 farMargin_;
    BlendFunc blend_ = kBlendPremultiplied;
    std::optional<bool> opacityModifiesRgb_;
    bool rotated_ = false;
    bool flippedX_ = false;
    bool flippedY_ = false;
};

}  // namespace pellora
