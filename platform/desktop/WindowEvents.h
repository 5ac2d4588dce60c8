// Turns a window's events into the engine's touches and keys, the view's size and the game's life cycle.
// The left mouse button is one more finger; Escape is the back key, and minimising is the background.
#pragma once

#include <SDL_events.h>

#include "engine/core/Geometry.h"

namespace pellora {

class Application;

/// On a high-DPI display a window has more pixels than the units in which it reports its size and the pointer.
struct WindowMetrics {
    Size units;
    Size pixels;
};

class WindowEvents {
public:
    explicit WindowEvents(Application& application) : application_(application) {}

    void handle(const SDL_Event& event, const WindowMetrics& window);
    bool isInBackground() const { return inBackground_; }

private:
    void handleWindowChange(const SDL_WindowEvent& event, const WindowMetrics& window);
    void setInBackground(bool inBackground);

    Application& application_;
    bool inBackground_ = false;
};

}
