#include "platform/desktop/WindowEvents.h"

#include "engine/core/Settings.h"
#include "engine/input/Input.h"
#include "engine/scene/Application.h"
#include "engine/scene/Director.h"

namespace pellora {
namespace {

/// Touch screens number their fingers from 0 up.
constexpr Input::Finger kMouseFinger = -1;

/// `fraction` counts from the window's top left.
Vec2 toWorld(Vec2 fraction, const WindowMetrics& window) {
    return View::instance().convertFromWindow(fraction * window.pixels.toVec2());
}

Vec2 mouseToWorld(int x, int y, const WindowMetrics& window) {
    return toWorld(Vec2(x, y) / window.units.toVec2(), window);
}

// Both mouse handlers skip the events that SDL makes up from touches, which arrive as fingers too.
void handleButton(const SDL_MouseButtonEvent& event, const WindowMetrics& window) {
    if (event.button != SDL_BUTTON_LEFT || event.which == SDL_TOUCH_MOUSEID) return;
    const Vec2 location = mouseToWorld(event.x, event.y, window);
    if (event.type == SDL_MOUSEBUTTONDOWN) {
        Input::instance().press(kMouseFinger, location);
    } else {
        Input::instance().lift(kMouseFinger, location);
    }
}

void handleMotion(const SDL_MouseMotionEvent& event, const WindowMetrics& window) {
    if (!(event.state & SDL_BUTTON_LMASK) || event.which == SDL_TOUCH_MOUSEID) return;
    Input::instance().move(kMouseFinger, mouseToWorld(event.x, event.y, window));
}

/// A touch pad's fingers move the pointer; they are not on the picture.
bool isTouchPad(SDL_TouchID device) {
    for (int i = 0; i < SDL_GetNumTouchDevices(); ++i) {
        if (SDL_GetTouchDevice(i) == device) return SDL_GetTouchDeviceType(device) != SDL_TOUCH_DEVICE_DIRECT;
    }
    return false;
}

void handleFinger(const SDL_TouchFingerEvent& event, const WindowMetrics& window) {
    if (isTouchPad(event.touchId) || event.touchId == SDL_MOUSE_TOUCHID) return;
    const Vec2 location = toWorld({event.x, event.y}, window);
    switch (event.type) {
        case SDL_FINGERDOWN: Input::instance().press(event.fingerId, location); break;
        case SDL_FINGERMOTION: Input::instance().move(event.fingerId, location); break;
        default: Input::instance().lift(event.fingerId, location); break;
    }
}

void handleKeyRelease(SDL_Keycode key) {
    if (key == SDLK_ESCAPE || key == SDLK_AC_BACK) Input::instance().releaseKey(KeyCode::Back);
    if (key == SDLK_APPLICATION || key == SDLK_MENU) Input::instance().releaseKey(KeyCode::Menu);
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
    if (std::exchange(inBackground_, inBackground) == inBackground) return;
    if (!inBackground) {
        application_.applicationWillEnterForeground();
        return;
    }
    Input::instance().cancelAllTouches();
    application_.applicationDidEnterBackground();
    Settings::instance().flush();
}

}
