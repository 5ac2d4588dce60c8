// A picture stretched to the node's content size while its corners keep their size: panels and buttons.
// It is no `Sprite`, so that code which copies nodes by their kind cannot take it for one.
#pragma once

#include <string>

#include "engine/render/Texture.h"
#include "engine/render/Vertex.h"
#include "engine/scene/Node.h"

namespace pellora {

class Scale9Sprite : public Node {
public:
    /// Anchored at its centre, with nine-slicing on and no picture.
    Scale9Sprite();

    /// Without a picture when the file cannot be loaded, which is logged.
    static Scale9Sprite* create(const std::string& file);

    /// A new picture resets the size and keeps the insets. An empty `rect` is the whole picture.
    bool initWithFile(const std::string& file, const Rect& rect = {});
    bool initWithTexture(Texture* texture, const Rect& rect = {});

    Texture* getTexture() const { return texture_; }
    /// The size of the picture before any stretching.
    Size getOriginalSize() const { return textureRect_.size(); }

    /// The part that stretches, in pixels from the picture's top left. An empty one is the middle third.
    void setCapInsets(const Rect& insets) { capInsets_ = insets; }
    const Rect& getCapInsets() const { return capInsets_; }

    /// When off, the picture is stretched as a whole.
    void setScale9Enabled(bool enabled) { scale9Enabled_ = enabled; }
    bool isScale9Enabled() const { return scale9Enabled_; }

    void setGray(bool gray);

    void setBlendFunc(BlendFunc blend) { blend_ = blend; }
    BlendFunc getBlendFunc() const { return blend_; }

    void draw(Renderer& renderer, const Affine& toWorld) override;

private:
    Rect getStretchedPart() const;

    RefPtr<Texture> texture_;
    Rect textureRect_;
    Rect capInsets_;
    BlendFunc blend_ = kBlendPremultiplied;
    bool scale9Enabled_ = true;
};

}  // namespace pellora
