/*
 * Joins an offscreen target to a sprite that shows its texture. Drawing, clearing and reading back
 * all happen between a push of the target onto the renderer and the matching pop, so every `begin`
 * needs its `end`.
 */
#include "engine/scene/RenderTexture.h"

#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextureCache.h"

namespace pellora {

RenderTexture::RenderTexture(int width, int height)
    : target_(make<RenderTarget>(width, height)), sprite_(Sprite::createWithTexture(target_->getTexture())) {
    // Rows are stored bottom first, so the sprite has to turn them over.
    sprite_->setFlippedY(true);
    addChild(sprite_);
}

void RenderTexture::begin() {
    Renderer::instance().pushTarget(*target_, queued_);
}

void RenderTexture::beginWithClear(Rgba color) {
    begin();
    Renderer::instance().clear(color);
}

void RenderTexture::end() {
    Renderer::instance().popTarget();
}

void RenderTexture::clear(Rgba color) {
    beginWithClear(color);
    end();
}

Image* RenderTexture::newImage(bool flip) {
    auto* image = make<Image>(getTexture()->getWidth(), getTexture()->getHeight());
    readImage(*image);
    if (flip) image->flipRows();
    return image;
}

void RenderTexture::readImage(Image& image) {
    begin();
    Renderer::instance().readPixels(image);
    end();
}

bool RenderTexture::saveToFile(const std::string& name, bool withAlpha) {
    const std::string folder = Files::instance().getWritablePath();
    if (folder.empty()) {
        logError("Cannot write " + name + ": there is no folder to write in");
        return false;
    }
    // Joined as they are, so the writable path must end in a separator.
    const std::string path = folder + name;
    const bool saved = newImage()->saveToFile(path, !withAlpha);
    // The cache is keyed by the full path; the entry goes even if saving failed.
    TextureCache::instance().removeTextureForKey(path);
    return saved;
}

void RenderTexture::replaceWithImage(const Image& image) {
    getTexture()->qo_replaceTextureFromImage(image);
    // The pixels went in past the target, which is therefore detached afterwards.
    qo_renderTextureChanged();
}

void RenderTexture::qo_renderTextureChanged() {
    target_->detach();
}

}  // namespace pellora
