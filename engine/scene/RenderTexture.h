// A picture that nodes are drawn into, at any time: `begin()`, `node->visit(renderer, {})`, `end()`. It starts
// transparent and keeps its contents. The node has no size of its own; its sprite shows the picture centred on it.
#pragma once

#include <string>

#include "engine/render/RenderTarget.h"
#include "engine/scene/Sprite.h"

namespace pellora {

class RenderTexture : public Node {
public:
    /// In texels, at least 1 by 1. Clipping nodes work inside every render texture.
    RenderTexture(int width, int height);

    /// World space is the picture's own until `end`: one unit a texel, from its bottom left. Pairs nest.
    void begin();
    void beginWithClear(Rgba color = {});
    void end();
    void clear(Rgba color = {});

    /// Queued (the default) gathers the draws after `begin` into batches; otherwise each goes out as it is made.
    void setQueueRenderMode(bool queued) { queued_ = queued; }

    /// The texture's first row is the picture's bottom, so another sprite shows it upside down.
    Sprite* getSprite() const { return sprite_; }
    Texture* getTexture() const { return target_->getTexture(); }

    /// A copy of the picture: top row first when `flip` is set, else bottom row first.
    Image* newImage(bool flip = true);
    /// Copies the picture, bottom row first, into an image that is no larger.
    void readImage(Image& image);
    /// Writes a file of that name into the writable folder, and drops the cached texture of an earlier one. Without a
    /// writable folder it writes nothing, and does not fall back on the current one.
    bool saveToFile(const std::string& name, bool withAlpha = true);

    /// Takes the pixels of an image of its own size, bottom row first.
    void replaceWithImage(const Image& image);
    /// After the texture has been given new pixels: drawing goes on over them.
    void qo_renderTextureChanged();

private:
    RefPtr<RenderTarget> target_;
    RefPtr<Sprite> sprite_;
    bool queued_ = true;
};

}  // namespace pellora
