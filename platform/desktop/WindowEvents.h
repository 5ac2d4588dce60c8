// Turns a window's events into the engine's touches and keys, the view's size and the game's life cycle.
// The left mouse button is one more finger; Escape is the back key, and minimising is the background. A finger that
// comes down on the border round the game's picture touches nothing.
#pragma once

#include <SDL_events.h>

#include <set>

#include "engine/core/Geometry.h"
#include "engine/input/Input.h"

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
    enum class Phase { Press, Move, Lift };

    void handleButton(const SDL_MouseButtonEvent& event, const WindowMetrics& window);
    void handleMotion(const SDL_MouseMotionEvent& event, const WindowMetrics& window);
    void handleFinger(const SDL_TouchFingerEvent& event, const WindowMetrics& window);
    /// `pixel` counts from the window's top left.
    void pass(Input::Finger finger, Phase phase, Vec2 pixel);
    void handleWindowChange(const SDL_WindowEvent& event, const WindowMetrics& window);
    void setInBackground(bool inBackground);

    Application& application_;
    bool inBackground_ = false;
    /// Down on the border, until they lift.
    std::set<Input::Finger> fingersOnBorder_;
};

}
