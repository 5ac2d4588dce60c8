// The process's one OpenGL ES 2 context. A host opens it in a window; otherwise the first drawing opens it
// offscreen, where the renderer's screen is a texture of the view's size.
#pragma once

#include <stdexcept>
#include <string>

struct SDL_Window;

namespace pellora {

/** No display or no GL. The message is one line for the player. */
struct GlError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

class GlContext {
public:
    struct WindowOptions {
        std::string title;
        int width = 0;
        int height = 0;
        bool fullscreen = false;
    };

    static GlContext& instance();

    /** Before anything is drawn. Throws `GlError`. */
    void openWindow(const WindowOptions& options);
    /** Opens the offscreen context unless one is open. Throws `GlError`. */
    void require();
    /** At the end of the process: GL objects that are destroyed later go quietly. */
    void close();

    bool isOpen() const { return context_ != nullptr; }
    /** Null when offscreen. */
    SDL_Window* getWindow() const { return offscreen_ ? nullptr : window_; }

private:
    void open(const WindowOptions& options, unsigned flags);

    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
    bool offscreen_ = false;
};

}  // namespace pellora
