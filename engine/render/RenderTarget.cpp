/*
 * Creates the framebuffer at the first `bind` and the depth and stencil storage on request, and
 * frees both in `detach`. A name of 0 stands for "not created", which is what the methods test.
 */
#include "engine/render/RenderTarget.h"

#include <GLES2/gl2.h>
#include <GLES2/gl2ext.h>

#include <algorithm>

namespace pellora {

RenderTarget::RenderTarget(int width, int height) : texture_(make<Texture>(std::max(width, 1), std::max(height, 1))) {}

RenderTarget::~RenderTarget() {
    detach();
}

void RenderTarget::bind() {
    if (framebuffer_ != 0) {
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
        return;
    }
    const unsigned texture = texture_->getName();
    glGenFramebuffers(1, &framebuffer_);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, 0);
}

void RenderTarget::requireDepthAndStencil() {
    if (depthAndStencil_ != 0) return;
    glGenRenderbuffers(1, &depthAndStencil_);
    glBindRenderbuffer(GL_RENDERBUFFER, depthAndStencil_);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8_OES, texture_->getWidth(), texture_->getHeight());
    // This attaches to whichever framebuffer is bound at the time. One buffer serves both
    // attachments.
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depthAndStencil_);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_STENCIL_ATTACHMENT, GL_RENDERBUFFER, depthAndStencil_);
}

void RenderTarget::detach() {
    if (framebuffer_ != 0) glDeleteFramebuffers(1, &framebuffer_);
    if (depthAndStencil_ != 0) glDeleteRenderbuffers(1, &depthAndStencil_);
    // Both names are reset together: if the depth buffer's stayed, `requireDepthAndStencil` would
    // return early and the next framebuffer would go without one.
    framebuffer_ = depthAndStencil_ = 0;
}

}  // namespace pellora
