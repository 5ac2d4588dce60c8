#include "engine/render/GlContext.h"

#include <GLES2/gl2.h>
#include <SDL.h>

#include <string_view>

namespace pellora {
namespace {

constexpr std::pair<SDL_GLattr, int> kAttributes[] = {
    {SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES},
    {SDL_GL_CONTEXT_MAJOR_VERSION, 2},
    {SDL_GL_CONTEXT_MINOR_VERSION, 0},  // SDL's default is 2.1, which X11 refuses for ES
    {SDL_GL_RED_SIZE, 8},
    {SDL_GL_GREEN_SIZE, 8},
    {SDL_GL_BLUE_SIZE, 8},
    {SDL_GL_DEPTH_SIZE, 24},
    {SDL_GL_STENCIL_SIZE, 8},
};

[[noreturn]] void fail(const std::string& what) {
    throw GlError(what + ": " + SDL_GetError());
}

/** With no display, SDL falls back to a driver whose windows nobody can see. */
bool fellBackToInvisibleDriver() {
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    return (driver == "offscreen" || driver == "dummy") && !SDL_GetHint(SDL_HINT_VIDEODRIVER);
}

}  // namespace

GlContext& GlContext::instance() {
    // Never destroyed: textures that other statics hold discard their names while the process ends.
    static union Immortal {
        Immortal() : context() {}
        ~Immortal() {}
        GlContext context;
    } immortal;
    return immortal.context;
}

void GlContext::openWindow(const WindowOptions& options) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) fail("cannot open a display");
    if (fellBackToInvisibleDriver()) throw GlError("cannot open a display: none was found");
    open(options,
         SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | (options.fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0));
}

void GlContext::require() {
    if (!isOpen()) {
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");  // nobody reads the quit event that SDL makes of a signal
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) fail("cannot draw offscreen");
        open({"", 1, 1}, SDL_WINDOW_HIDDEN);
        offscreen_ = true;
    }
    deleteDiscarded();
}

void GlContext::open(const WindowOptions& options, unsigned flags) {
    for (const auto& [attribute, value] : kAttributes) SDL_GL_SetAttribute(attribute, value);
    window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.width,
                               options.height, flags | SDL_WINDOW_OPENGL);
    if (!window_) fail("cannot open an OpenGL ES 2 window");
    context_ = SDL_GL_CreateContext(window_);
    if (!context_) fail("cannot start OpenGL ES 2");
    glDisable(GL_DITHER);
}

void GlContext::close() {
    if (!isOpen()) return;
    SDL_GL_DeleteContext(std::exchange(context_, nullptr));
    SDL_DestroyWindow(std::exchange(window_, nullptr));
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void GlContext::discard(ObjectKind kind, unsigned name) {
    if (name == 0) return;
    const std::lock_guard lock(mutex_);
    discarded_.emplace_back(kind, name);
}

void GlContext::deleteDiscarded() {
    const std::lock_guard lock(mutex_);
    for (const auto& [kind, name] : discarded_) {
        switch (kind) {
            case ObjectKind::Texture: glDeleteTextures(1, &name); break;
            case ObjectKind::Framebuffer: glDeleteFramebuffers(1, &name); break;
            case ObjectKind::Renderbuffer: glDeleteRenderbuffers(1, &name); break;
            case ObjectKind::Program: glDeleteProgram(name); break;
        }
    }
    discarded_.clear();
}

}  // namespace pellora
