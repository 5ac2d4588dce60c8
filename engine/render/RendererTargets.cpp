// Where the renderer's triangles land: the screen or a target, within scissors and stencils.
#include <GLES2/gl2.h>

#include <algorithm>
#include <cmath>

#include "engine/render/GlContext.h"
#include "engine/render/Program.h"
#include "engine/render/RenderTarget.h"
#include "engine/render/Renderer.h"
#include "engine/scene/View.h"

namespace pellora {
namespace {

/** Each level of nesting owns one bit of the stencil buffer. */
constexpr int kStencilBits = 8;

/** No alpha is at or below it. */
constexpr float kNoAlphaTest = -1;

int nearestPixel(float coordinate) {
    return static_cast<int>(std::lround(coordinate));
}

Rect overlapOf(const Rect& one, const Rect& other) {
    const float left = std::max(one.getMinX(), other.getMinX());
    const float bottom = std::max(one.getMinY(), other.getMinY());
    return {left, bottom, std::max(0.f, std::min(one.getMaxX(), other.getMaxX()) - left),
            std::max(0.f, std::min(one.getMaxY(), other.getMaxY()) - bottom)};
}

}  // namespace

Renderer::PixelBox Renderer::toPixels(const Rect& area) {
    const int left = nearestPixel(area.getMinX());
    const int bottom = nearestPixel(area.getMinY());
    return {left, bottom, nearestPixel(area.getMaxX()) - left, nearestPixel(area.getMaxY()) - bottom};
}

void Renderer::beginFrame(const View& view) {
    flush();
    GlContext::instance().require();
    screen_ = toPixels({0, 0, view.getFrameSize().width, view.getFrameSize().height});
    if (!GlContext::instance().getWindow()) {
        const bool fits = offscreen_ && offscreen_->getTexture()->getWidth() == screen_.width &&
                          offscreen_->getTexture()->getHeight() == screen_.height;
        if (!fits) offscreen_ = make<RenderTarget>(screen_.width, screen_.height);
    }

    Pass pass;
    pass.target = offscreen_;
    pass.viewport = toPixels(view.getViewport());
    pass.worldSize = view.getWinSize();
    passes_.assign(1, pass);
    drawCalls_ = 0;
    verticesDrawn_ = 0;
    applyPass();
    clear({0, 0, 0, 1});
}

void Renderer::endFrame() {
    flush();
}

RefPtr<Image> Renderer::readScreen() {
    auto image = make<Image>(screen_.width, screen_.height);
    readPixels(*image);
    image->flipRows();
    for (Color4& pixel : image->getPixels()) pixel.a = 255;  // as a display shows it, whatever blending left there
    return image;
}

void Renderer::pushTarget(RenderTarget& target, bool batched) {
    flush();
    GlContext::instance().require();
    Pass& pass = passes_.emplace_back();
    pass.target = RefPtr<RenderTarget>(&target);
    pass.viewport = {0, 0, target.getTexture()->getWidth(), target.getTexture()->getHeight()};
    pass.worldSize = target.getTexture()->getContentSize();
    pass.batched = batched;
    applyPass();
}

void Renderer::popTarget() {
    if (passes_.size() == 1) return;
    flush();
    passes_.pop_back();
    applyPass();
}

void Renderer::clear(Color4F color) {
    flush();
    glClearColor(color.r, color.g, color.b, color.a);
    glClear(GL_COLOR_BUFFER_BIT);
}

void Renderer::readPixels(Image& image) {
    flush();
    glReadPixels(0, 0, image.getWidth(), image.getHeight(), GL_RGBA, GL_UNSIGNED_BYTE, image.getData());
}

void Renderer::pushScissor(const Rect& area) {
    flush();
    passes_.back().scissors.push_back(overlapOf(area, getVisibleArea()));
    applyScissor();
}

void Renderer::popScissor() {
    flush();
    passes_.back().scissors.pop_back();
    applyScissor();
}

void Renderer::pushStencil(const std::function<void()>& drawShape, bool inverted, float alphaThreshold) {
    flush();
    const int level = passes_.back().stencilDepth++;
    if (level >= kStencilBits) return;
    requireDepthAndStencil();

    const GLint bit = 1 << level;
    glStencilMask(bit);
    glClearStencil(inverted ? bit : 0);
    glClear(GL_STENCIL_BUFFER_BIT);
    glEnable(GL_STENCIL_TEST);
    glStencilFunc(GL_NEVER, inverted ? 0 : bit, bit);  // every pixel of the shape fails: it marks, but paints nothing
    glStencilOp(GL_REPLACE, GL_KEEP, GL_KEEP);

    passes_.back().shapeThreshold = alphaThreshold < 1 ? alphaThreshold : kNoAlphaTest;
    drawShape();
    flush();
    passes_.back().shapeThreshold.reset();
    applyStencil();
}

void Renderer::popStencil() {
    flush();
    --passes_.back().stencilDepth;
    applyStencil();
}

Rect Renderer::getVisibleArea() const {
    const Pass& pass = passes_.back();
    return pass.scissors.empty() ? Rect{0, 0, pass.worldSize.width, pass.worldSize.height} : pass.scissors.back();
}

Affine Renderer::getWorldToClip() const {
    const Size& world = passes_.back().worldSize;
    return {2 / world.width, 0, 0, 2 / world.height, -1, -1};
}

void Renderer::applyPass() {
    const Pass& pass = passes_.back();
    if (pass.target) {
        pass.target->bind();
    } else {
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
    }
    glViewport(pass.viewport.x, pass.viewport.y, pass.viewport.width, pass.viewport.height);
    applyScissor();
    applyStencil();
}

void Renderer::applyScissor() {
    const Pass& pass = passes_.back();
    if (pass.scissors.empty()) {
        glDisable(GL_SCISSOR_TEST);
        return;
    }
    const Affine worldToPixels{static_cast<float>(pass.viewport.width) / pass.worldSize.width,   0, 0,
                               static_cast<float>(pass.viewport.height) / pass.worldSize.height, 0, 0};
    const PixelBox box = toPixels(worldToPixels.apply(pass.scissors.back()));
    glEnable(GL_SCISSOR_TEST);
    glScissor(pass.viewport.x + box.x, pass.viewport.y + box.y, box.width, box.height);
}

void Renderer::applyStencil() {
    const int depth = std::min(passes_.back().stencilDepth, kStencilBits);
    if (depth == 0) {
        glDisable(GL_STENCIL_TEST);
        return;
    }
    const GLint allLevels = (1 << depth) - 1;
    glEnable(GL_STENCIL_TEST);
    glStencilFunc(GL_EQUAL, allLevels, allLevels);
    glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
}

void Renderer::requireDepthAndStencil() {
    if (const auto& target = passes_.back().target) target->requireDepthAndStencil();
}

}  // namespace pellora
