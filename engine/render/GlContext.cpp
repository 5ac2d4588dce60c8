#include "engine/render/GlContext.h"

#include <GLES2/gl2.h>
#include <SDL.h>
#include <dlfcn.h>
#include <link.h>

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace pellora {
namespace {

void request(const ContextAttributes& attributes) {
    const std::pair<SDL_GLattr, int> wishes[] = {
        {SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES},
        {SDL_GL_CONTEXT_MAJOR_VERSION, 2},
        {SDL_GL_CONTEXT_MINOR_VERSION, 0},  // SDL's default is 2.1, which X11 refuses for ES
        {SDL_GL_RED_SIZE, attributes.redBits},
        {SDL_GL_GREEN_SIZE, attributes.greenBits},
        {SDL_GL_BLUE_SIZE, attributes.blueBits},
        {SDL_GL_ALPHA_SIZE, attributes.alphaBits},
        {SDL_GL_DEPTH_SIZE, attributes.depthBits},
        {SDL_GL_STENCIL_SIZE, attributes.stencilBits},
    };
    for (const auto& [attribute, value] : wishes) SDL_GL_SetAttribute(attribute, value);
}

[[noreturn]] void fail(const std::string& what) {
    throw GlError(what + ": " + SDL_GetError());
}

/// With no display, SDL falls back to a driver whose windows nobody can see.
bool fellBackToInvisibleDriver() {
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    return (driver == "offscreen" || driver == "dummy") && !SDL_GetHint(SDL_HINT_VIDEODRIVER);
}

#ifdef __SANITIZE_ADDRESS__
constexpr bool kLeaksAreChecked = true;
#else
constexpr bool kLeaksAreChecked = false;
#endif

/// The GL driver keeps some memory to the end of the process, which only its own globals point to. Unloaded with the
/// context, it would leave that memory held by nothing, and a leak check at exit could not even name its owner. So
/// where leaks are checked, every library that is loaded once the context is open stays loaded.
void keepLibrariesLoaded() {
    if (!kLeaksAreChecked) return;
    std::vector<std::string> names;
    dl_iterate_phdr(
        [](dl_phdr_info* library, size_t, void* found) {
            if (*library->dlpi_name) static_cast<std::vector<std::string>*>(found)->emplace_back(library->dlpi_name);
            return 0;
        },
        &names);
    // Only after the walk, which holds a lock of the loader that a dlopen on another thread may be waiting for while
    // it holds the one that this dlopen needs. Taking a library again with these flags only marks it as never to be
    // unloaded.
    for (const std::string& name : names) dlopen(name.c_str(), RTLD_LAZY | RTLD_NOLOAD | RTLD_NODELETE);
}

}  // namespace

GlContext& GlContext::instance() {
    static GlContext context;
    return context;
}

void GlContext::openWindow(const ContextAttributes& attributes, int width, int height, bool fullscreen) {
    // Wayland cannot work without this folder, and its library complains aloud when SDL tries it.
    if (!SDL_getenv("XDG_RUNTIME_DIR")) SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11,KMSDRM");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) fail("cannot open a display");
    if (fellBackToInvisibleDriver()) throw GlError("cannot open a display: none was found");
    open(attributes, width, height,
         SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | (fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0));
}

void GlContext::require() {
    if (isOpen()) return;
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");  // nobody reads the quit event that SDL makes of a signal
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) fail("cannot draw offscreen");
    open({}, 1, 1, SDL_WINDOW_HIDDEN);
    offscreen_ = true;
}

void GlContext::open(const ContextAttributes& attributes, int width, int height, unsigned flags) {
    request(attributes);
    window_ = SDL_CreateWindow(attributes.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                               flags | SDL_WINDOW_OPENGL);
    if (!window_) fail("cannot open an OpenGL ES 2 window");
    context_ = SDL_GL_CreateContext(window_);
    if (!context_) fail("cannot start OpenGL ES 2");
    keepLibrariesLoaded();
    glDisable(GL_DITHER);
}

void GlContext::close() {
    if (!isOpen()) return;
    SDL_GL_DeleteContext(std::exchange(context_, nullptr));
    SDL_DestroyWindow(std::exchange(window_, nullptr));
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

}  // namespace pellora
