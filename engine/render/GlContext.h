// The process's one OpenGL ES 2 context. A host opens it in a window; otherwise the first drawing opens it
// offscreen, where the renderer's screen is a texture of the view's size.
#pragma once

#include <stdexcept>

#include "engine/scene/Application.h"

struct SDL_Window;

namespace pellora {

/// No display or no GL. The message is one line for the player.
struct GlError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

class GlContext {
public:
    static GlContext& instance();

    /// Before anything is drawn. Throws `GlError`.
    void openWindow(const ContextAttributes& attributes, int width, int height, bool fullscreen);
    /// Opens the offscreen context unless one is open. Throws `GlError`.
    void require();
    /// For good: nothing is drawn afterwards.
    void close();

    bool isOpen() const { return context_ != nullptr; }
    /// Null when offscreen.
    SDL_Window* getWindow() const { return offscreen_ ? nullptr : window_; }

private:
    void open(const ContextAttributes& attributes, int width, int height, unsigned flags);

    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
    bool offscreen_ = false;
};

}  // namespace pellora
