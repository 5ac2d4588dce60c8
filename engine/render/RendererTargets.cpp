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

/// Each level of nesting owns one bit of the stencil buffer.
constexpr int kStencilBits = 8;

/// No alpha is at or below it.
constexpr float kNoAlphaTest = -1;

// Halves round away from zero: 2.5 becomes 3, and -2.5 becomes -3.
int nearestPixel(float coordinate) {
    return static_cast<int>(std::lround(coordinate));
}

/// The upright map that lays `from` onto `to`.
Affine mapBetween(const Rect& from, const Rect& to) {
    // From (0, 0, 200, 100) to (-1, -1, 2, 2) the scale is (0.01, 0.02) and the offset (-1, -1),
    // so the middle, (100, 50), lands on (0, 0). `from` needs a width and a height, as both are
    // divisors.
    const Vec2 scale = to.size().toVec2() / from.size().toVec2();
    return {{scale.x, 0}, {0, scale.y}, to.origin() - from.origin() * scale};
}

}  // namespace

// Rounds the edges and takes the size from them, so that areas which touch still touch in pixels.
// An area from 0.4 to 1.6 becomes pixels 0 to 2, and its neighbour from 1.6 starts at 2.
Renderer::PixelBox Renderer::toPixels(const Rect& area) {
    const int left = nearestPixel(area.x);
    const int bottom = nearestPixel(area.y);
    return {left, bottom, nearestPixel(area.right()) - left, nearestPixel(area.top()) - bottom};
}

void Renderer::beginFrame(const View& view) {
    flush();
    GlContext::instance().require();
    screen_ = toPixels(Rect::of({}, view.getFrameSize()));
    // Without a window the frame is drawn into a target of the screen's size, which is kept from
    // frame to frame until that size changes.
    if (!GlContext::instance().getWindow()) {
        const bool fits = offscreen_ && offscreen_->getTexture()->getWidth() == screen_.width &&
                          offscreen_->getTexture()->getHeight() == screen_.height;
        if (!fits) offscreen_ = make<RenderTarget>(screen_.width, screen_.height);
    }

    Pass pass;
    pass.target = offscreen_;
    pass.viewport = view.getViewport();
    pass.world = view.getVisibleRect();
    // Replaces whatever passes the last frame left. From here on there is a bottom pass, which the
    // other methods read through `passes_.back()` without asking.
    passes_.assign(1, pass);
    drawCalls_ = 0;
    applyPass();
    clearScreen();
}

// Picture colour fills the viewport and border colour the rest. When the viewport covers the whole
// screen, one clear does both.
void Renderer::clearScreen() {
    constexpr Rgba kPictureColor{0, 0, 0, kOpaque};
    if (toPixels(passes_.back().viewport) == screen_) {
        clear(kPictureColor);
        return;
    }
    clear(Rgba::premultiplied(borderColor_, kOpaque));
    // A GL clear heeds the scissor but not the viewport, so the picture's area has to be set as a
    // scissor first.
    pushScissor(passes_.back().world);
    clear(kPictureColor);
    popScissor();
}

void Renderer::endFrame() {
    flush();
}

Image* Renderer::readScreen() {
    auto* image = make<Image>(screen_.width, screen_.height);
    readPixels(*image);
    // The GL hands over the bottom row first.
    image->flipRows();
    for (Rgba& pixel : image->getPixels()) pixel.a = 255;  // as a display shows it, whatever blending left there
    return image;
}

void Renderer::pushTarget(RenderTarget& target, bool batched) {
    // Waiting triangles belong to the old target, so they go out before the pass changes.
    flush();
    GlContext::instance().require();
    Pass& pass = passes_.emplace_back();
    pass.target = &target;
    // One world unit is one pixel of the target. The new pass has its own scissors and stencil
    // levels; those of the pass below wait there until popTarget applies them again.
    pass.world = pass.viewport = Rect::of({}, target.getTexture()->getContentSize());
    pass.batched = batched;
    applyPass();
}

void Renderer::popTarget() {
    // The bottom pass is the screen's and stays, so one pop too many changes nothing.
    if (passes_.size() == 1) return;
    flush();
    passes_.pop_back();
    applyPass();
}

void Renderer::clear(Rgba color) {
    flush();
    glClearColor(color.r / 255.f, color.g / 255.f, color.b / 255.f, color.a / 255.f);
    glClear(GL_COLOR_BUFFER_BIT);
}

void Renderer::readPixels(Image& image) {
    flush();
    // Reads from the bottom left corner of whichever framebuffer is bound. At four bytes a pixel
    // every row meets the GL's default alignment, so rows follow one another without gaps.
    glReadPixels(0, 0, image.getWidth(), image.getHeight(), GL_RGBA, GL_UNSIGNED_BYTE, image.getData());
}

void Renderer::pushScissor(const Rect& area) {
    flush();
    // A nested scissor can shrink the visible area but not widen it: within 0 to 100, a push of 50
    // to 150 leaves 50 to 100.
    passes_.back().scissors.push_back(area.intersection(getVisibleArea()));
    applyScissor();
}

// Pairs with a pushScissor on the same pass, whose list must not be empty here.
void Renderer::popScissor() {
    flush();
    passes_.back().scissors.pop_back();
    applyScissor();
}

void Renderer::pushStencil(const std::function<void()>& drawShape, bool inverted, float alphaThreshold) {
    flush();
    // The level is the depth before this push. Levels past the last bit are counted, so that
    // popStencil stays balanced, but their shape is not drawn and does not clip.
    const int level = passes_.back().stencilDepth++;
    if (level >= kStencilBits) return;
    requireDepthAndStencil();

    const GLint bit = 1 << level;
    // The mask holds for the clear as well as for drawing, so the marks of the outer levels
    // survive. Level 2, for example, touches the bit of value 4 and no other.
    glStencilMask(bit);
    // Inverted, the bit starts set everywhere and the shape writes 0 over it; otherwise it starts
    // at 0 and the shape sets it. Either way a set bit means "draw here", which lets applyStencil
    // treat both kinds alike.
    glClearStencil(inverted ? bit : 0);
    glClear(GL_STENCIL_BUFFER_BIT);
    glEnable(GL_STENCIL_TEST);
    glStencilFunc(GL_NEVER, inverted ? 0 : bit, bit);  // every pixel of the shape fails: it marks, but paints nothing
    glStencilOp(GL_REPLACE, GL_KEEP, GL_KEEP);

    passes_.back().shapeThreshold = alphaThreshold < 1 ? alphaThreshold : kNoAlphaTest;
    drawShape();
    // The shape's triangles must go out while the marking state and the threshold still hold.
    flush();
    passes_.back().shapeThreshold.reset();
    applyStencil();
}

// The level's bit keeps its old marks. They do no harm, since applyStencil no longer tests that
// bit and pushStencil clears it before the next use.
void Renderer::popStencil() {
    flush();
    --passes_.back().stencilDepth;
    applyStencil();
}

Rect Renderer::getVisibleArea() const {
    const Pass& pass = passes_.back();
    // The last scissor is enough, as each was cut to the ones below it when it was pushed.
    return pass.scissors.empty() ? pass.world : pass.scissors.back();
}

Affine Renderer::getWorldToClip() const {
    return mapBetween(passes_.back().world, {-1, -1, 2, 2});
}

// Viewport, scissor and stencil test are global GL state, not part of a framebuffer, so each
// change of pass sets them all anew.
void Renderer::applyPass() {
    const Pass& pass = passes_.back();
    if (pass.target) {
        pass.target->bind();
    } else {
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
    }
    const PixelBox viewport = toPixels(pass.viewport);
    glViewport(viewport.x, viewport.y, viewport.width, viewport.height);
    applyScissor();
    applyStencil();
}

void Renderer::applyScissor() {
    const Pass& pass = passes_.back();
    if (pass.scissors.empty()) {
        glDisable(GL_SCISSOR_TEST);
        return;
    }
    // Scissors are kept in world units, but the GL wants pixels. With a world 100 wide shown in a
    // viewport 200 wide at x = 10, a scissor from 25 to 75 becomes pixels 60 to 160.
    const PixelBox box = toPixels(mapBetween(pass.world, pass.viewport).apply(pass.scissors.back()));
    glEnable(GL_SCISSOR_TEST);
    glScissor(box.x, box.y, box.width, box.height);
}

void Renderer::applyStencil() {
    const int depth = std::min(passes_.back().stencilDepth, kStencilBits);
    if (depth == 0) {
        glDisable(GL_STENCIL_TEST);
        return;
    }
    // Depth 3 gives 7: a pixel passes when bits 0, 1 and 2 are all set, that is, when each of the
    // three levels lets it through.
    const GLint allLevels = (1 << depth) - 1;
    glEnable(GL_STENCIL_TEST);
    glStencilFunc(GL_EQUAL, allLevels, allLevels);
    glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
}

void Renderer::requireDepthAndStencil() {
    if (const auto& target = passes_.back().target) target->requireDepthAndStencil();
}

}  // namespace pellora
