// A picture that the renderer can draw, one unit a pixel, with smooth filtering.
// Its pixels go to the GL when it is first drawn, so making one needs no context.
#pragma once

#include <string>

#include "engine/core/Geometry.h"
#include "engine/core/Object.h"
#include "engine/render/Image.h"

namespace pellora {

class Texture : public Object {
public:
    /// A faint glow or shadow at the edge of a picture, fainter than this, is not seen as a part of it.
    static constexpr std::uint8_t kSeenAlpha = 26;

    /// With the `path` of the image's file, the image is let go once the GL has it.
    explicit Texture(Image* image, std::string path = {});
    /// A transparent texture to draw into.
    Texture(int width, int height);
    ~Texture() override;

    int getWidth() const { return width_; }
    int getHeight() const { return height_; }
    Size getContentSize() const { return {static_cast<float>(width_), static_cast<float>(height_)}; }
    bool isOpaque() const { return opaque_; }

    /// The picture for pixel tests: decoded at most once more, then kept. Null for a texture that is drawn into.
    const Image* getImage();

    /// What `Image::findPaintedRect` finds on the picture, found once as its pixels are decoded or first drawn, so
    /// that asking costs nothing. Nothing for a texture that is drawn into.
    std::optional<Rect> getPaintedRect();

    /// Gives the texture a new GL object filled from an image of its own size.
    void qo_replaceTextureFromImage(const Image& image);

    /// Overwrites pixels with the image, whose top left goes to (x, y). False when it does not fit there.
    bool writePixels(int x, int y, const Image& image);

    /// Filters the picture linearly when it is scaled, as every texture does from its upload.
    void setAntiAliasTexParameters();

    /// The GL's name for it; uploads the pixels if they are still waiting.
    unsigned getName();

private:
    void upload(const Image& image);
    void forgetImage();

    int width_;
    int height_;
    std::string path_;
    RefPtr<Image> image_;
    bool keepsImage_ = true;
    bool opaque_ = false;
    std::optional<Rect> painted_;
    unsigned name_ = 0;
};

}  // namespace pellora
