/*
 * Translates SDL's events into the game's touches, key releases and moves between foreground and
 * background. Mouse and fingers are first brought to window pixels and then share one path, which
 * drops what began on the border and converts the rest to the game's coordinates. The border's
 * fingers and the background state are remembered from one event to the next, so events must be
 * handled in the order in which they arrive.
 */
#include "platform/desktop/WindowEvents.h"

#include <glm/common.hpp>

#include "engine/core/Settings.h"
#include "engine/input/Input.h"
#include "engine/scene/Application.h"
#include "engine/scene/Director.h"

namespace pellora {
namespace {

/// Touch screens number their fingers from 0 up.
constexpr Input::Finger kMouseFinger = -1;

// SDL gives the mouse in window units, which are coarser than pixels on a dense display: with 800
// units across 1600 pixels, x = 400 becomes 800.
Vec2 mouseToPixel(int x, int y, const WindowMetrics& window) {
    return Vec2(x, y) / window.units.toVec2() * window.pixels.toVec2();
}

/// A touch pad's fingers move the pointer; they are not on the picture.
bool isTouchPad(SDL_TouchID device) {
    for (int i = 0; i < SDL_GetNumTouchDevices(); ++i) {
        if (SDL_GetTouchDevice(i) == device) return SDL_GetTouchDeviceType(device) != SDL_TOUCH_DEVICE_DIRECT;
    }
    // A device that SDL does not list is taken for a touch screen, and its fingers count.
    return false;
}

/// As the renderer draws it, to whole pixels.
bool isOnPicture(Vec2 pixel) {
    const View& view = View::instance();
    const Rect viewport = view.getViewport();
    const Rect drawn = Rect::between(glm::round(viewport.origin()), glm::round(Vec2{viewport.right(), viewport.top()}));
    // The pixel's y runs down from the top and the viewport's runs up from the bottom: in a frame
    // 768 high, y = 100 is tested as 668.
    return drawn.contains({pixel.x, view.getFrameSize().height - pixel.y});
}

// Acting on the release makes a key that is held down count once, however often SDL repeats its
// press.
void handleKeyRelease(SDL_Keycode key) {
    if (key == SDLK_ESCAPE || key == SDLK_AC_BACK) Input::instance().releaseKey(KeyCode::Back);
    if (key == SDLK_APPLICATION || key == SDLK_MENU) Input::instance().releaseKey(KeyCode::Menu);
}

}

// Both mouse handlers skip the events that SDL makes up from touches, which arrive as fingers too.
void WindowEvents::handleButton(const SDL_MouseButtonEvent& event, const WindowMetrics& window) {
    if (event.button != SDL_BUTTON_LEFT || event.which == SDL_TOUCH_MOUSEID) return;
    pass(kMouseFinger, event.type == SDL_MOUSEBUTTONDOWN ? Phase::Press : Phase::Lift,
         mouseToPixel(event.x, event.y, window));
}

void WindowEvents::handleMotion(const SDL_MouseMotionEvent& event, const WindowMetrics& window) {
    // Motion without the left button is mere hovering, which no touch can do.
    if (!(event.state & SDL_BUTTON_LMASK) || event.which == SDL_TOUCH_MOUSEID) return;
    pass(kMouseFinger, Phase::Move, mouseToPixel(event.x, event.y, window));
}

void WindowEvents::handleFinger(const SDL_TouchFingerEvent& event, const WindowMetrics& window) {
    // The touches that SDL makes up from the mouse are skipped, since the mouse handlers already
    // pass them on.
    if (isTouchPad(event.touchId) || event.touchId == SDL_MOUSE_TOUCHID) return;
    const Phase phase = event.type == SDL_FINGERDOWN     ? Phase::Press
                        : event.type == SDL_FINGERMOTION ? Phase::Move
                                                         : Phase::Lift;
    // SDL gives a finger's place as a fraction of the window, so 0.5 across 1600 pixels is 800.
    pass(event.fingerId, phase, Vec2{event.x, event.y} * window.pixels.toVec2());
}

// Once down on the picture, a finger is followed wherever it goes, and its end always arrives.
void WindowEvents::pass(Input::Finger finger, Phase phase, Vec2 pixel) {
    if (phase == Phase::Press) {
        if (!isOnPicture(pixel)) {
            // Remembered until its lift, so that a drag from the border onto the picture never
            // reaches the game as a move or lift without a press.
            fingersOnBorder_.insert(finger);
            return;
        }
        // An id may still be here if its last lift never came; left in, it would swallow the moves
        // and the lift of this new press.
        fingersOnBorder_.erase(finger);
    } else if (fingersOnBorder_.contains(finger)) {
        if (phase == Phase::Lift) fingersOnBorder_.erase(finger);
        return;
    }
    const Vec2 location = View::instance().convertFromWindow(pixel);
    switch (phase) {
        case Phase::Press: Input::instance().press(finger, location); break;
        case Phase::Move: Input::instance().move(finger, location); break;
        case Phase::Lift: Input::instance().lift(finger, location); break;
    }
}

void WindowEvents::handle(const SDL_Event& event, const WindowMetrics& window) {
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: handleButton(event.button, window); break;
        case SDL_MOUSEMOTION: handleMotion(event.motion, window); break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: handleFinger(event.tfinger, window); break;
        case SDL_KEYUP: handleKeyRelease(event.key.keysym.sym); break;
        case SDL_WINDOWEVENT: handleWindowChange(event.window, window); break;
        case SDL_QUIT: Director::instance().end(); break;
        default: break;
    }
}

void WindowEvents::handleWindowChange(const SDL_WindowEvent& event, const WindowMetrics& window) {
    switch (event.event) {
        case SDL_WINDOWEVENT_SIZE_CHANGED: View::instance().resize(window.pixels); break;
        case SDL_WINDOWEVENT_FOCUS_LOST: Input::instance().cancelAllTouches(); break;
        case SDL_WINDOWEVENT_MINIMIZED: setInBackground(true); break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED: setInBackground(false); break;
        default: break;
    }
}

void WindowEvents::setInBackground(bool inBackground) {
    // Only a real change goes further: a window that is restored and then maximized tells the
    // application once.
    if (std::exchange(inBackground_, inBackground) == inBackground) return;
    if (!inBackground) {
        application_.applicationWillEnterForeground();
        return;
    }
    // The order matters: touches are cancelled before the application is told, and the flush comes
    // last so that it includes settings changed in that call.
    Input::instance().cancelAllTouches();
    application_.applicationDidEnterBackground();
    Settings::instance().flush();
}

}
