/*
 * Keeps a picture in up to two places, an Image in memory and a GL texture, and moves it from the
 * first to the second when getName is first called. A texture with a path then lets the image go
 * and can read it from the file again; one without a path keeps it. Once pixels are overwritten,
 * forgetImage cuts the tie to the image and the file. Changes to a texture flush the renderer
 * first, because waiting triangles still refer to it.
 */
#include "engine/render/Texture.h"

#include <GLES2/gl2.h>

#include "engine/render/GlContext.h"
#include "engine/render/Renderer.h"

namespace pellora {
namespace {

// On the bound texture.
void setLinearFilter() {
    // The GL's default filter for shrinking reads mipmaps, and none are uploaded here.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
}

}  // namespace

Texture::Texture(Image* image, std::string path)
    : width_(image->getWidth()),
      height_(image->getHeight()),
      path_(std::move(path)),
      image_(image),
      keepsImage_(path_.empty()),
      opaque_(image_->isOpaque()) {}

Texture::Texture(int width, int height) : width_(width), height_(height) {}

Texture::~Texture() {
    if (name_ != 0) glDeleteTextures(1, &name_);
}

std::optional<Rect> Texture::getPaintedRect() {
    if (!painted_ && image_) painted_ = image_->findPaintedRect(kSeenAlpha);
    return painted_;
}

const Image* Texture::getImage() {
    if (!image_ && !keepsImage_) image_ = Image::load(path_);
    // From now on the image stays, even through a later upload. If the load gave nothing, it is
    // not tried again.
    keepsImage_ = true;
    return image_;
}

void Texture::qo_replaceTextureFromImage(const Image& image) {
    if (image.getWidth() != width_ || image.getHeight() != height_) return;
    Renderer::instance().flush();  // what was drawn with the old pixels keeps them
    if (name_ != 0) glDeleteTextures(1, &name_);
    upload(image);
    forgetImage();
}

bool Texture::writePixels(int x, int y, const Image& image) {
    // An image larger than the texture makes the right-hand side negative, so it fails for any x
    // or y. A texture 10 wide takes an image 4 wide at x from 0 to 6.
    if (x < 0 || y < 0 || x > width_ - image.getWidth() || y > height_ - image.getHeight()) return false;
    Renderer::instance().flush();
    glBindTexture(GL_TEXTURE_2D, getName());
    glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, image.getWidth(), image.getHeight(), GL_RGBA, GL_UNSIGNED_BYTE,
                    image.getData());
    forgetImage();
    return true;
}

void Texture::forgetImage() {
    image_ = nullptr;
    // With no image, this tells getImage not to load the file, whose pixels are no longer those of
    // the texture.
    keepsImage_ = true;
    opaque_ = false;
    painted_.reset();
}

void Texture::setAntiAliasTexParameters() {
    Renderer::instance().flush();
    glBindTexture(GL_TEXTURE_2D, getName());
    setLinearFilter();
}

unsigned Texture::getName() {
    if (name_ == 0) {
        upload(image_ ? *image_ : *make<Image>(width_, height_));
        if (!keepsImage_) {
            getPaintedRect();  // before the pixels go
            image_ = nullptr;
        }
    }
    return name_;
}

void Texture::upload(const Image& image) {
    GlContext::instance().require();
    glGenTextures(1, &name_);
    glBindTexture(GL_TEXTURE_2D, name_);
    setLinearFilter();
    // OpenGL ES 2 samples a texture whose sides are no powers of two only when it is clamped.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width_, height_, 0, GL_RGBA, GL_UNSIGNED_BYTE, image.getData());
}

}  // namespace pellora
