// A texture that can be drawn into: its framebuffer, and a depth and stencil buffer from the time one is needed.
// The texture's first row is the bottom of the picture. Game code uses it through `RenderTexture`.
#pragma once

#include "engine/render/Texture.h"

namespace pellora {

class RenderTarget : public Object {
public:
    RenderTarget(int width, int height);
    ~RenderTarget() override;

    Texture* getTexture() const { return texture_; }

    /// Makes it the GL's framebuffer.
    void bind();
    /// The target is bound.
    void requireDepthAndStencil();
    /// Drops the framebuffer, so that the next `bind` attaches the texture's present GL object.
    void detach();

private:
    RefPtr<Texture> texture_;
    unsigned framebuffer_ = 0;
    unsigned depthAndStencil_ = 0;
};

}  // namespace pellora
