// The process's one OpenGL ES 2 context. A host opens it in a window; otherwise the first drawing opens it
// offscreen, where the renderer's screen is a texture of the view's size.
#pragma once

#include <mutex>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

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

    enum class ObjectKind { Texture, Framebuffer, Renderbuffer, Program };

    static GlContext& instance();

    /** Before anything is drawn. Throws `GlError`. */
    void openWindow(const WindowOptions& options);
    /** Opens the offscreen context unless one is open. Throws `GlError`. */
    void require();
    /** For good: nothing is drawn afterwards. */
    void close();

    /** Has a GL object deleted by the next `require`. Safe on any thread, and while the process ends. */
    void discard(ObjectKind kind, unsigned name);

    bool isOpen() const { return context_ != nullptr; }
    /** Null when offscreen. */
    SDL_Window* getWindow() const { return offscreen_ ? nullptr : window_; }

private:
    void open(const WindowOptions& options, unsigned flags);
    void deleteDiscarded();

    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
    bool offscreen_ = false;

    std::mutex mutex_;
    std::vector<std::pair<ObjectKind, unsigned>> discarded_;
};

}  // namespace pellora
